// The prizes the player types and what the corrected rows won with them.

#include "statistics/winnings.h"
#include "statistics_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

// Runs two table-driven checks, one on reading a typed prize and one on adding up what a set of
// rows won. Qt Test calls each _data slot first, then runs the slot of the same name once per
// table row, and QFETCH picks the columns up by name and type. The second check sends a result and
// a count of right signs per row through correctionOf and correctionFigures before the prizes are
// applied.
class TestWinnings : public QObject {
    Q_OBJECT

private slots:
    void prizeOfText_data();
    void prizeOfText();
    void winnings_data();
    void winnings();
};

void TestWinnings::prizeOfText_data()
{
    QTest::addColumn<QString>("text");
    // No expected prize is below 0, so -1 is free to stand for an empty optional.
    QTest::addColumn<long long>("kronor");  // -1: not a prize
    QTest::newRow("empty is 0") << "" << 0LL;
    QTest::newRow("blanks are 0") << "   " << 0LL;
    QTest::newRow("kronor") << "1250" << 1250LL;
    QTest::newRow("blanks around") << " 40 " << 40LL;
    QTest::newRow("the most") << "999999999" << kMostPrize;
    QTest::newRow("one more than the most") << "1000000000" << -1LL;
    QTest::newRow("negative") << "-5" << -1LL;
    QTest::newRow("öre") << "12,50" << -1LL;
    QTest::newRow("with the unit") << "40 kr" << -1LL;
    QTest::newRow("a word") << "mycket" << -1LL;
}

void TestWinnings::prizeOfText()
{
    QFETCH(QString, text);
    QFETCH(long long, kronor);
    // The qualifier is needed: inside the class the plain name finds the test slot instead.
    QCOMPARE(brolvax::prizeOfText(text).value_or(-1), kronor);
}

void TestWinnings::winnings_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<Prizes>("prizes");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<long long>("vinst");
    // The winnings less a stake of 1 for each row, lost rows included.
    QTest::addColumn<long long>("netto");
    QTest::newRow("no prizes typed: the stake lost")
        << "1X211X21XX211" << QList<int> {12, 10, 3} << Prizes {} << true << 0LL << -3LL;
    // 1000 + 2 * 100 + 10 + 3 * 1 = 1213, less 9 rows gives 1204.
    QTest::newRow("each level by its prize")
        << "1X211X21XX211" << QList<int> {13, 12, 12, 11, 10, 10, 10, 9, 0} << Prizes {1000, 100, 10, 1}
        << true << 1213LL << 1204LL;
    QTest::newRow("fewer than 10 right wins nothing")
        << "1X211X21XX211" << QList<int> {9, 5} << Prizes {5, 5, 5, 5} << true << 0LL << -2LL;
    QList<int> tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand.append(13);
    QTest::newRow("the most of every row beyond 32 bits")
        << "1X211X21XX211" << tenThousand << Prizes {kMostPrize, 0, 0, 0} << true << 9999999990000LL
        << 9999999980000LL;
    // The two zeros are never compared, since no winnings are expected.
    QTest::newRow("a match unfinished: nothing yet")
        << "1X21EX21XX211" << QList<int> {12, 10} << Prizes {1000, 100, 10, 1} << false << 0LL << 0LL;
}

void TestWinnings::winnings()
{
    QFETCH(QString, result);
    QFETCH(QList<int>, counts);
    QFETCH(Prizes, prizes);
    QFETCH(bool, counted);
    QFETCH(long long, vinst);
    QFETCH(long long, netto);
    const CorrectionFigures figures = correctionFigures(
        correctionOf(QStringLiteral("12-24-2026"), result, {counts.begin(), counts.end()}));
    const std::optional<Winnings> won = brolvax::winnings(figures, prizes);
    // A mismatch returns here, before the amounts are read.
    QCOMPARE(won.has_value(), counted);
    if (won) {
        QCOMPARE(won->vinst, vinst);
        QCOMPARE(won->netto, netto);
    }
}

QTEST_GUILESS_MAIN(TestWinnings)
#include "test_winnings.moc"
