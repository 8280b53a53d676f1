// The kronor figures of a set of rows over all 3^13 outcomes, each row's
// value and the curve of the chance of winning at least a sum, checked
// against taking every outcome one by one and every number of other
// winners; and the identities the pool model has: no other rows, the lowest
// prize, a row given twice, a round whose every match is finished.
#include "value_fixture.h"

using namespace brolvax;
using namespace brolvax::test;

Q_DECLARE_METATYPE(brolvax::PerCent)

namespace {

double chanceOf(const SignChances& chances, int outcome)
{
    double chance = 1;
    for (int i = 0; i < kMatchCount; ++i)
        chance *= chances[i][signCodeOfOutcome(outcome, i)];
    return chance;
}

}  // namespace

class TestValueFigures : public QObject {
    Q_OBJECT

private slots:
    void ownRowCountsAgreeWithCounting_data();
    void ownRowCountsAgreeWithCounting();
    void publicChancesAgreeWithDirectSums_data();
    void publicChancesAgreeWithDirectSums();
    void prizePots_data();
    void prizePots();
    void agreesWithCountingEveryOutcome_data();
    void agreesWithCountingEveryOutcome();
    void otherWinnersOfOneOutcome_data();
    void otherWinnersOfOneOutcome();
    void figuresAloneAreThoseOfTheReading();
    void noOtherRowsAndALargeJackpot();
    void lowestPrizeTurnsALevelOff_data();
    void lowestPrizeTurnsALevelOff();
    void rowGivenTwiceSharesThePotWithItself();
    void everyMatchFinishedIsThatOneOutcome();
    void refusedWithoutRowsOrUnderTheStake();
};

void TestValueFigures::ownRowCountsAgreeWithCounting_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("one row") << QStringList {"1X21X21X21X2X"};
    QTest::newRow("rows next to each other and one twice")
        << QStringList {"1111111111111", "1111111111112", "111111111111X", "1111111111112", "2X2X2X2X2X2X2"};
    QTest::newRow("three rows of one sign each")
        << QStringList {"1111111111111", "XXXXXXXXXXXXX", "2222222222222"};
}

void TestValueFigures::ownRowCountsAgreeWithCounting()
{
    QFETCH(QStringList, rows);
    const std::vector<int> codes = codesOf(rows);
    const OwnRowCounts counts(codes);
    QCOMPARE(counts.rowCount(), rows.size());
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        std::array<int, kPrizeRightCount> counted {};
        for (const int row : codes) {
            const int wrong = differingMatches(outcome, row);
            if (wrong < kPrizeRightCount)
                ++counted[wrong];
        }
        for (int level = 0; level < kPrizeRightCount; ++level) {
            if (countOf(counts, outcome, level) != counted[level])
                QFAIL(qPrintable(QStringLiteral("outcome %1, %2 right: %3, counted %4")
                                     .arg(outcome)
                                     .arg(kPrizeRights[level])
                                     .arg(countOf(counts, outcome, level))
                                     .arg(counted[level])));
        }
    }
}

void TestValueFigures::publicChancesAgreeWithDirectSums_data()
{
    QTest::addColumn<PerCent>("shares");
    QTest::newRow("even") << evenPerCent();
    QTest::newRow("a pools site's, with a certain match and a sign nobody plays") << publicPerCent();
    QTest::newRow("the uneven per cent") << unevenPerCent();
}

