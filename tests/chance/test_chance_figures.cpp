// The figures of a row set over all 3^13 outcomes, checked against counting
// every outcome against every row, and the figures every created row set has.
#include "chance_fixture.h"
#include "step_checks.h"

#include <QTest>

#include <numeric>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// The largest difference allowed between a figure and its counted value. Doubles added in another
// order can differ in their last digits, so an exact comparison of such sums would fail on
// rounding alone.
constexpr double kClose = 1e-12;

// The number of ways to choose k of n, for 0 <= k <= n. The value after step i is itself a
// binomial, C(n - k + i, i), so the division leaves no remainder as long as the multiplication
// comes first. For 13 and 7 it runs 7, 28, 84, 210, 462, 924, 1716.
int binomial(int n, int k)
{
    int value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

// Compares four figures level by level, index 0 for 13 right down to index 3 for 10. It serves
// both the chances (at least so many right) and the expected rows (exactly so many), and its
// result has to be checked by the caller, here with QVERIFY.
[[nodiscard]] bool levelsAgree(const std::array<double, kChanceLevelCount>& actual,
    const std::array<double, kChanceLevelCount>& expected)
{
    for (int level = 0; level < kChanceLevelCount; ++level) {
        // Printed with 17 significant digits, since a difference just over the bound would not
        // show in the usual six.
        STEP_VERIFY2(std::abs(actual[level] - expected[level]) <= kClose,
            qPrintable(QStringLiteral("level %1: %2, counted %3")
                           .arg(kPrizeRights[level])
                           .arg(actual[level], 0, 'g', 17)
                           .arg(expected[level], 0, 'g', 17)));
    }
    return true;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// that the slot of the same name is run against, once for each row. The first tests compare with
// the direct count of the fixture, later ones with closed formulas or with a count of their own,
// and the last two cover a set without rows and a base row that is no row.
class TestChanceFigures : public QObject {
    Q_OBJECT

private slots:
    void agreesWithCountingEveryOutcome_data();
    void agreesWithCountingEveryOutcome();
    void createdRows_data();
    void createdRows();
    void chanceOfThirteenIsTheRowsOwnChances();
    void duringTheRound_data();
    void duringTheRound();
    void baseRowWrongChances_data();
    void baseRowWrongChances();
    void noRows();
    void baseRowThatIsNoRow();
};

void TestChanceFigures::agreesWithCountingEveryOutcome_data()
{
    // The names here must be those QFETCH asks for in the test, with the same types.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("base");
    QTest::newRow("the base row itself") << QStringList {"1X21X21X21X2X"} << "1X21X21X21X2X";
    QTest::newRow("one row seven from the base") << QStringList {"XX1X12X121X21"} << "1X21X21X21X2X";
    // Every outcome holds one sign at five matches or more.
    QTest::newRow("three rows of one sign each")
        << QStringList {"1111111111111", "XXXXXXXXXXXXX", "2222222222222"} << "1X21X21X21X2X";
    // The row entered twice counts twice among the expected rows but leaves the best count of an
    // outcome as it is, so this case tells the two kinds of figure apart. The base row shares no
    // sign with the first row, which is thus 13 wrong from it.
    QTest::newRow("rows next to each other and one twice") << QStringList {"1111111111111", "1111111111112",
        "111111111111X", "1111111111112", "2X2X2X2X2X2X2"} << "2222222222222";
}

// One RowSetChances is asked for its table and then for the figures at two sets of per cent. The
// table counts outcomes and does not depend on the per cent, so it is checked once, against the
// even count.
void TestChanceFigures::agreesWithCountingEveryOutcome()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, base);
    const std::vector<int> codes = codesOf(rows);
    const RowSetChances chances({codes, 0}, signsOf(base));
    const NearestRowTable table(codes);

    const DirectFigures even = directFigures(codes, codeOf(base), evenChances());
    // The distance is 13 less the best count, outcome by outcome in code order, so both sides must
    // number the outcomes alike.
    QVERIFY(std::equal(table.distances().begin(), table.distances().end(), even.distances.begin()));
    QVERIFY(chances.wrongMatches());
    for (int e = 0; e <= kMatchCount; ++e) {
        const WrongMatchLine& line = (*chances.wrongMatches())[e];
        QCOMPARE(line.wrong, e);
        QCOMPARE(line.byBest, even.byWrongAndBest[e]);
        const auto& counted = even.byWrongAndBest[e];
        QCOMPARE(line.outcomes, std::accumulate(counted.begin(), counted.end(), 0));
        for (int right = 0; right <= kMatchCount; ++right)
            QCOMPARE(line.atLeast(right), std::accumulate(counted.begin() + right, counted.end(), 0));
        // The guarantee is the lowest best count that some outcome of the line has. There is one
        // to find, as each number of wrong matches from 0 to 13 has outcomes.
        const auto first = std::find_if(counted.begin(), counted.end(), [](int n) { return n > 0; });
        QCOMPARE(line.guarantee(), static_cast<int>(first - counted.begin()));
        const auto last = std::find_if(counted.rbegin(), counted.rend(), [](int n) { return n > 0; });
        // Turns the reverse iterator back into an index: for an outcome count at index k, rend is
        // k + 1 steps away. If 13 is the last one filled, that is 14 - 1 = 13.
        QCOMPARE(line.largest(), static_cast<int>(counted.rend() - last - 1));
    }
    PerCentFigures figures = chances.perCentFigures(evenChances());
    QVERIFY(levelsAgree(figures.chances, even.chances));
    QVERIFY(levelsAgree(figures.expected, even.expected));

    // The published figures of most matches add up to 99, not 100, and two signs or more have no
    // chance at all, so this checks weights that the even chances never meet.
    const SignChances uneven = signChances(unevenPerCent());
    const DirectFigures weighed = directFigures(codes, codeOf(base), uneven);
    figures = chances.perCentFigures(uneven);
    QVERIFY(levelsAgree(figures.chances, weighed.chances));
    QVERIFY(levelsAgree(figures.expected, weighed.expected));
}

