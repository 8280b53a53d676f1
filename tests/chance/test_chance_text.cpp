// The lines "Kopiera som text" makes of the Vinstchans figures.
#include "chance/chance_text.h"
#include "chance_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Input as for created rows, as no date or unfinished matches are set. It keeps a pointer to the
// rows, so the row set must be a variable that outlives the input and not a temporary.
ChanceTextInput inputOf(const RowSetChances& rows, const SignChances& chances = evenChances())
{
    ChanceTextInput input;
    input.rows = &rows;
    input.perCent = rows.perCentFigures(chances);
    return input;
}

}  // namespace

// The first tests give the small formatters bare numbers, and the later ones put whole texts
// together from real row sets. Those check lines by their index, so a line added to the text or
// taken from it moves the indexes and sizes in several tests. The created rows come from a random
// source with a fixed seed, which lets a text that depends on the rows picked, such as the
// guarantee, be written out here.
class TestChanceText : public QObject {
    Q_OBJECT

private slots:
    void figureTexts_data();
    void figureTexts();
    void outcomeCounts_data();
    void outcomeCounts();
    void wrongMatchLine();
    void createdRows();
    void tenThousandRowsAtEvenPerCent();
    void correctedRowsDuringTheRound();
    void correctedRowsWithoutTable();
    void noRowsToCount();
};

// Nothing that is not 0 reads as 0 on screen: a chance under 0,005 % shows
// "< 0,01 %" (the copied text keeps "0,00 %"), an expected number under
// 0,01 its three significant digits, "1 på N" a decimal while N is under 10.
void TestChanceText::figureTexts_data()
{
    // One value goes through all the formatters. The columns perCent and shown differ just where a
    // chance above 0 would round to 0,00 %.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("perCent");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("oneIn");
    QTest::addColumn<QString>("expected");
    QTest::newRow("10000 rows of all outcomes") << 10000.0 / kOutcomeCount << "0,63 %"
                                                << "0,63 %"
                                                << "1 på 159"
                                                << "0,00627";
    QTest::newRow("under ten keeps a decimal") << 0.7277 << "72,77 %"
                                               << "72,77 %"
                                               << "1 på 1,4"
                                               << "0,7277";
    QTest::newRow("one in two") << 0.5 << "50,00 %"
                                << "50,00 %"
                                << "1 på 2,0"
                                << "0,5000";
    // This case and the next lie on either side of the change of format. 9,94 rounds to 9,9 and
    // keeps its decimal.
    QTest::newRow("just under ten") << 1 / 9.94 << "10,06 %"
                                    << "10,06 %"
                                    << "1 på 9,9"
                                    << "0,1006";
    // 9,96 is under ten but rounds to 10,0, so the decimal has to be dropped by the rounded number
    // and not by the value itself.
    QTest::newRow("rounds to ten") << 1 / 9.96 << "10,04 %"
                                   << "10,04 %"
                                   << "1 på 10"
                                   << "0,1004";
    QTest::newRow("certain") << 1.0 << "100,00 %"
                             << "100,00 %"
                             << "1 på 1,0"
                             << "1,0000";
    // Zero has no "1 på N", which would be a division by zero, and it keeps 0,00 % on screen
    // because it really is 0.
    QTest::newRow("no chance") << 0.0 << "0,00 %"
                               << "0,00 %"
                               << "ingen chans"
                               << "0,0000";
    QTest::newRow("one outcome") << 1.0 / kOutcomeCount << "0,00 %"
                                 << "< 0,01 %"
                                 << "1 på 1594323"
                                 << "0,000000627";
    // 0,005 % is the lowest value that rounds up to 0,01 %, so the screen needs no "<" from here
    // on.
    QTest::newRow("just at 0,005 %") << 0.00005 << "0,01 %"
                                     << "0,01 %"
                                     << "1 på 20000"
                                     << "0,0000500";
    QTest::newRow("three digits") << 0.0000376 << "0,00 %"
                                  << "< 0,01 %"
                                  << "1 på 26596"
                                  << "0,0000376";
    QTest::newRow("under 0,01") << 0.00999 << "1,00 %"
                                << "1,00 %"
                                << "1 på 100"
                                << "0,00999";
    // Three significant digits of 0,0099996 give 0,0100, the same as four decimals would, so there
    // is no jump where the two formats meet.
    QTest::newRow("rounds up to 0,01") << 0.0099996 << "1,00 %"
                                       << "1,00 %"
                                       << "1 på 100"
                                       << "0,0100";
    // More than 1 is possible for an expected number of rows but not for a chance; the other
    // columns just pin down what the formatters make of it.
    QTest::newRow("many rows") << 14.35088 << "1435,09 %"
                               << "1435,09 %"
                               << "1 på 0,1"
                               << "14,3509";
}

