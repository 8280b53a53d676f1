// The value text as "Kopiera som text" puts it on the clipboard: its lines
// for given figures, while the figures wait, without rows and during the
// round, the rows by value, and every figure of it against a second
// computation; and the lines beside it: the prize plan, the rows kept, the
// curve in words.
#include "chance/chance_text.h"
#include "value/own_row_shares.h"
#include "value/row_ranking.h"
#include "value/shown_value.h"
#include "value/value_text.h"
#include "value_fixture.h"

#include <QRegularExpression>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Pins the wording and the numbers of the value text for given figures. The tests with literal
// lines share the figures built here and the ten lines expected for them, so the two must be
// changed together. The other tests build their own input: strings typed into the turnover and
// jackpot boxes, small row sets or a curve. Two tests reach past the wording: one reads the
// numbers back out of the lines and compares them with a naive computation, the other runs typed
// text through parsing, figures, ranking and curve to the copied text.
ValueFigures exampleFigures()
{
    // The parts agree with each other: the four expected wins add up to 657.2603, the net is that
    // less the stake of 1000, and the returned part is 657.2603 / 1000. A changed win therefore
    // has to be carried into the total, the net and the returned part by hand.
    ValueFigures figures;
    figures.expectedWin = {357.674, 117.5651, 70.525, 111.4962};
    figures.expectedWinTotal = 657.2603;
    figures.stake = 1000;
    figures.expectedNet = 657.2603 - 1000;
    figures.returned = 0.6572603;
    figures.winChance = 0.65381;
    figures.stakeBackChance = 0.048512;
    figures.thirteenChance = 0.001;
    figures.prizeWhenThirteen = 360901.4349;
    return figures;
}

const QStringList kExampleFigureLines {"Väntad vinst 13 rätt: 357,67 kr", "Väntad vinst 12 rätt: 117,57 kr",
    "Väntad vinst 11 rätt: 70,53 kr", "Väntad vinst 10 rätt: 111,50 kr", "Väntad vinst: 657,26 kr",
    "Väntat netto: -342,74 kr", "Återbetalning: 65,73 %", "Chans till vinst: 65,38 %",
    "Chans att få tillbaka insatsen: 4,85 %", "Utdelning för 13 rätt när du får 13 rätt: 360\u00A0901,43 kr"};