void TestChanceFigures::createdRows_data()
{
    QTest::addColumn<QString>("grundrad");
    QTest::addColumn<int>("count");
    QTest::addColumn<CountLimits>("limits");
    QTest::newRow("28 rows, the default count") << "1X21X21X21X2X" << 28 << CountLimits {0, 0, 0, 13, 13, 13};
    QTest::newRow("2000 rows of thirteen ones")
        << "1111111111111" << 2000 << CountLimits {0, 0, 0, 13, 13, 13};
    // The limits 6, 3 and 4 are this base row's own numbers of 1, X and 2.
    QTest::newRow("500 rows within the default limits")
        << "111111XXX2222" << 500 << CountLimits {6, 3, 4, 6, 3, 4};
}

// Checks what holds for created rows whatever the random source picks: they are different rows,
// each with seven signs changed from the base row. A row made twice would leave fewer outcomes
// with 13 right than there are rows.
void TestChanceFigures::createdRows()
{
    QFETCH(QString, grundrad);
    QFETCH(int, count);
    QFETCH(CountLimits, limits);
    const std::vector<QString> rader = createdRader(grundrad, count, limits);
    // Comes first because the figures below are worked out from the number asked for, and a run
    // that stopped early would make them fail without telling why.
    QCOMPARE(static_cast<int>(rader.size()), count);
    const RowSetChances chances(chanceRowsOfTipsrader(rader), signsOf(grundrad));
    QCOMPARE(chances.rowCount(), count);
    QCOMPARE(chances.rows().leftOut, 0);

    const WrongMatchTable& table = *chances.wrongMatches();
    int outcomes = 0;
    for (int e = 0; e <= kMatchCount; ++e) {
        // Choose which e matches are wrong, then one of two other signs for each. For seven wrong
        // that is 1716 * 128 = 219648.
        QCOMPARE(table[e].outcomes, binomial(kMatchCount, e) * (1 << e));
        outcomes += table[e].outcomes;
        // 13 right needs an outcome that is one of the rows: seven from the base row.
        QCOMPARE(table[e].atLeast(13), e == 7 ? count : 0);
        QVERIFY(table[e].guarantee() <= table[e].largest());
    }
    // The sum of C(13, e) * 2^e is (1 + 2)^13, so no outcome is missing or counted under two
    // lines.
    QCOMPARE(outcomes, kOutcomeCount);
    // The base row's own outcome is seven from every row.
    QCOMPARE(table[0].guarantee(), 6);
    // No wrong match leaves a single outcome, so the lowest and the highest best count are the
    // same: 13 - 7 = 6.
    QCOMPARE(table[0].largest(), 6);
}