void TestChanceText::figureTexts()
{
    QFETCH(double, value);
    QFETCH(QString, perCent);
    QFETCH(QString, shown);
    QFETCH(QString, oneIn);
    QFETCH(QString, expected);
    QCOMPARE(chancePerCentText(value), perCent);
    QCOMPARE(shownPerCentText(value), shown);
    QCOMPARE(oneInText(value), oneIn);
    QCOMPARE(expectedRowsText(value), expected);
    // The longer texts must be built of the same two parts, so that the copied and the shown text
    // differ in the per cent alone. Zero gives "0,00 % (ingen chans)".
    QCOMPARE(chanceValueText(value), perCent + " (" + oneIn + ")");
    QCOMPARE(shownChanceText(value), shown + " (" + oneIn + ")");
}

// The wholes are real line sizes: 41184 outcomes with five wrong, 219648 with seven and 366080
// with nine. None is written without a share, while a part above 0 never reads as 0,0 %.
void TestChanceText::outcomeCounts_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 219648 << "0";
    QTest::newRow("one of many") << 1 << 366080 << "1 (< 0,1 %)";
    // 109 of 219648 is 0,0496 % and 110 is 0,0501 %, the two counts next to the limit.
    QTest::newRow("just under 0,05 %") << 109 << 219648 << "109 (< 0,1 %)";
    QTest::newRow("0,05 % rounds up") << 110 << 219648 << "110 (0,1 %)";
    QTest::newRow("a share") << 583 << 41184 << "583 (1,4 %)";
    QTest::newRow("all") << 366080 << 366080 << "366080 (100,0 %)";
}

void TestChanceText::outcomeCounts()
{
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(QString, text);
    QCOMPARE(outcomeCountText(part, whole), text);
}

// A line filled by hand, whose parts add up to its outcomes: 10000 + 58295 + 150234 + 1119 =
// 219648. The texts show running sums, so at least 12 right is 10000 + 58295 = 68295. With nothing
// below 10 filled the guarantee is 10.
void TestChanceText::wrongMatchLine()
{
    WrongMatchLine line;
    line.wrong = 7;
    line.outcomes = 219648;
    line.byBest[13] = 10000;
    line.byBest[12] = 58295;
    line.byBest[11] = 150234;
    line.byBest[10] = 1119;
    const QString text
        = "Grundraden med 7 fel: 219648 utfall; 13 rätt 10000; minst 12 rätt 68295; minst 11 rätt "
          "218529; minst 10 rätt 219648; garanti 10 rätt";
    QCOMPARE(wrongMatchLineText(line), text);
    QCOMPARE(wrongMatchLineText(line, 0.1834), text + "; chans med dina procent 18,34 %");
    // The copied text keeps 0,00 % for a chance of 0,001 %, where the table cell below has "< 0,01
    // %".
    QCOMPARE(wrongMatchLineText(line, 0.00001), text + "; chans med dina procent 0,00 %");

    // On screen and to a screen reader, every column; the line of seven
    // wrong says so.
    QCOMPARE(wrongTableCells(line, 0.00001),
        QStringList({"7", "219648", "10000 (4,6 %)", "68295 (31,1 %)", "218529 (99,5 %)", "219648 (100,0 %)",
            "10", "13", "< 0,01 %"}));
    // Headings and cells are paired by position, so a column added to one list must be added to
    // the other.
    QCOMPARE(wrongTableColumns().size(), wrongTableCells(line, 0).size());
    QCOMPARE(wrongTableLineDescription(line, 0.1834),
        "7 fel, raden där 13 rätt är möjligt: Utfall 219648; 13 rätt 10000 (4,6 %); Minst 12 rätt 68295 "
        "(31,1 %); Minst 11 rätt 218529 (99,5 %); Minst 10 rätt 219648 (100,0 %); Garanti 10; Högst 13; "
        "Chans med dina procent 18,34 %");
    // The counts stay as they were, 13 right included, so the remark about the possible 13 right
    // is shown to depend on the number of wrong matches alone.
    line.wrong = 6;
    QVERIFY(wrongTableLineDescription(line, 0).startsWith("6 fel: Utfall 219648; "));
}