// The number a line ends with, before " kr" or " %", its digit groups
// joined; nothing for a line without one.
std::optional<double> numberOfLine(const QString& line)
{
    // The two decimals are required and the match is tied to the end of the line, so "Insats: 28
    // kr" and a line ending in a dash give nothing.
    static const QRegularExpression number(QStringLiteral(": (-?[\\d\\x{00A0}]+),(\\d\\d) (kr|%)$"));
    const QRegularExpressionMatch match = number.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return (match.captured(1).remove(QChar(0x00A0)) + u'.' + match.captured(2)).toDouble();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test of its own: it fills the table for the slot of the same name, which then runs once
// for each row.
class TestValueText : public QObject {
    Q_OBJECT

private slots:
    void linesOfTheFigures();
    void linesWhileTheFiguresWait_data();
    void linesWhileTheFiguresWait();
    void linesDuringTheRound();
    void noChanceOfThirteen();
    void valueRatio_data();
    void valueRatio();
    void vinstplanInOneLine();
    void rowsByValue_data();
    void rowsByValue();
    void keptRows_data();
    void keptRows();
    void stakeAndNet();
    void curveInWords();
    void ownRowShares();
    void kronorBoxes_data();
    void kronorBoxes();
    void everyLineAgreesWithASecondComputation();
    void shownValueOfTheRound_data();
    void shownValueOfTheRound();
};

void TestValueText::linesOfTheFigures()
{
    // The jackpot is left at its default, which the text shows as 0 kr rather than leaving the
    // line out. The stake line comes from the row count, at 1 kr a row.
    ValueTextInput input;
    input.rowCount = 1000;
    input.turnover = 25'000'000;
    input.figures = exampleFigures();
    QCOMPARE(valueLines(input),
        QStringList({"Värde för de skapade raderna", "Insats: 1\u00A0000 kr",
            "Omsättning: 25\u00A0000\u00A0000 kr", "Jackpott: 0 kr"})
            + kExampleFigureLines);
    // A date turns the heading from the created rows to the corrected ones and is shown as it is
    // written. The jackpot keeps its place as the fourth line.
    input.correctedDate = QStringLiteral("12-24-2026");
    input.jackpot = 4'000'000;
    const QStringList lines = valueLines(input);
    QCOMPARE(lines.first(), "Värde för de rättade raderna från 12-24-2026");
    QCOMPARE(lines[3], "Jackpott: 4\u00A0000\u00A0000 kr");
}

void TestValueText::linesWhileTheFiguresWait_data()
{
    // The values of a row must have exactly the types of their columns, hence the LL on the
    // turnovers.
    QTest::addColumn<int>("rows");
    QTest::addColumn<qlonglong>("turnover");  // -1: the box is empty
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no turnover typed")
        << 28 << -1LL
        << QStringList {"Värde för de skapade raderna", "Insats: 28 kr", "Jackpott: 0 kr",
               "Skriv omgångens omsättning för att se värdet."};
    // One krona under the stake of 28 is enough to hold the figures back. The turnover typed is
    // still shown, and the message names the stake as the least allowed.
    QTest::newRow("a turnover under the stake")
        << 28 << 27LL
        << QStringList {"Värde för de skapade raderna", "Insats: 28 kr", "Omsättning: 27 kr",
               "Jackpott: 0 kr", "Omsättningen måste vara minst lika stor som insatsen (28 kr)."};
    // Without rows the stake, turnover and jackpot lines go too, even though a turnover is given.
    QTest::newRow("no rows") << 0 << 1000LL << QStringList {"Värde för de skapade raderna", kNoRowsToCount};
}

void TestValueText::linesWhileTheFiguresWait()
{
    QFETCH(int, rows);
    QFETCH(qlonglong, turnover);
    QFETCH(QStringList, lines);
    ValueTextInput input;
    input.rowCount = rows;
    // For -1 the turnover stays unset, which is not the same as a turnover of 0.
    if (turnover >= 0)
        input.turnover = turnover;
    QCOMPARE(valueLines(input), lines);
}

void TestValueText::linesDuringTheRound()
{
    ValueTextInput input;
    input.correctedDate = QStringLiteral("12-24-2026");
    input.rowCount = 1000;
    input.turnover = 25'000'000;
    input.figures = exampleFigures();
    input.unfinished = 3;
    input.duringTheRound = exampleFigures();
    const QStringList lines = valueLines(input);
    // Four opening lines, ten figures, one heading and ten figures again make 25 lines. The
    // heading is therefore at index 14 and the second block starts at 15; no row values are given,
    // so no ranking follows.
    QCOMPARE(lines.size(), 4 + 2 * kExampleFigureLines.size() + 1);
    QCOMPARE(lines[4 + kExampleFigureLines.size()],
        "Med resultaten hittills och dina procent för 3 matcher som ej är klara");
    QCOMPARE(lines.mid(5 + kExampleFigureLines.size()), kExampleFigureLines);
}

void TestValueText::noChanceOfThirteen()
{
    ValueFigures figures = exampleFigures();
    // With no prize to tell, the line stays and ends in a dash, so the number of figure lines does
    // not change.
    figures.prizeWhenThirteen.reset();
    QCOMPARE(valueFigureLines(figures).last(), "Utdelning för 13 rätt när du får 13 rätt: –");
}

void TestValueText::valueRatio_data()
{
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    // The ratio is the own chance divided by the public's share: 0.5 / 0.4 = 1.25. Above 1 the
    // sign is played less than its chance.
    QTest::newRow("played less than its chance") << 0.5 << 0.4 << "1,25";
    QTest::newRow("played more than its chance") << 0.2 << 0.6 << "0,33";
    QTest::newRow("as played") << 1.0 / 3 << 1.0 / 3 << "1,00";
    QTest::newRow("no chance") << 0.0 << 0.25 << "0,00";
    // A share of 0 cannot be divided by, so the text is a dash instead of a number.
    QTest::newRow("nobody plays it") << 0.3 << 0.0 << "–";
}

void TestValueText::valueRatio()
{
    QFETCH(double, own);
    QFETCH(double, share);
    QFETCH(QString, text);
    QCOMPARE(valueRatioText(own, share), text);
}

void TestValueText::vinstplanInOneLine()
{
    // The five shares add up to 100 % and are parts of the 65 % paid back, not of the turnover. Of
    // 25 000 000 kr, 16 250 000 go back, and 40 % of that, 6 500 000, goes to 13 right.
    QCOMPARE(vinstplanText(),
        "Vinstplan: 65 % av omsättningen går tillbaka, till 13 rätt 40 %, 12 rätt 15 %, 11 rätt 12 %, "
        "10 rätt 25 % och till jackpottfonden 8 %; lägsta utdelning 15 kr.");
    QCOMPARE(kValueAssumption,
        "Värdet räknar med att omgångens övriga rader följer Svenska folkets procent, match för match, att "
        "antalet andra vinnare i varje utfall är slumpmässigt, och att en rad kostar 1 kr.");
}

// The rows by value end the text, best first, under their heading; during
// the round under the heading of the results so far.
void TestValueText::rowsByValue_data()
{
    QTest::addColumn<int>("unfinished");
    QTest::addColumn<QString>("heading");
    // Both rows of the table are given figures for during the round, so it is the number of
    // unfinished matches that chooses the heading.
    QTest::newRow("before the round") << 0 << kRankingHeading;
    QTest::newRow("during the round") << 3 << "Raderna efter värde med resultaten hittills, bäst först:";
}

void TestValueText::rowsByValue()
{
    QFETCH(int, unfinished);
    QFETCH(QString, heading);
    ValueTextInput input;
    input.rowCount = 3;
    input.turnover = 25'000'000;
    input.figures = exampleFigures();
    input.unfinished = unfinished;
    input.duringTheRound = exampleFigures();
    input.rowCodes = codesOf({"1X21X2112X1X2", "1111111111111", "2X2X2X2X2X2X2"});
    // The first and third rows have the same value and must keep the order they were given in,
    // after the second row, which is worth more.
    input.rowValues = {0.534, 1234.5, 0.534};
    const QStringList lines = valueLines(input);
    QCOMPARE(lines.mid(lines.size() - 4),
        QStringList({heading, "1. 1111111111111: 1\u00A0234,50 kr", "2. 1X21X2112X1X2: 0,53 kr",
            "3. 2X2X2X2X2X2X2: 0,53 kr"}));
    QCOMPARE(kRankingHeading, "Raderna efter värde, bäst först:");
    // No values, no list.
    input.rowValues.clear();
    QVERIFY(!valueLines(input).contains(heading));
}

void TestValueText::keptRows_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("message");
    QTest::newRow("40 of 300") << 40 << "Behöll de 40 av 300 rader som har högst värde.";
    // A single kept row has a wording of its own, without the number.
    QTest::newRow("one of 300") << 1 << "Behöll den av 300 rader som har högst värde.";
}