// An outcome has 13 right with one row at most when the rows differ, so the chances of the rows
// can simply be added. For the same reason the chance of 13 right and the expected number of rows
// with 13 right are equal here.
void TestChanceFigures::chanceOfThirteenIsTheRowsOwnChances()
{
    const std::vector<QString> rader = createdRader("1X21X21X21X2X", 300);
    const ChanceRows rows = chanceRowsOfTipsrader(rader);
    for (const SignChances& chances : {evenChances(), signChances(unevenPerCent())}) {
        double own = 0;
        for (const int code : rows.codes) {
            double chance = 1;
            for (int i = 0; i < kMatchCount; ++i)
                chance *= chances[i][signCodeOfOutcome(code, i)];
            own += chance;
        }
        const PerCentFigures figures = RowSetChances(rows, signsOf("1X21X21X21X2X")).perCentFigures(chances);
        QVERIFY(std::abs(figures.chances[0] - own) < kClose);
        QVERIFY(std::abs(figures.expected[0] - own) < kClose);
    }
    // Each outcome has the chance 1 / 1594323 at even per cent, so 300 rows have 300 times that.
    // No base row is given, as these figures do not use it.
    QVERIFY(std::abs(RowSetChances(rows, {}).perCentFigures(evenChances()).chances[0] - 300.0 / kOutcomeCount)
        < kClose);
}

void TestChanceFigures::duringTheRound_data()
{
    QTest::addColumn<QString>("result");
    QTest::newRow("nothing finished") << "EEEEEEEEEEEEE";
    QTest::newRow("three finished") << "1EEXEEEE2EEEE";
    // The fifth match has the per cent 0, 100, 0, so a 1 there had no chance beforehand. If its
    // chance were still multiplied in, all weights would be 0 and so would the sum they are
    // divided by.
    QTest::newRow("the certain match finished against its per cent") << "EEEE1EEEEEEEE";
    QTest::newRow("all but one finished") << "1X21X21X21X2E";
    // A single outcome is left, with weight 1, so the chances are 0 or 1 and the expected numbers
    // whole. Here the second row has 13 right and the first 12, which gives one expected row at
    // each of these levels.
    QTest::newRow("all finished, one of the rows") << "1111111111112";
    QTest::newRow("all finished, one wrong from a row") << "1111111111X22";
}

void TestChanceFigures::duringTheRound()
{
    QFETCH(QString, result);
    const QStringList rowList {"1111111111111", "1111111111112", "XXXXXXXXXXXX1", "1X21X21X21X2X"};
    const std::vector<int> codes = codesOf(rowList);
    const RowSetChances chances({codes, 0}, signsOf("1111111111111"));
    const SignChances uneven = signChances(unevenPerCent());
    const Signs resultRow = signsOf(result);

    // The outcomes that agree with every finished match, each by the chances
    // of its unfinished matches alone, over their sum.
    AtLeastLevels counted {};
    ExactLevels expected {};  // rows with exactly 13, 12, 11, 10 right
    double sum = 0;
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        double weight = 1;
        bool agrees = true;
        // Stops at the first finished match that disagrees; the weight is then incomplete, but the
        // outcome is skipped before it is used.
        for (int i = 0; i < kMatchCount && agrees; ++i) {
            const int sign = signCodeOfOutcome(outcome, i);
            if (resultRow[i] == u"E")
                weight *= uneven[i][sign];
            else
                agrees = resultRow[i] == signFromCode(sign);
        }
        if (!agrees)
            continue;
        int best = 0;
        for (const int row : codes) {
            const int right = kMatchCount - test::differingMatches(outcome, row);
            best = std::max(best, right);
            // Below 10 right the index 13 - right would run past the four levels. With 11 right it
            // is 2.
            if (right >= kPrizeRights.back())
                expected[kMatchCount - right] += weight;
        }
        sum += weight;
        for (int level = 0; level < kChanceLevelCount; ++level)
            counted[level] += best >= kPrizeRights[level] ? weight : 0.0;
    }
    // Dividing by the summed weight makes these chances among the outcomes still possible, which
    // add up to 1.
    for (double& chance : counted)
        chance /= sum;
    for (double& rows : expected)
        rows /= sum;
    const PerCentFigures during = chances.duringTheRound(uneven, resultRow);
    QVERIFY(levelsAgree(during.chances, counted));
    QVERIFY(levelsAgree(during.expected, expected));
}

