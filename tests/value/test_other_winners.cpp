// A row's expected prize over the number of other winners, W ~ Binomial(N,
// p), against the sum over every W: means from 0,3 to 200000, few other
// rows, the lowest prize inside W's spread, and the edges (no other rows,
// a level nobody else can have, one everybody has); and many outcomes at
// once as each alone.
#include "naive_value.h"
#include "value/other_winners.h"
#include "value_by_outcome.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

class TestOtherWinners : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheSumOverEveryW_data();
    void agreesWithTheSumOverEveryW();
    void atTheExpectedWinners_data();
    void atTheExpectedWinners();
    void manyOutcomesAtOnceAsOneByOne_data();
    void manyOutcomesAtOnceAsOneByOne();
};

void TestOtherWinners::agreesWithTheSumOverEveryW_data()
{
    QTest::addColumn<double>("pot");
    QTest::addColumn<qlonglong>("others");
    QTest::addColumn<double>("chance");
    QTest::addColumn<int>("own");
    // The pot of 13 right in a round of 25 000 000 kr.
    const double pot13 = 6'500'000;
    QTest::newRow("mean 0,3, one own row") << pot13 << 25'000'000LL << 1.2e-8 << 1;
    QTest::newRow("mean 0,3, three own rows") << pot13 << 25'000'000LL << 1.2e-8 << 3;
    QTest::newRow("mean 2, one own row") << pot13 << 25'000'000LL << 8e-8 << 1;
    QTest::newRow("mean 2, two own rows") << pot13 << 25'000'000LL << 8e-8 << 2;
    QTest::newRow("mean 40, five own rows") << pot13 << 25'000'000LL << 1.6e-6 << 5;
    QTest::newRow("mean 150, one own row") << pot13 << 25'000'000LL << 6e-6 << 1;
    QTest::newRow("mean 150, a large chance") << 1e6 << 600LL << 0.25 << 4;
    QTest::newRow("mean 200000") << 1e8 << 25'000'000LL << 0.008 << 30;
    QTest::newRow("mean 200000, a large chance") << 1e8 << 800'000LL << 0.25 << 1;
    // A turnover a few times the own rows.
    QTest::newRow("few other rows") << 520.0 << 20LL << 0.3 << 10;
    QTest::newRow("few other rows, most of them winning") << 2000.0 << 12LL << 0.9 << 3;
    // pot / 15 rows can share it: the lowest prize cuts W inside its spread.
    QTest::newRow("lowest prize inside the spread, mean 2") << 15.0 * 4 << 25'000LL << 8e-5 << 1;
    QTest::newRow("lowest prize inside the spread, mean 40") << 15.0 * 43 << 25'000LL << 1.6e-3 << 2;
    QTest::newRow("lowest prize inside the spread, mean 150") << 15.0 * 160 << 100'000LL << 1.5e-3 << 3;
    QTest::newRow("lowest prize inside the spread, mean 200000")
        << 15.0 * 200'100 << 25'000'000LL << 0.008 << 1;
    // With a large chance the binomial's spread is well under the Poisson's.
    QTest::newRow("lowest prize inside the spread, mean 200000, a large chance")
        << 15.0 * 200'200 << 800'000LL << 0.25 << 1;
    QTest::newRow("lowest prize just above the whole spread") << 15.0 * 260 << 100'000LL << 1.5e-3 << 3;
    QTest::newRow("lowest prize under the whole spread") << 15.0 * 100 << 100'000LL << 1.5e-3 << 3;
    QTest::newRow("no other rows") << 1000.0 << 0LL << 0.4 << 2;
    QTest::newRow("nobody else can have it") << 1000.0 << 5000LL << 0.0 << 2;
    QTest::newRow("everybody else has it") << 100'000.0 << 5000LL << 1.0 << 2;
    QTest::newRow("everybody else has it, under the lowest") << 1000.0 << 5000LL << 1.0 << 2;
    QTest::newRow("not even the own rows get the lowest") << 29.0 << 5000LL << 1e-4 << 2;
}

