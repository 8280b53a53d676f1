// The texts of the figures: the per-match and spread lines, and the whole text "Kopiera som text" puts on the
// clipboard.

#include "statistics/statistics_text.h"
#include "statistics_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

// Pins the Swedish wording of the statistics, letter for letter. One test reads single lines and
// lists of figures built from a run's rows. The table test hands statisticsText an optional set of
// row figures, an optional correction and the prizes, and compares the whole text. Its rows cover
// which lines appear, and which are left out, when a part is absent, empty, unfinished or
// complete.
class TestStatisticsText : public QObject {
    Q_OBJECT

private slots:
    void figureLines();
    void copiedText_data();
    void copiedText();
};

void TestStatisticsText::figureLines()
{
    // The locks and the match numbers passed to matchFigure both count from 1, so the lock {2}
    // shows up as "låst" on match 2 below.
    const RowFigures figures = rowFigures(runOf(QStringLiteral("1X2111X2111X2"), 4, {2}), raderOf(kFourRows));
    // Shares are taken of the run's four rows, so 3 rows give 75,0 %. They are written with a
    // decimal comma and one decimal even when that is zero.
    QCOMPARE(matchFigure(figures, 1).line(),
        QStringLiteral("Match 1: ettor 3 (75,0 %), kryss 0 (0,0 %), tvåor 1 (25,0 %), grundrad 1"));
    QCOMPARE(matchFigure(figures, 2).line(),
        QStringLiteral("Match 2: ettor 2 (50,0 %), kryss 1 (25,0 %), tvåor 1 (25,0 %), grundrad X, låst"));
    QCOMPARE(matchFigures(figures).size(), kMatchCount);

    // A spread of one sign in a row takes the singular word.
    const RowFigures single = rowFigures(runOf(QStringLiteral("1111111111111"), 2),
        raderOf({QStringLiteral("1X22222222222"), QStringLiteral("1111111111112")}));
    // The run's own figures keep a fixed number, so a run without locks still has its last line,
    // which then says "inga".
    QCOMPARE(runFigures(single).size(), kRunFigureCount);
    QCOMPARE(runFigures(single).last().line(), QStringLiteral("Låsta matcher: inga"));
    QStringList lines;
    for (const Figure& figure : spreadFigures(single))
        lines.append(figure.line());
    // The lines go sign by sign and upwards within a sign, and numbers no row holds are skipped.
    // The first row has 1 etta, 1 kryss and 11 tvåor, the second 12 ettor, no kryss and 1 tvåa.
    // Zero kryss still gets a line, since one row has that number.
    QCOMPARE(lines,
        (QStringList {"Rader med 1 etta: 1", "Rader med 12 ettor: 1", "Rader med 0 kryss: 1",
            "Rader med 1 kryss: 1", "Rader med 1 tvåa: 1", "Rader med 11 tvåor: 1"}));
}

