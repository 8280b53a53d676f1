// The lines "Kopiera som text" makes of the Vinstchans figures.
#include "chance/chance_text.h"
#include "chance_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

ChanceTextInput inputOf(const RowSetChances& rows, const SignChances& chances = evenChances())
{
    ChanceTextInput input;
    input.rows = &rows;
    input.perCent = rows.perCentFigures(chances);
    return input;
}

}  // namespace

class TestChanceText : public QObject {
    Q_OBJECT

private slots:
    void figureTexts_data();
    void figureTexts();
    void wrongMatchLine();
    void createdRows();
    void tenThousandRowsAtEvenPerCent();
    void correctedRowsDuringTheRound();
    void correctedRowsWithoutTable();
    void noRowsToCount();
};

void TestChanceText::figureTexts_data()
{
    QTest::addColumn<double>("chance");
    QTest::addColumn<QString>("perCent");
    QTest::addColumn<QString>("oneIn");
    QTest::addColumn<QString>("expected");
    QTest::newRow("small") << 10000.0 / kOutcomeCount << "0,63 %"
                           << "1 på 159"
                           << "0,0063";
    QTest::newRow("rounds to 1 på 1") << 0.8589 << "85,89 %"
                                      << "1 på 1"
                                      << "0,8589";
    QTest::newRow("one in two") << 0.5 << "50,00 %"
                                << "1 på 2"
                                << "0,5000";
    QTest::newRow("certain") << 1.0 << "100,00 %"
                             << "1 på 1"
                             << "1,0000";
    QTest::newRow("no chance") << 0.0 << "0,00 %"
                               << "ingen chans"
                               << "0,0000";
    QTest::newRow("one outcome") << 1.0 / kOutcomeCount << "0,00 %"
                                 << "1 på 1594323"
                                 << "0,0000";
    QTest::newRow("many rows") << 14.35088 << "1435,09 %"
                               << "1 på 0"
                               << "14,3509";
}

void TestChanceText::figureTexts()
{
    QFETCH(double, chance);
    QFETCH(QString, perCent);
    QFETCH(QString, oneIn);
    QFETCH(QString, expected);
    QCOMPARE(chancePerCentText(chance), perCent);
    QCOMPARE(oneInText(chance), oneIn);
    QCOMPARE(expectedRowsText(chance), expected);
    QCOMPARE(chanceValueText(chance), perCent + " (" + oneIn + ")");
}

void TestChanceText::wrongMatchLine()
{
    WrongMatchLine line;
    line.wrong = 7;
    line.outcomes = 219648;
    line.byBest[13] = 10000;
    line.byBest[12] = 58295;
    line.byBest[11] = 150234;
    line.byBest[10] = 1119;
    QCOMPARE(wrongMatchLineText(line),
        "Grundraden med 7 fel: 219648 utfall; 13 rätt 10000; minst 12 rätt 68295; minst 11 rätt 218529; "
        "minst 10 rätt 219648; garanti 10 rätt");
}

void TestChanceText::createdRows()
{
    const RowSetChances rows(
        chanceRowsOfTipsrader(createdRader("1X21X21X21X2X", 28)), signsOf("1X21X21X21X2X"));
    const ChanceTextInput input = inputOf(rows);
    const QStringList lines = chanceLines(input);
    QCOMPARE(lines.size(), 2 + kMatchCount + 1 + 2 * kChanceLevelCount);
    QCOMPARE(lines[0], "Vinstchans för de skapade raderna");
    QCOMPARE(lines[1], "Antal rader: 28");
    for (int e = 0; e <= kMatchCount; ++e)
        QCOMPARE(lines[2 + e], wrongMatchLineText((*rows.wrongMatches())[e]));
    QVERIFY(lines[2 + 7].startsWith("Grundraden med 7 fel: 219648 utfall; 13 rätt 28; "));
    const QStringList names = {"Chans till 13 rätt", "Chans till minst 12 rätt", "Chans till minst 11 rätt",
        "Chans till minst 10 rätt", "Väntat antal rader med 13 rätt", "Väntat antal rader med 12 rätt",
        "Väntat antal rader med 11 rätt", "Väntat antal rader med 10 rätt"};
    for (int level = 0; level < kChanceLevelCount; ++level) {
        QCOMPARE(lines[16 + level], names[level] + ": " + chanceValueText(input.perCent.chances[level]));
        QCOMPARE(
            lines[20 + level], names[4 + level] + ": " + expectedRowsText(input.perCent.expected[level]));
    }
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
    QCOMPARE(lines.mid(20),
        QStringList({"Väntat antal rader med 13 rätt: 0,0063", "Väntat antal rader med 12 rätt: 0,1631",
            "Väntat antal rader med 11 rätt: 1,9569", "Väntat antal rader med 10 rätt: 14,3509"}));
}

void TestChanceText::correctedRowsDuringTheRound()
{
    const Signs result = signsOf("1X2EEEEEEEEEE");
    const RowSetChances rows({codesOf({"1X21111111111", "1X2XXXXXXXXXX"}), 2}, signsOf("1111111111111"));
    ChanceTextInput input = inputOf(rows);
    input.correctedDate = QStringLiteral("12-24-2026");
    input.unfinished = 10;
    input.duringTheRound = rows.duringTheRound(evenChances(), result);
    const QStringList lines = chanceLines(input);
    QCOMPARE(lines[0], "Vinstchans för de rättade raderna från 12-24-2026");
    QCOMPARE(lines[1], "Antal rader: 2");
    QCOMPARE(lines[2], "Rader som inte räknas (andra tecken än 1, X och 2): 2");
    QCOMPARE(lines.size(), 3 + kMatchCount + 1 + 3 * kChanceLevelCount + 1);
    const QStringList during = lines.mid(lines.size() - kChanceLevelCount - 1);
    QCOMPARE(during[0], "Med resultaten hittills och dina procent för 10 matcher som ej är klara");
    // Ten matches to go, two rows right so far at all three finished.
    QCOMPARE(during[1], "Chans till 13 rätt: " + chanceValueText(2.0 / 59049));
    QCOMPARE(input.duringTheRound[0], 2.0 / 59049);
}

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
    QCOMPARE(lines[3], "Chans till 13 rätt: 0,00 % (1 på 1594323)");
    QCOMPARE(lines.size(), 3 + 2 * kChanceLevelCount);
}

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