void TestValueText::keptRows()
{
    QFETCH(int, kept);
    QFETCH(QString, message);
    QCOMPARE(keptRowsMessage(kept, 300), message);
}

void TestValueText::stakeAndNet()
{
    QCOMPARE(stakeLine(10000), "Insats: 10\u00A0000 kr");
    ValueFigures figures = exampleFigures();
    QCOMPARE(expectedNetLine(figures), "Väntat netto: -342,74 kr");
    figures.expectedNet = 2'182'557.974;
    QCOMPARE(expectedNetLine(figures), "Väntat netto: 2\u00A0182\u00A0557,97 kr");
    // An amount that rounds to zero is written without a minus sign, not as -0,00.
    figures.expectedNet = -0.001;
    QCOMPARE(expectedNetLine(figures), "Väntat netto: 0,00 kr");
}

// The curve's chance at a sum is that of the first point at or above it;
// told in words from the lowest prize by tenfolds.
void TestValueText::curveInWords()
{
    // The points stand in rising order of kronor with falling chances. A sum of 16 lies past the
    // first point and takes the chance at 40, which is 0.25; 2501 lies past the last point and has
    // no chance.
    const std::vector<WinCurvePoint> curve {{15, 0.5}, {40, 0.25}, {200, 0.1}, {2500, 0.01}};
    QCOMPARE(chanceOfAtLeast(curve, 15), 0.5);
    QCOMPARE(chanceOfAtLeast(curve, 16), 0.25);
    QCOMPARE(chanceOfAtLeast(curve, 200), 0.1);
    QCOMPARE(chanceOfAtLeast(curve, 2501), 0.0);
    // The steps are 15, 150 and 1500. 150 takes the chance of the point at 200 and 1500 that of
    // the point at 2500; the next step, 15 000, is past the end and is left out. The highest win
    // is the last point.
    QCOMPARE(winCurveDescription(curve),
        "Chans att vinna minst 15 kr: 50,00 %, minst 150 kr: 10,00 %, minst 1\u00A0500 kr: 1,00 %. "
        "Högsta vinst: 2\u00A0500,00 kr.");
    QCOMPARE(winCurveDescription({}), "Inget utfall ger någon vinst.");
}