void TestChanceText::createdRows()
{
    const RowSetChances rows(
        chanceRowsOfTipsrader(createdRader("1X21X21X21X2X", 28)), signsOf("1X21X21X21X2X"));
    const ChanceTextInput input = inputOf(rows);
    const QStringList lines = chanceLines(input);
    // Heading and row count, 14 lines for 0 to 13 wrong, four chances and four expected numbers
    // make 24. No row is left out, so there is no line about that and the table begins at index 2.
    QCOMPARE(lines.size(), 2 + kMatchCount + 1 + 2 * kChanceLevelCount);
    QCOMPARE(lines[0], "Vinstchans för de skapade raderna");
    QCOMPARE(lines[1], "Antal rader: 28");
    for (int e = 0; e <= kMatchCount; ++e)
        QCOMPARE(
            lines[2 + e], wrongMatchLineText((*rows.wrongMatches())[e], (*input.perCent.baseRowWrong)[e]));
    // At even per cent the chance of e wrong is the line's share of all outcomes.
    QVERIFY(lines[2 + 7].startsWith("Grundraden med 7 fel: 219648 utfall; 13 rätt 28; "));
    // 219648 / 1594323 is 0,13777, hence 13,78 %.
    QVERIFY(lines[2 + 7].endsWith("; garanti 5 rätt; chans med dina procent 13,78 %"));
    const QStringList names = {"Chans till 13 rätt", "Chans till minst 12 rätt", "Chans till minst 11 rätt",
        "Chans till minst 10 rätt", "Väntat antal rader med 13 rätt", "Väntat antal rader med 12 rätt",
        "Väntat antal rader med 11 rätt", "Väntat antal rader med 10 rätt"};
    for (int level = 0; level < kChanceLevelCount; ++level) {
        // The chances take up the indexes 16 to 19 and the expected numbers 20 to 23, both from 13
        // right down to 10.
        QCOMPARE(lines[16 + level], names[level] + ": " + chanceValueText(input.perCent.chances[level]));
        QCOMPARE(
            lines[20 + level], names[4 + level] + ": " + expectedRowsText(input.perCent.expected[level]));
    }
    // The last line also ends with a line break.
    QCOMPARE(chanceText(input), lines.join('\n') + '\n');
}

// At even per cent the expected rows depend on the number of rows alone,
// and the chance of 13 is the rows' share of the outcomes.
void TestChanceText::tenThousandRowsAtEvenPerCent()
{
    const RowSetChances rows(
        chanceRowsOfTipsrader(createdRader("1X21X21X21X2X", 10000)), signsOf("1X21X21X21X2X"));
    const QStringList lines = chanceLines(inputOf(rows));
    QCOMPARE(lines[1], "Antal rader: 10000");
    QVERIFY(lines[2 + 7].startsWith("Grundraden med 7 fel: 219648 utfall; 13 rätt 10000; "));
    QCOMPARE(lines[16], "Chans till 13 rätt: 0,63 % (1 på 159)");
    // A row is met with k wrong by C(13, k) * 2^k outcomes: 1, 26, 312 and 2288. For 12 right that
    // is 10000 * 26 / 1594323 = 0,1631. The chances of at least 12, 11 and 10 are left out, as
    // they depend on how the rows overlap.
    QCOMPARE(lines.mid(20),
        QStringList({"Väntat antal rader med 13 rätt: 0,00627", "Väntat antal rader med 12 rätt: 0,1631",
            "Väntat antal rader med 11 rätt: 1,9569", "Väntat antal rader med 10 rätt: 14,3509"}));
}