void TestValueFigures::publicChancesAgreeWithDirectSums()
{
    QFETCH(PerCent, shares);
    const SignChances chances = signChances(shares);
    const PublicRightChances publicChances(chances);
    // Outcomes spread over the codes, the first and the last among them.
    for (int outcome = 0; outcome < kOutcomeCount; outcome += 7919) {
        const ExactLevels direct = publicRightChancesBySubsets(chances, signsOfOutcome(outcome));
        const ExactLevels parts = inOutcome(publicChances, outcome);
        for (int level = 0; level < kPrizeRightCount; ++level)
            QVERIFY2(std::abs(parts[level] - direct[level]) < 1e-15,
                qPrintable(QStringLiteral("outcome %1, level %2").arg(outcome).arg(level)));
    }
    const ExactLevels last = inOutcome(publicChances, kOutcomeCount - 1);
    const ExactLevels direct = publicRightChancesBySubsets(chances, signsOfOutcome(kOutcomeCount - 1));
    for (int level = 0; level < kPrizeRightCount; ++level)
        QVERIFY(std::abs(last[level] - direct[level]) < 1e-15);
}

void TestValueFigures::prizePots_data()
{
    QTest::addColumn<qlonglong>("turnover");
    QTest::addColumn<qlonglong>("jackpot");
    QTest::addColumn<PrizePots>("pots");
    QTest::newRow("25 000 000 kr") << 25'000'000LL << 0LL
                                   << PrizePots {6'500'000, 2'437'500, 1'950'000, 4'062'500};
    QTest::newRow("with a jackpot") << 25'000'000LL << 10'000'000LL
                                    << PrizePots {16'500'000, 2'437'500, 1'950'000, 4'062'500};
    QTest::newRow("100 kr: parts of a krona") << 100LL << 0LL << PrizePots {26, 9.75, 7.8, 16.25};
    QTest::newRow("1 kr") << 1LL << 3LL << PrizePots {3.26, 0.0975, 0.078, 0.1625};
}

void TestValueFigures::prizePots()
{
    QFETCH(qlonglong, turnover);
    QFETCH(qlonglong, jackpot);
    QFETCH(PrizePots, pots);
    const PrizePots actual = brolvax::prizePots({turnover, jackpot});
    for (int level = 0; level < kPrizeRightCount; ++level)
        QCOMPARE(actual[level], pots[level]);
}

void TestValueFigures::agreesWithCountingEveryOutcome_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<PerCent>("own");
    QTest::addColumn<PerCent>("shares");
    QTest::addColumn<qlonglong>("turnover");
    QTest::addColumn<qlonglong>("jackpot");
    QTest::addColumn<QString>("result");
    const QStringList three {"1X21X21X21X2X", "1X21X21X21X22", "X2X12X1X1X2X1"};
    const QString none = "EEEEEEEEEEEEE";
    QTest::newRow("a round of 25 000 000 kr")
        << three << unevenPerCent() << publicPerCent() << 25'000'000LL << 0LL << none;
    // The lowest prize turns levels off in many outcomes.
    QTest::newRow("a small round") << three << unevenPerCent() << publicPerCent() << 2000LL << 0LL << none;
    QTest::newRow("even per cent and a jackpot")
        << three << evenPerCent() << evenPerCent() << 5'000'000LL << 3'000'000LL << none;
    QTest::newRow("no other rows") << three << unevenPerCent() << publicPerCent() << 3LL << 100LL << none;
    QTest::newRow("rows next to each other and one twice")
        << QStringList {"1111111111111", "1111111111112", "111111111111X", "1111111111112", "2X2X2X2X2X2X2"}
        << unevenPerCent() << publicPerCent() << 400'000LL << 0LL << none;
    QTest::newRow("during the round, four matches finished")
        << three << unevenPerCent() << publicPerCent() << 25'000'000LL << 0LL << "1EEXEEEE2EEE1";
    QTest::newRow("during the round, against the own per cent")
        << three << unevenPerCent() << publicPerCent() << 25'000'000LL << 0LL << "EEEE1EEEEEEEE";
    // Rows whose prizes are cut by the lowest prize inside W's spread: the
    // pot of 10 right over 15 kr is about the expected number of winners.
    QTest::newRow("a round of 40 000 kr")
        << three << unevenPerCent() << publicPerCent() << 40'000LL << 0LL << none;
}