// Dina rader: each match's share of the rows with 1, X and 2, a row given
// twice counted twice.
void TestValueText::ownRowShares()
{
    const std::vector<int> codes
        = codesOf({"1111111111111", "1X21X21X21X2X", "1X21X21X21X2X", "2222222222222"});
    // The namespace is written out because the test slot of the same name hides the function
    // inside the class.
    const PerCent shares = brolvax::ownRowShares(codes);
    // The first signs are 1, 1, 1 and 2, which gives 75, 0 and 25. If the repeated row counted
    // once, the shares would be thirds.
    QCOMPARE(shares[0], (MatchPerCent {75, 0, 25}));
    QCOMPARE(shares[1], (MatchPerCent {25, 50, 25}));
    QCOMPARE(shares[2], (MatchPerCent {25, 0, 75}));
    QCOMPARE(rowShareText(shares[0][0]), "75,0");
    QCOMPARE(rowShareText(100.0 * 7 / 25), "28,0");
    QCOMPARE(rowShareText(100.0 / 3), "33,3");
    // Without rows there is nothing to divide by, and the shares are 0.
    QCOMPARE(brolvax::ownRowShares({})[0], (MatchPerCent {0, 0, 0}));
}

void TestValueText::kronorBoxes_data()
{
    QTest::addColumn<QString>("turnoverText");
    QTest::addColumn<QString>("jackpotText");
    QTest::addColumn<qlonglong>("turnover");  // -1: nothing
    QTest::addColumn<qlonglong>("jackpot");
    QTest::addColumn<QString>("turnoverHint");
    QTest::addColumn<QString>("jackpotHint");
    QTest::newRow("as a player types them")
        << "25 000 000"
        << "10 000 000 kr" << 25'000'000LL << 10'000'000LL << QString() << QString();
    // An empty box is no mistake and gets no hint: the turnover is then missing, while the jackpot
    // is 0.
    QTest::newRow("empty boxes") << ""
                                 << " " << -1LL << 0LL << QString() << QString();
    QTest::newRow("whole kronor with öre of 0") << "1000,00"
                                                << "0" << 1000LL << 0LL << QString() << QString();
    // Text that is not whole kronor gives the same numbers as an empty box, so the hint is what
    // tells the two apart.
    QTest::newRow("öre") << "25000000,50"
                         << "1.5" << -1LL << 0LL << kTurnoverHint << kJackpotHint;
    QTest::newRow("no kronor") << "25 miljoner"
                               << "-5" << -1LL << 0LL << kTurnoverHint << kJackpotHint;
    QTest::newRow("the most") << "999 999 999"
                              << "99 999 999" << 999'999'999LL << 99'999'999LL << QString() << QString();
    QTest::newRow("over the most") << "1 000 000 000"
                                   << "100 000 000" << -1LL << 0LL
                                   << "Omsättningen är högst 999\u00A0999\u00A0999 kr."
                                   << "Jackpotten är högst 99\u00A0999\u00A0999 kr.";
}