// The fullest text: a date, rows left out, the table and the figures during the round. The date
// changes the heading from created to corrected rows.
void TestChanceText::correctedRowsDuringTheRound()
{
    const Signs result = signsOf("1X2EEEEEEEEEE");
    const RowSetChances rows({codesOf({"1X21111111111", "1X2XXXXXXXXXX"}), 2}, signsOf("1111111111111"));
    ChanceTextInput input = inputOf(rows);
    input.correctedDate = QStringLiteral("12-24-2026");
    // Set by hand and must agree with the ten E in the result, because the heading of the last
    // block states it.
    input.unfinished = 10;
    input.duringTheRound = rows.duringTheRound(evenChances(), result);
    const QStringList lines = chanceLines(input);
    QCOMPARE(lines[0], "Vinstchans för de rättade raderna från 12-24-2026");
    QCOMPARE(lines[1], "Antal rader: 2");
    QCOMPARE(lines[2], "Rader som inte räknas (andra tecken än 1, X och 2): 2");
    // The rows left out add a line before the table, and the last 1 is the heading of the block
    // during the round, which repeats the four chances and four expected numbers.
    QCOMPARE(lines.size(), 3 + kMatchCount + 1 + 4 * kChanceLevelCount + 1);
    // After the heading the four chances, then the four expected numbers,
    // over the outcomes that agree with the finished matches.
    const QStringList during = lines.mid(lines.size() - 2 * kChanceLevelCount - 1);
    QCOMPARE(during[0], "Med resultaten hittills och dina procent för 10 matcher som ej är klara");
    // Ten matches to go, two rows right so far at all three finished.
    QCOMPARE(during[1], "Chans till 13 rätt: " + chanceValueText(2.0 / 59049));
    // Both rows begin with 1X2 as the result does, so each is one of the 3^10 = 59049 outcomes
    // left.
    QCOMPARE(input.duringTheRound.chances[0], 2.0 / 59049);
    QVERIFY(during[4].startsWith("Chans till minst 10 rätt: "));
    QCOMPARE(during[5], "Väntat antal rader med 13 rätt: 0,0000339");
    QVERIFY(during[8].startsWith("Väntat antal rader med 10 rätt: "));
}

// An E in the base row takes away the table, and one sentence stands in place of its 14 lines. The
// chances and expected numbers follow at once, as they come from the rows alone.
void TestChanceText::correctedRowsWithoutTable()
{
    Signs base = signsOf("1111111111111");
    base[2] = QStringLiteral("E");
    const RowSetChances rows({codesOf({"1X21111111111"}), 0}, base);
    ChanceTextInput input = inputOf(rows);
    input.correctedDate = QStringLiteral("12-24-2026");
    const QStringList lines = chanceLines(input);
    QCOMPARE(lines[2],
        QStringLiteral(
            "Grundraden som lästes in är inte 13 tecken 1, X eller 2, så tabellen över grundradens fel "
            "visas inte."));
    // The copied text shows 0,00 % for a single row, so the "1 på N" beside it is what tells the
    // chance from none.
    QCOMPARE(lines[3], "Chans till 13 rätt: 0,00 % (1 på 1594323)");
    QCOMPARE(lines.size(), 3 + 2 * kChanceLevelCount);
}

// The base row is valid, yet the table and the figures are left out as well: with no rows the text
// ends after the explanation.
void TestChanceText::noRowsToCount()
{
    const RowSetChances rows({{}, 4}, signsOf("1111111111111"));
    QCOMPARE(chanceLines(inputOf(rows)),
        QStringList({"Vinstchans för de skapade raderna", "Antal rader: 0",
            "Rader som inte räknas (andra tecken än 1, X och 2): 4",
            "Det finns inga rader med 13 tecken 1, X eller 2 att räkna på."}));
}

QTEST_GUILESS_MAIN(TestChanceText)
#include "test_chance_text.moc"