void TestValueFigures::agreesWithCountingEveryOutcome()
{
    QFETCH(QStringList, rows);
    QFETCH(PerCent, own);
    QFETCH(PerCent, shares);
    QFETCH(qlonglong, turnover);
    QFETCH(qlonglong, jackpot);
    QFETCH(QString, result);
    const std::vector<int> codes = codesOf(rows);
    const SignChances ownChances = givenResults(signChances(own), signsOf(result));
    const SignChances publicShares = signChances(shares);
    const RoundMoney money {turnover, jackpot};
    const std::optional<ValueReading> reading = RowSetValue(codes).reading(ownChances, publicShares, money);
    QVERIFY(reading);
    QVERIFY(compareWithNaive(
        *reading, naiveValue(codes, ownChances, publicShares, money, publicRightChancesMatchByMatch)));
}

namespace {

// Public per cent that give a row's signs `share` per cent each and the
// other two signs the rest, half each: the public's chance of 13 right in
// the row's own outcome is share^13.
PerCent perCentFavouring(const QString& row, double share)
{
    PerCent perCent;
    const Signs signs = signsOf(row);
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code)
            perCent[i][code] = signFromCode(code) == signs[i] ? share : (100 - share) / 2;
    }
    return perCent;
}

}  // namespace

// One row's own outcome and the two beside it at the last match, with the
// turnover chosen for the mean number of other rows with 13 right in the
// row's outcome: 0,3, 2, 40, 150 and 200000 (the public's per cent on the
// row's signs high enough for a turnover under 1 000 000 000), a turnover of a few times the
// own rows, and rounds where the pot of 13 right over 15 kr is the mean
// number of winners itself, so the lowest prize cuts inside W's spread.
void TestValueFigures::otherWinnersOfOneOutcome_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("mean");
    QTest::addColumn<qlonglong>("jackpot");
    QTest::newRow("mean 0,3") << 40.0 << 0.3 << 0LL;
    QTest::newRow("mean 2") << 40.0 << 2.0 << 0LL;
    QTest::newRow("mean 40") << 40.0 << 40.0 << 0LL;
    QTest::newRow("mean 150") << 40.0 << 150.0 << 0LL;
    QTest::newRow("mean 200000") << 60.0 << 200'000.0 << 0LL;
    QTest::newRow("mean 2, a jackpot") << 40.0 << 2.0 << 50'000'000LL;
    QTest::newRow("a turnover of a few times the rows") << 92.0 << 10.0 << 0LL;
    // (0,26 / 15)^(1/13): the public's chance of 13 right is the pot's share
    // of the turnover over the lowest prize.
    const double atTheLowest = 100 * std::pow(0.26 / 15, 1.0 / 13);
    QTest::newRow("lowest prize inside the spread, mean 40") << atTheLowest << 40.0 << 0LL;
    QTest::newRow("lowest prize inside the spread, mean 150") << atTheLowest << 150.0 << 0LL;
    QTest::newRow("lowest prize inside the spread, mean 200000") << atTheLowest << 200'000.0 << 0LL;
}

void TestValueFigures::otherWinnersOfOneOutcome()
{
    QFETCH(double, share);
    QFETCH(double, mean);
    QFETCH(qlonglong, jackpot);
    const QString row = "1X21X21X21X2X";
    // Three own rows: the row, its twin, and one a match away.
    const std::vector<int> codes = codesOf({row, row, "1X21X21X21X22"});
    const SignChances publicShares = signChances(perCentFavouring(row, share));
    const double thirteen = std::pow(share / 100, kMatchCount);
    const auto turnover = static_cast<long long>(std::llround(mean / thirteen)) + 3;
    const RoundMoney money {turnover, jackpot};
    const SignChances ownChances = givenResults(signChances(unevenPerCent()), signsOf("1X21X21X21X2E"));
    const std::optional<ValueReading> reading = RowSetValue(codes).reading(ownChances, publicShares, money);
    QVERIFY(reading);
    QVERIFY(compareWithNaive(
        *reading, naiveValue(codes, ownChances, publicShares, money, publicRightChancesBySubsets)));
    // The twins are worth the same.
    QCOMPARE(reading->rowValues[0], reading->rowValues[1]);
}