// The chance that the base row has e wrong, against weighing every outcome
// by its chance; the 14 chances add up to 1.
void TestChanceFigures::baseRowWrongChances_data()
{
    QTest::addColumn<PerCent>("perCent");
    PerCent certainAgainst = unevenPerCent();
    // The base row cannot be all right in this case, so the chance of 0 wrong must come out as 0.
    certainAgainst[2] = {0, 0, 100};  // the base row has 1 there
    PerCent certainFor = evenPerCent();
    // The figures add up to 50 and not 100; the 14 chances still have to add up to 1, so this also
    // checks that the per cent are scaled.
    certainFor[0] = {50, 0, 0};
    QTest::newRow("even") << evenPerCent();
    QTest::newRow("uneven") << unevenPerCent();
    QTest::newRow("a match certain against the base row") << certainAgainst;
    QTest::newRow("a match certain for the base row") << certainFor;
}

void TestChanceFigures::baseRowWrongChances()
{
    QFETCH(PerCent, perCent);
    const QString base = QStringLiteral("1X11X21X21X2X");
    const SignChances signs = signChances(perCent);
    // Every outcome as a code of matches 1-7 and one of matches 8-13, each
    // part's chance and wrong matches worked out once.
    constexpr int kFirst = 7;
    // 2187 codes for the first seven matches and 729 for the last six. Their pairs are the 1594323
    // outcomes, each needing one multiplication instead of thirteen.
    const int firstCount = powerOfThree(kFirst);
    // Reads the part's own digits from 0, while the chances and the base row are read from the
    // match where the part begins.
    const auto partOf = [&](int part, int from, int count) {
        double chance = 1;
        int wrong = 0;
        for (int j = 0; j < count; ++j) {
            const int sign = signCodeOfOutcome(part, j);
            chance *= signs[from + j][sign];
            wrong += sign != signCodeOfOutcome(codeOf(base), from + j);
        }
        return std::pair(chance, wrong);
    };
    std::vector<std::pair<double, int>> first;
    for (int part = 0; part < firstCount; ++part)
        first.push_back(partOf(part, 0, kFirst));
    WrongChances counted {};
    for (int rest = 0; rest < kOutcomeCount / firstCount; ++rest) {
        const auto [restChance, restWrong] = partOf(rest, kFirst, kMatchCount - kFirst);
        for (const auto& [chance, wrong] : first)
            counted[wrong + restWrong] += chance * restChance;
    }
    // The row plays no part in what is compared: the count above uses the base row and the chances
    // alone.
    const RowSetChances chances({codesOf({"1111111111111"}), 0}, signsOf(base));
    const std::optional<WrongChances> wrong = chances.perCentFigures(signs).baseRowWrong;
    QVERIFY(wrong);
    double sum = 0;
    for (int e = 0; e <= kMatchCount; ++e) {
        // The count adds up 1594323 small terms: a looser bound.
        QVERIFY2(std::abs((*wrong)[e] - counted[e]) < 1e-10, qPrintable(QString::number(e)));
        sum += (*wrong)[e];
    }
    QVERIFY(std::abs(sum - 1.0) < kClose);
}

void TestChanceFigures::noRows()
{
    const RowSetChances chances({{}, 3}, signsOf("1111111111111"));
    QCOMPARE(chances.rowCount(), 0);
    QCOMPARE(chances.rows().leftOut, 3);
    const PerCentFigures figures = chances.perCentFigures(evenChances());
    QCOMPARE(figures.chances, (AtLeastLevels {}));
    QCOMPARE(figures.expected, (ExactLevels {}));
    const WrongMatchTable& table = *chances.wrongMatches();
    // All 13 wrong leaves two signs for each match, 2^13 = 8192. The line still counts its
    // outcomes without rows, but none of them has a best count, not even 0.
    QCOMPARE(table[13].outcomes, 8192);
    QCOMPARE(table[13].atLeast(0), 0);
}

void TestChanceFigures::baseRowThatIsNoRow()
{
    Signs base = signsOf("1111111111111");
    base[6] = QStringLiteral("E");
    const RowSetChances chances({codesOf({"1111111111111"}), 0}, base);
    // Has to be empty rather than filled with zeros, as a caller tells from this that there is no
    // table to show.
    QVERIFY(!chances.wrongMatches());
    QVERIFY(!chances.perCentFigures(evenChances()).baseRowWrong);
    // The per-cent figures need no base row.
    QCOMPARE(chances.perCentFigures(evenChances()).chances[0], 1.0 / kOutcomeCount);
}

QTEST_GUILESS_MAIN(TestChanceFigures)
#include "test_chance_figures.moc"