void TestStatisticsText::copiedText_data()
{
    // The column types must be exactly those that QFETCH names in copiedText. That is why the rows
    // below wrap their figures in std::optional and write out the empty optionals with their type.
    QTest::addColumn<std::optional<RowFigures>>("rows");
    QTest::addColumn<std::optional<CorrectionFigures>>("correction");
    QTest::addColumn<Prizes>("prizes");
    QTest::addColumn<QString>("text");

    // The leading newline makes the blank line between the two sections, so this can be appended
    // directly to any text of the first section.
    const QString noCorrection = QStringLiteral("\nSenaste rättningen\nIngen rättning har gjorts ännu.\n");
    // The limits of the runs that runOf builds here, all three minimums before the maximums. They
    // stand between the grundrad and the locked matches.
    const QString defaults = QStringLiteral("Antal ettor i varje rad, min: 6\n"
                                            "Antal kryss i varje rad, min: 3\n"
                                            "Antal tvåor i varje rad, min: 4\n"
                                            "Antal ettor i varje rad, max: 6\n"
                                            "Antal kryss i varje rad, max: 3\n"
                                            "Antal tvåor i varje rad, max: 4\n");

    // An empty optional means no run at all, which reads differently from a run that ended with 0
    // rows, as in the next case.
    QTest::newRow("nothing yet") << std::optional<RowFigures>() << std::optional<CorrectionFigures>()
                                 << Prizes {}
                                 << QStringLiteral("Skapade rader\nInga rader har skapats ännu.\n")
            + noCorrection;

    // The run exists, so its grundrad, limits and locks are still listed. With 0 rows there are no
    // shares to give, and both the match lines and the spread lines are left out.
    QTest::newRow("a run that made no rows")
        << std::optional(rowFigures(runOf(QStringLiteral("1X21X21X21X21"), 0, {1, 2, 3}), raderOf({})))
        << std::optional<CorrectionFigures>() << Prizes {}
        << QStringLiteral("Skapade rader\nDen senaste körningen skapade inga rader.\nAntal rader: 0\n"
                          "Grundrad: 1 X 2 1 X 2 1 X 2 1 X 2 1\n")
            + defaults + QStringLiteral("Låsta matcher: 1, 2, 3\n") + noCorrection;

    // The first row holds 7 ettor, 3 kryss and 3 tvåor, the second 6, 3 and 4. Both have 3 kryss,
    // so the spread has a single kryss line with 2 rows, but two lines each for ettor and tvåor.
    const QStringList twoRows = {QStringLiteral("1X2111X2111X2"), QStringLiteral("111XXX2221112")};
    // The first row doubles as the result. No match is unfinished, so the text gives the final
    // best count and goes on to the win. Prizes left at their defaults print as 0 kr and still
    // count as known, so the net is the lost stake: 0 - 2 = -2 kr.
    QTest::newRow("rows, and a finished round")
        << std::optional(rowFigures(runOf(QStringLiteral("1111111111111"), 2, {1}), raderOf(twoRows)))
        << std::optional(correctionFigures(correctionOf(QStringLiteral("05-14-2004"), twoRows[0], {13, 6})))
        << Prizes {}
        << QStringLiteral("Skapade rader\nAntal rader: 2\nGrundrad: 1 1 1 1 1 1 1 1 1 1 1 1 1\n") + defaults
            + QStringLiteral(
                "Låsta matcher: 1\n"
                "Match 1: ettor 2 (100,0 %), kryss 0 (0,0 %), tvåor 0 (0,0 %), grundrad 1, låst\n"
                "Match 2: ettor 1 (50,0 %), kryss 1 (50,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 3: ettor 1 (50,0 %), kryss 0 (0,0 %), tvåor 1 (50,0 %), grundrad 1\n"
                "Match 4: ettor 1 (50,0 %), kryss 1 (50,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 5: ettor 1 (50,0 %), kryss 1 (50,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 6: ettor 1 (50,0 %), kryss 1 (50,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 7: ettor 0 (0,0 %), kryss 1 (50,0 %), tvåor 1 (50,0 %), grundrad 1\n"
                "Match 8: ettor 0 (0,0 %), kryss 0 (0,0 %), tvåor 2 (100,0 %), grundrad 1\n"
                "Match 9: ettor 1 (50,0 %), kryss 0 (0,0 %), tvåor 1 (50,0 %), grundrad 1\n"
                "Match 10: ettor 2 (100,0 %), kryss 0 (0,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 11: ettor 2 (100,0 %), kryss 0 (0,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 12: ettor 1 (50,0 %), kryss 1 (50,0 %), tvåor 0 (0,0 %), grundrad 1\n"
                "Match 13: ettor 0 (0,0 %), kryss 0 (0,0 %), tvåor 2 (100,0 %), grundrad 1\n"
                "Rader med 6 ettor: 1\n"
                "Rader med 7 ettor: 1\n"
                "Rader med 3 kryss: 2\n"
                "Rader med 3 tvåor: 1\n"
                "Rader med 4 tvåor: 1\n"
                "\n"
                "Senaste rättningen\n"
                "Radfilens datum: 05-14-2004\n"
                "Resultatrad: 1 X 2 1 1 1 X 2 1 1 1 X 2\n"
                "Antal rader som har rättats: 2\n"
                "Insats: 2 kr\n"
                "13 rätt: 1\n"
                "12 rätt: 0\n"
                "11 rätt: 0\n"
                "10 rätt: 0\n"
                "Färre än 10 rätt: 1\n"
                "Högsta antalet rätt du fick: 13\n"
                "Utdelning 13 rätt: 0 kr\n"
                "Utdelning 12 rätt: 0 kr\n"
                "Utdelning 11 rätt: 0 kr\n"
                "Utdelning 10 rätt: 0 kr\n"
                "Vinst: 0 kr\n"
                "Netto: -2 kr\n");

    // Unfinished matches change the wording to the best count right now, 11, and add the reachable
    // one, 11 + 2 = 13. The prizes are listed from öre, 25000 as 250 kr, but one sentence replaces
    // the win and the net, even though two rows are already at a prize level.
    QTest::newRow("no run, a round with unfinished matches")
        << std::optional<RowFigures>()
        << std::optional(
               correctionFigures(correctionOf(QStringLiteral("12-24-2026"), "1X2E1X21EX211", {11, 10, 3})))
        << Prizes {{0, 0, 25000, 4000}}
        << QStringLiteral("Skapade rader\n"
                          "Inga rader har skapats ännu.\n"
                          "\n"
                          "Senaste rättningen\n"
                          "Radfilens datum: 12-24-2026\n"
                          "Resultatrad: 1 X 2 E 1 X 2 1 E X 2 1 1\n"
                          "Antal rader som har rättats: 3\n"
                          "Insats: 3 kr\n"
                          "13 rätt: 0\n"
                          "12 rätt: 0\n"
                          "11 rätt: 1\n"
                          "10 rätt: 1\n"
                          "Färre än 10 rätt: 1\n"
                          "Mest rätt just nu: 11\n"
                          "Antal rätt du kan få som max: 13\n"
                          "Antal matcher som ej är klara: 2\n"
                          "Utdelning 13 rätt: 0 kr\n"
                          "Utdelning 12 rätt: 0 kr\n"
                          "Utdelning 11 rätt: 250 kr\n"
                          "Utdelning 10 rätt: 40 kr\n"
                          "Vinsten räknas när alla matcher är klara.\n");

    // One row with 12 right and two with 10 win 350050 + 2 * 4000 = 358050 öre, or 3 580,50 kr,
    // and the stake of 4 kr leaves 3 576,50. Öre are written only when there are some. Thousands
    // are parted by a no-break space; the escape takes exactly four hex digits, so the zeros after
    // it are digits of the amount.
    QTest::newRow("a finished round with prizes")
        << std::optional<RowFigures>()
        << std::optional(correctionFigures(
               correctionOf(QStringLiteral("12-24-2026"), "1X211X21XX211", {12, 10, 10, 3})))
        << Prizes {{100000000, 350050, 25000, 4000}}
        << QStringLiteral("Skapade rader\n"
                          "Inga rader har skapats ännu.\n"
                          "\n"
                          "Senaste rättningen\n"
                          "Radfilens datum: 12-24-2026\n"
                          "Resultatrad: 1 X 2 1 1 X 2 1 X X 2 1 1\n"
                          "Antal rader som har rättats: 4\n"
                          "Insats: 4 kr\n"
                          "13 rätt: 0\n"
                          "12 rätt: 1\n"
                          "11 rätt: 0\n"
                          "10 rätt: 2\n"
                          "Färre än 10 rätt: 1\n"
                          "Högsta antalet rätt du fick: 12\n"
                          "Utdelning 13 rätt: 1\u00A0000\u00A0000 kr\n"
                          "Utdelning 12 rätt: 3\u00A0500,50 kr\n"
                          "Utdelning 11 rätt: 250 kr\n"
                          "Utdelning 10 rätt: 40 kr\n"
                          "Vinst: 3\u00A0580,50 kr\n"
                          "Netto: 3\u00A0576,50 kr\n");

    // The second list of Prizes flags the levels whose prize is not an amount in kronor, in the
    // same order as the amounts, from 13 right down. The flag for 12 right replaces that amount
    // with words, and one flagged level is enough to withhold both win and net.
    QTest::newRow("a finished round, a prize not kronor")
        << std::optional<RowFigures>()
        << std::optional(correctionFigures(
               correctionOf(QStringLiteral("12-24-2026"), "1X211X21XX211", {12, 10, 10, 3})))
        << Prizes {{100000000, 0, 25000, 4000}, {false, true, false, false}}
        << QStringLiteral("Skapade rader\n"
                          "Inga rader har skapats ännu.\n"
                          "\n"
                          "Senaste rättningen\n"
                          "Radfilens datum: 12-24-2026\n"
                          "Resultatrad: 1 X 2 1 1 X 2 1 X X 2 1 1\n"
                          "Antal rader som har rättats: 4\n"
                          "Insats: 4 kr\n"
                          "13 rätt: 0\n"
                          "12 rätt: 1\n"
                          "11 rätt: 0\n"
                          "10 rätt: 2\n"
                          "Färre än 10 rätt: 1\n"
                          "Högsta antalet rätt du fick: 12\n"
                          "Utdelning 13 rätt: 1\u00A0000\u00A0000 kr\n"
                          "Utdelning 12 rätt: inte i kronor\n"
                          "Utdelning 11 rätt: 250 kr\n"
                          "Utdelning 10 rätt: 40 kr\n"
                          "Vinsten räknas när varje utdelning är skriven i kronor.\n");

    // A correction of zero rows is still a correction, so it keeps its date, result, row count and
    // stake. The levels, best counts, prizes and win are dropped, and so is the number of
    // unfinished matches, although the result has two.
    QTest::newRow("a round of a file without rows")
        << std::optional<RowFigures>()
        << std::optional(correctionFigures(correctionOf(QStringLiteral("12-24-2026"), "1X2E1X21EX211", {})))
        << Prizes {}
        << QStringLiteral("Skapade rader\n"
                          "Inga rader har skapats ännu.\n"
                          "\n"
                          "Senaste rättningen\n"
                          "Radfilen som rättades hade inga rader.\n"
                          "Radfilens datum: 12-24-2026\n"
                          "Resultatrad: 1 X 2 E 1 X 2 1 E X 2 1 1\n"
                          "Antal rader som har rättats: 0\n"
                          "Insats: 0 kr\n");
}

void TestStatisticsText::copiedText()
{
    QFETCH(std::optional<RowFigures>, rows);
    QFETCH(std::optional<CorrectionFigures>, correction);
    QFETCH(Prizes, prizes);
    QFETCH(QString, text);
    // The comparison is of the whole string, so line order, blank lines and the final newline
    // count as much as the words.
    QCOMPARE(statisticsText(rows, correction, prizes), text);
}

QTEST_GUILESS_MAIN(TestStatisticsText)
#include "test_statistics_text.moc"