// The figures without the rows' values are the same figures; a code that
// is no row is worth nothing and keeps its place.
void TestValueFigures::figuresAloneAreThoseOfTheReading()
{
    std::vector<int> codes = codesOf({"1X21X21X21X2X", "1X21X21X21X22", "X2X12X1X1X2X1"});
    codes.insert(codes.begin() + 1, kRowCodeCount);
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    const RowSetValue set(codes);
    const std::optional<ValueFigures> figures = set.figures(own, shares, {25'000'000, 0});
    const std::optional<ValueReading> reading = set.reading(own, shares, {25'000'000, 0});
    QVERIFY(figures && reading);
    QCOMPARE(figures->expectedWinTotal, reading->figures.expectedWinTotal);
    QCOMPARE(figures->winChance, reading->figures.winChance);
    QCOMPARE(reading->rowValues.size(), codes.size());
    QCOMPARE(reading->rowValues[1], 0.0);
    QVERIFY(reading->rowValues[0] > 0 && reading->rowValues[2] > 0 && reading->rowValues[3] > 0);
}

// With no other rows the rows with 13 right share the whole pot, and with
// a jackpot that keeps their prize over the lowest, 13 right pays the pot
// in every outcome where some row has it.
void TestValueFigures::noOtherRowsAndALargeJackpot()
{
    const QStringList rows {"1X21X21X21X2X", "1X21X21X21X2X", "1X21X21X21X22", "2222222222222"};
    const std::vector<int> codes = codesOf(rows);
    const RoundMoney money {static_cast<long long>(codes.size()), 1'000'000};
    const SignChances own = signChances(unevenPerCent());
    const std::optional<ValueFigures> figures
        = RowSetValue(codes).figures(own, signChances(publicPerCent()), money);
    QVERIFY(figures);
    double someThirteen = 0;
    for (const int code : {codes[0], codes[2], codes[3]})
        someThirteen += chanceOf(own, code);
    QVERIFY(closeTo(figures->thirteenChance, someThirteen, 0.0));
    QVERIFY(closeTo(figures->expectedWin[0], someThirteen * brolvax::prizePots(money)[0], 1.0));
}

// 100 rows, all the same, in a round of only them: 13 right pays the pot
// of 26 kr and the jackpot, shared by the 100. A prize of exactly 15 kr pays.
void TestValueFigures::lowestPrizeTurnsALevelOff_data()
{
    QTest::addColumn<qlonglong>("jackpot");
    QTest::addColumn<double>("prize");
    QTest::newRow("15,00 kr a row") << 1474LL << 15.0;
    QTest::newRow("14,99 kr a row") << 1473LL << 0.0;
    QTest::newRow("15,01 kr a row") << 1475LL << 15.01;
}

void TestValueFigures::lowestPrizeTurnsALevelOff()
{
    QFETCH(qlonglong, jackpot);
    QFETCH(double, prize);
    const std::vector<int> codes(100, codeOf("1X21X21X21X2X"));
    const SignChances own = signChances(unevenPerCent());
    const std::optional<ValueFigures> figures
        = RowSetValue(codes).figures(own, evenChances(), {static_cast<long long>(codes.size()), jackpot});
    QVERIFY(figures);
    const double chance = chanceOf(own, codes[0]);
    QVERIFY(closeTo(figures->expectedWin[0], chance * 100 * prize, 1.0));
    QVERIFY(closeTo(figures->winChance, prize > 0 ? chance : 0.0, 0.0));
    QVERIFY(figures->prizeWhenThirteen);
    QVERIFY(closeTo(*figures->prizeWhenThirteen, prize, 1.0));
    // 12 right and fewer: a pot of 9,75 kr or less shared by 100 rows.
    for (int level = 1; level < kPrizeRightCount; ++level)
        QCOMPARE(figures->expectedWin[level], 0.0);
}