void TestValueText::kronorBoxes()
{
    QFETCH(QString, turnoverText);
    QFETCH(QString, jackpotText);
    QFETCH(qlonglong, turnover);
    QFETCH(qlonglong, jackpot);
    QFETCH(QString, turnoverHint);
    QFETCH(QString, jackpotHint);
    const KronorBoxes boxes = kronorOfBoxes(turnoverText, jackpotText);
    // Both branches name the optional type, so that a missing turnover is compared as missing and
    // not as a number.
    QCOMPARE(boxes.turnover, turnover < 0 ? std::optional<long long>() : std::optional<long long>(turnover));
    QCOMPARE(boxes.jackpot, jackpot);
    QCOMPARE(boxes.turnoverHint, turnoverHint);
    QCOMPARE(boxes.jackpotHint, jackpotHint);
}

// Each figure line as read back agrees to 0,01 with the figures counted
// outcome by outcome.
void TestValueText::everyLineAgreesWithASecondComputation()
{
    // The second and fourth rows are the same, so a row given twice has to count twice in both
    // computations.
    const std::vector<int> codes
        = codesOf({"1X21X21X21X2X", "1X21X21X21X22", "X2X12X1X1X2X1", "1X21X21X21X22"});
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    const RoundMoney money {3'000'000, 500'000};
    ValueTextInput input;
    input.rowCount = static_cast<int>(codes.size());
    input.turnover = money.turnover;
    input.jackpot = money.jackpot;
    input.figures = RowSetValue(codes).figures(own, shares, money);
    const QStringList lines = valueLines(input);
    QCOMPARE(lines.size(), 4 + kExampleFigureLines.size());

    const NaiveValue naive = naiveValue(codes, own, shares, money, publicRightChancesMatchByMatch);
    // The order must follow the figure lines, since the loop pairs them by index after the four
    // opening lines. Parts and chances are multiplied by 100 to match the per cent shown, and the
    // net takes off 1 kr a row. The last entry needs rows that can get 13 right under the chances
    // used.
    const double counted[] = {naive.win[0], naive.win[1], naive.win[2], naive.win[3], naive.total,
        naive.total - static_cast<double>(codes.size()), 100 * naive.returned, 100 * naive.winChance,
        100 * naive.stakeBackChance, *naive.prizeWhenThirteen};
    for (int i = 0; i < int(std::size(counted)); ++i) {
        const QString& line = lines[4 + i];
        // Rounding to two decimals moves a number by up to 0.005, which the tolerance covers; the
        // 1e-9 is for floating point. A line that cannot be read counts as -1e9 and so fails with
        // its text in the message.
        QVERIFY2(std::abs(numberOfLine(line).value_or(-1e9) - counted[i]) <= 0.01 + 1e-9,
            qPrintable(line + QStringLiteral(", counted %1").arg(counted[i], 0, 'f', 4)));
    }
}

void TestValueText::shownValueOfTheRound_data()
{
    QTest::addColumn<QString>("turnover");
    QTest::addColumn<QString>("jackpot");
    QTest::addColumn<int>("unfinished");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("during");
    QTest::newRow("no turnover") << ""
                                 << "0" << 0 << QString() << false << false;
    QTest::newRow("turnover with öre") << "25000000,50"
                                       << "0" << 0 << kTurnoverHint << false << false;
    // A jackpot that cannot be read holds the figures back, although its box then counts as 0 kr.
    QTest::newRow("jackpot not kronor") << "25000000"
                                        << "tio" << 0 << kJackpotHint << false << false;
    QTest::newRow("neither: the turnover's hint first") << "x"
                                                        << "y" << 0 << kTurnoverHint << false << false;
    // Three rows cost 3 kr, so 2 is just under the stake and 3 is just enough. There is no hint
    // for the box here, since the text can be read.
    QTest::newRow("turnover under the stake") << "2"
                                              << "0" << 0 << QString() << false << false;
    QTest::newRow("turnover of the stake") << "3"
                                           << "" << 0 << QString() << true << false;
    QTest::newRow("before the round") << "25 000 000"
                                      << "0" << 0 << QString() << true << false;
    QTest::newRow("during the round") << "25000000"
                                      << "1000000" << 2 << QString() << true << true;
}

void TestValueText::shownValueOfTheRound()
{
    QFETCH(QString, turnover);
    QFETCH(QString, jackpot);
    QFETCH(int, unfinished);
    QFETCH(QString, hint);
    QFETCH(bool, before);
    QFETCH(bool, during);
    const QStringList rows {"1111111111111", "1X21X21X21X21", "2222222222222"};
    const RowSetChances chances({codesOf(rows), 0}, signsOf("1111111111111"));
    const RowSetValue value(chances.rows().codes);
    ValueRound round;
    round.ownPerCent = unevenPerCent();
    round.publicPerCent = publicPerCent();
    round.turnoverText = turnover;
    round.jackpotText = jackpot;
    // The input holds a pointer to the chances, which must live as long as it is used.
    ChanceTextInput shown;
    shown.rows = &chances;
    shown.unfinished = unfinished;
    // Each E stands for a match not finished; the two here must agree with the 2 in the table.
    const Signs result = signsOf(unfinished > 0 ? "11111111111EE" : "1111111111111");
    shown.perCent = chances.perCentFigures(signChances(round.ownPerCent));
    if (unfinished > 0)
        shown.duringTheRound = chances.duringTheRound(signChances(round.ownPerCent), result);

    const ShownValue figures = shownValue(shown, value, result, round);
    QCOMPARE(figures.text.rowCount, 3);
    QCOMPARE(figures.text.kronorHint, hint);
    QCOMPARE(figures.before.has_value(), before);
    QCOMPARE(figures.during.has_value(), during);
    QCOMPARE(figures.text.figures.has_value(), before);
    QCOMPARE(figures.text.duringTheRound.has_value(), during);
    if (before) {
        const SignChances own = signChances(round.ownPerCent);
        const SignChances shares = signChances(round.publicPerCent);
        // The amounts are those parsed from the typed text, so the comparison below also covers
        // the way from box to figure.
        const RoundMoney money {*figures.text.turnover, figures.text.jackpot};
        QCOMPARE(figures.before->expectedWinTotal, value.figures(own, shares, money)->expectedWinTotal);
        if (during)
            QCOMPARE(figures.during->expectedWinTotal,
                value.figures(givenResults(own, result), shares, money)->expectedWinTotal);
        // The rows by value and the curve: with the results so far during
        // the round.
        const std::optional<ValueReading> listed
            = value.reading(during ? givenResults(own, result) : own, shares, money);
        QCOMPARE(figures.rowValues, listed->rowValues);
        QCOMPARE(figures.text.rowValues, listed->rowValues);
        // The ranking must come from the same row values as are shown, or the list and the values
        // would tell of different states of the round.
        QCOMPARE(figures.ranking, brolvax::rowsByValue(listed->rowValues));
        QCOMPARE(figures.winCurve.size(), listed->winCurve.size());
    } else {
        // When the figures wait, the ranking, row values and curve must be empty too, so that
        // nothing from a half-given round is shown.
        QVERIFY(figures.rowValues.empty() && figures.ranking.empty() && figures.winCurve.empty());
    }
    // The copied text: the Vinstchans lines, then the value lines.
    QCOMPARE(chanceAndValueText(shown, value, result, round),
        chanceText(shown) + valueLines(figures.text).join(u'\n') + u'\n');
}

// The tests need no window, so the program starts without a GUI application. The class with
// Q_OBJECT is declared in a .cpp, which is why its moc file is included at the end.
QTEST_GUILESS_MAIN(TestValueText)
#include "test_value_text.moc"
