// The prizes the player types and what the corrected rows won with them.

#include "statistics/winnings.h"
#include "statistics_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Checks how a typed prize becomes öre and how prizes and corrected rows become a win. The first
// table reads texts through prizeOfText; the second builds CorrectionFigures from counts and
// passes them with the prizes to winnings. Amounts are whole öre throughout, so this helper
// multiplies by 100 to let the tables state prizes in kronor.
Prizes inKronor(const std::array<long long, kPrizeLevelCount - 1>& kronor)
{
    Prizes prizes;
    // There is one prize fewer than there are levels, because fewer than 10 right has none. Index
    // 0 is 13 right.
    for (size_t level = 0; level < kronor.size(); ++level)
        prizes.ore[level] = kronor[level] * 100;
    return prizes;
}

}  // namespace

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
    QTest::addColumn<long long>("ore");  // -1: not a prize
    QTest::newRow("empty is 0") << "" << 0LL;
    QTest::newRow("blanks are 0") << "   " << 0LL;
    QTest::newRow("kronor") << "1250" << 125000LL;
    QTest::newRow("blanks around") << " 40 " << 4000LL;
    QTest::newRow("öre") << "12,50" << 1250LL;
    QTest::newRow("groups and the unit") << "1 500 000 kr" << 150000000LL;
    QTest::newRow("the most") << "999 999 999,99" << 99999999999LL;
    // This is 100000000000 öre, just past the 99999999999 accepted above.
    QTest::newRow("one öre more than the most") << "1000000000" << -1LL;
    QTest::newRow("negative") << "-5" << -1LL;
    QTest::newRow("an exponent") << "1e9" << -1LL;
    QTest::newRow("a word") << "mycket" << -1LL;
}

void TestWinnings::prizeOfText()
{
    QFETCH(QString, text);
    QFETCH(long long, ore);
    // A refused text gives no value, shown here as -1, which cannot be mistaken for a prize since
    // negative amounts are refused. The namespace is needed because the test method of the same
    // name hides the function.
    QCOMPARE(brolvax::prizeOfText(text).value_or(-1), ore);
}

void TestWinnings::winnings_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<Prizes>("prizes");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<long long>("vinst");
    QTest::addColumn<long long>("netto");
    QTest::newRow("no prizes typed: the stake lost")
        << "1X211X21XX211" << QList<int> {12, 10, 3} << Prizes {} << true << 0LL << -300LL;
    // 1 * 1000 + 2 * 100 + 1 * 10 + 3 * 1 = 1213 kr, less 9 kr for nine rows, is 1204 kr.
    QTest::newRow("each level by its prize")
        << "1X211X21XX211" << QList<int> {13, 12, 12, 11, 10, 10, 10, 9, 0} << inKronor({1000, 100, 10, 1})
        << true << 121300LL << 120400LL;
    QTest::newRow("fewer than 10 right wins nothing")
        << "1X211X21XX211" << QList<int> {9, 5} << inKronor({5, 5, 5, 5}) << true << 0LL << -200LL;
    QList<int> tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand.append(13);
    // 10000 rows at 99999999999 öre each, less a stake of 1000000 öre.
    QTest::newRow("the most of every row beyond 32 bits")
        << "1X211X21XX211" << tenThousand << Prizes {{99999999999, 0, 0, 0}} << true << 999999999990000LL
        << 999999998990000LL;
    QTest::newRow("öre") << "1X211X21XX211" << QList<int> {12, 12, 10, 3} << Prizes {{0, 35050, 0, 4005}}
                         << true << 74105LL << 73705LL;
    QTest::newRow("a match unfinished: nothing yet")
        << "1X21EX21XX211" << QList<int> {12, 10} << inKronor({1000, 100, 10, 1}) << false << 0LL << 0LL;
    // The flagged level is 11 right, which no row here reached, yet it still holds back the whole
    // win.
    QTest::newRow("a prize not kronor: nothing yet")
        << "1X211X21XX211" << QList<int> {12, 10} << Prizes {{0, 10000, 0, 0}, {false, false, true, false}}
        << false << 0LL << 0LL;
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
    QCOMPARE(won.has_value(), counted);
    // When nothing is counted the expected amounts are mere fillers and are not compared.
    if (won) {
        QCOMPARE(won->vinst, vinst);
        QCOMPARE(won->netto, netto);
    }
}

QTEST_GUILESS_MAIN(TestWinnings)
#include "test_winnings.moc"