// The same row twice is two rows of the stake and of the 13 right that
// share the pot: together they win what one row alone would in a round
// of one row less.
void TestValueFigures::rowGivenTwiceSharesThePotWithItself()
{
    const int row = codeOf("1X21X21X21X2X");
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    const RowSetValue twice(std::vector<int> {row, row});
    QCOMPARE(twice.rowCount(), 2);
    QCOMPARE(twice.stake(), 2LL);
    QCOMPARE(countOf(OwnRowCounts(std::vector<int> {row, row}), row, 0), 2);
    const std::optional<ValueFigures> both = twice.figures(own, shares, {2, 1000});
    QVERIFY(both);
    // No other rows: the two share the pot of 13 right, 1000,52 kr.
    QVERIFY(closeTo(both->expectedWin[0], chanceOf(own, row) * 1000.52, 1.0));
    QVERIFY(closeTo(*both->prizeWhenThirteen, 500.26, 1.0));
    QVERIFY(closeTo(both->returned, both->expectedWinTotal / 2, 1.0));
}

// With every match finished the figures are those of the one outcome left.
void TestValueFigures::everyMatchFinishedIsThatOneOutcome()
{
    const QStringList rows {
        "1X21X21X21X2X", "1X21X21X21X22", "1X21X21X21X22", "1X21X21X2XX22", "2222222222222"};
    const std::vector<int> codes = codesOf(rows);
    const SignChances shares = signChances(publicPerCent());
    const RoundMoney money {100'000, 0};
    const SignChances own = givenResults(signChances(unevenPerCent()), signsOf("1X21X21X21X2X"));
    const std::optional<ValueFigures> figures = RowSetValue(codes).figures(own, shares, money);
    QVERIFY(figures);

    std::vector<OutcomeSigns> rowSigns;
    for (const int code : codes)
        rowSigns.push_back(signsOfOutcome(code));
    const NaiveOutcome paid
        = naiveOutcome(rowSigns, signsOfOutcome(codes[0]), shares, money, publicRightChancesBySubsets);
    QCOMPARE(paid.rows, (std::array<int, kPrizeRightCount> {1, 2, 1, 0}));
    double total = 0;
    for (int level = 0; level < kPrizeRightCount; ++level) {
        QVERIFY(closeTo(figures->expectedWin[level], paid.rows[level] * paid.prize[level], 1.0));
        total += paid.rows[level] * paid.prize[level];
    }
    QVERIFY(total > static_cast<double>(codes.size()));
    QVERIFY(closeTo(figures->expectedWinTotal, total, 1.0));
    QCOMPARE(figures->winChance, 1.0);
    QCOMPARE(figures->stakeBackChance, 1.0);
    QCOMPARE(figures->thirteenChance, 1.0);
    QVERIFY(closeTo(*figures->prizeWhenThirteen, paid.prize[0], 1.0));
}

void TestValueFigures::refusedWithoutRowsOrUnderTheStake()
{
    const SignChances even = evenChances();
    QVERIFY(!RowSetValue(std::vector<int> {}).figures(even, even, {25'000'000, 0}));
    const RowSetValue three(codesOf({"1111111111111", "XXXXXXXXXXXXX", "2222222222222"}));
    QVERIFY(!three.figures(even, even, {2, 0}));
    QVERIFY(three.figures(even, even, {3, 0}));
    // A round so far in which no row can reach 10 right: nothing pays.
    const std::optional<ValueFigures> none
        = three.figures(givenResults(even, signsOf("1X21X21X21X2E")), even, {25'000'000, 0});
    QVERIFY(none);
    QCOMPARE(none->expectedWinTotal, 0.0);
    QCOMPARE(none->winChance, 0.0);
    QVERIFY(!none->prizeWhenThirteen);
}

QTEST_GUILESS_MAIN(TestValueFigures)
#include "test_value_figures.moc"