void TestOtherWinners::agreesWithTheSumOverEveryW()
{
    QFETCH(double, pot);
    QFETCH(qlonglong, others);
    QFETCH(double, chance);
    QFETCH(int, own);
    const double exact = naiveExpectedPrize(pot, others, chance, own);
    const double prize = expectedPrize(pot, others, chance, own);
    // A part in 10^7 at least: figures agree far inside 0,01 %.
    if (std::abs(prize - exact) > 1e-7 * exact + 1e-12)
        QFAIL(
            qPrintable(QStringLiteral("%1, summed over W %2").arg(prize, 0, 'g', 17).arg(exact, 0, 'g', 17)));
}

// The prize at the expected number of other winners, and at its lowest.
void TestOtherWinners::atTheExpectedWinners_data()
{
    QTest::addColumn<double>("pot");
    QTest::addColumn<qlonglong>("others");
    QTest::addColumn<double>("chance");
    QTest::addColumn<int>("own");
    QTest::addColumn<double>("prize");
    QTest::newRow("mean 2 and one own row") << 300.0 << 1000LL << 0.002 << 1 << 100.0;
    QTest::newRow("exactly the lowest") << 150.0 << 900LL << 0.01 << 1 << 15.0;
    QTest::newRow("under the lowest") << 149.0 << 900LL << 0.01 << 1 << 0.0;
    QTest::newRow("no own rows") << 300.0 << 1000LL << 0.002 << 0 << 0.0;
}

void TestOtherWinners::atTheExpectedWinners()
{
    QFETCH(double, pot);
    QFETCH(qlonglong, others);
    QFETCH(double, chance);
    QFETCH(int, own);
    QFETCH(double, prize);
    QCOMPARE(prizeAtExpectedWinners(pot, others, chance, own), prize);
}

// The prizes of many outcomes taken in one loop are those of each outcome
// alone, to the last bit: over chances from none to all and own rows from
// none to 30, each case of the sums (a series of two, four or six moments,
// nothing, the direct sums) is met.
void TestOtherWinners::manyOutcomesAtOnceAsOneByOne_data()
{
    QTest::addColumn<double>("pot");
    QTest::addColumn<qlonglong>("others");
    QTest::newRow("13 right in a round of 25 000 000 kr") << 6'500'000.0 << 25'000'000LL;
    QTest::newRow("10 right in a round of 25 000 000 kr") << 4'062'500.0 << 25'000'000LL;
    QTest::newRow("the lowest prize inside the spread") << 15.0 * 200'100 << 25'000'000LL;
    QTest::newRow("few other rows") << 520.0 << 20LL;
    QTest::newRow("no other rows") << 1000.0 << 0LL;
    QTest::newRow("not even the own rows get the lowest") << 29.0 << 5000LL;
}

void TestOtherWinners::manyOutcomesAtOnceAsOneByOne()
{
    QFETCH(double, pot);
    QFETCH(qlonglong, others);
    const LevelPrize prize(pot, others);
    const std::vector<double> levelChances
        = {0.0, 1.2e-8, 8e-8, 1.6e-6, 3e-6, 6e-6, 4e-5, 4e-4, 1.5e-3, 0.008, 0.25, 0.9, 1.0};
    const std::vector<int> ownRows = {0, 1, 2, 5, 30};
    std::vector<double> chances;
    std::vector<double> rows;
    for (const double chance : levelChances) {
        for (const int own : ownRows) {
            chances.push_back(chance);
            rows.push_back(own);
        }
    }
    std::vector<double> expected(chances.size());
    std::vector<double> atExpected(chances.size());
    prize.bothOfMany(chances, rows, expected, atExpected);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const LevelPrize::Prizes alone = prize.both(chances[i], static_cast<int>(rows[i]));
        if (expected[i] != alone.expected || atExpected[i] != alone.atExpectedWinners)
            QFAIL(qPrintable(QStringLiteral("chance %1, %2 own rows: %3 and %4, alone %5 and %6")
                                 .arg(chances[i])
                                 .arg(rows[i])
                                 .arg(expected[i], 0, 'g', 17)
                                 .arg(atExpected[i], 0, 'g', 17)
                                 .arg(alone.expected, 0, 'g', 17)
                                 .arg(alone.atExpectedWinners, 0, 'g', 17)));
    }
}

QTEST_GUILESS_MAIN(TestOtherWinners)
#include "test_other_winners.moc"
