// The prize boxes of the statistics window: what a row pays at 13, 12, 11
// and 10 right, typed in, and the winnings and the net the window shows once
// every match of the corrected round is finished.

#include "signs_text.h"
#include "window_fixture.h"

#include "core/kronor_text.h"
#include "files/base_row_file.h"
#include "files/row_file.h"
#include "statistics/winnings.h"
#include "ui/input_mark.h"
#include "windows/correction_window.h"
#include "windows/statistics_form.h"
#include "windows/statistics_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

using namespace brolvax;
using namespace brolvax::test;

// Drives the prize boxes by key events and checks the sums the window makes of them. Each test
// corrects the same four saved rows against a result, opens the statistics and types amounts,
// where level 0 is 13 right and level 3 is 10 right. The winnings are the sum of prize times rows
// at each level, and the net is that sum less the stake of 4 kr. The correction comes first, as
// the winnings are counted from it.
class TestStatisticsPrizes : public WindowFixture {
    Q_OBJECT

    StatisticsForm* statistics() { return nav->statisticsWindowForTesting().controls(); }

    // Callers wrap this in QVERIFY; with the value dropped, a test would go on without a
    // correction to count from.
    [[nodiscard]] bool correctSavedRows(const QString& result)
    {
        STEP_VERIFY(correctSavedDay(kSaved, kGrundrad, kSavedRows, result));
        STEP_VERIFY(click(correction::kBackButton));
        return true;
    }

    // Sends keys instead of calling setText, which does not emit textEdited. The cursor is left
    // after the last character, so a test can go on typing there.
    void typePrize(int level, const QString& text)
    {
        QLineEdit* box = statistics()->prizeBoxes[level];
        box->setFocus();
        box->selectAll();
        // This is what empties the box when text is empty, as keyClicks then sends no key at all.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

private slots:
    // QtTest calls init and cleanup around each data row too, so each row of winnings_data gets a
    // program start of its own.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    // QtTest finds the table of winnings by the _data suffix, so the two names must change
    // together.
    void winnings_data();
    void winnings();
    void putRightCountsAgain();
    void prizesStayAndAreCopied();
};

void TestStatisticsPrizes::winnings_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("prizes");  // as typed, 13 right first
    QTest::addColumn<QString>("vinst");  // empty: not counted yet
    QTest::addColumn<QString>("netto");
    QTest::addColumn<QList<int>>("refused");  // the levels whose box is marked
    // 13, 12, 10 and 3 right: one row at 13, one at 12, one at 10.
    QTest::newRow("nothing typed: the stake lost") << kGrundrad << QStringList {"", "", "", ""} << "0 kr"
                                                   << "-4 kr" << QList<int> {};
    // 1 000 000 + 3 500 + 40 = 1 003 540 kr, less the 4 kr stake. The 250 pays nothing, as no row
    // has 11 right.
    QTest::newRow("each level its prize")
        << kGrundrad << QStringList {"1000000", "3500", "250", "40"} << "1\u00A0003\u00A0540 kr"
        << "1\u00A0003\u00A0536 kr" << QList<int> {};
    QTest::newRow("öre with a decimal comma")
        << kGrundrad << QStringList {"", "350,50", "", ""} << "350,50 kr"
        << "346,50 kr" << QList<int> {};
    QTest::newRow("öre with a decimal point") << kGrundrad << QStringList {"", "", "", "350.5"} << "350,50 kr"
                                              << "346,50 kr" << QList<int> {};
    // 0,25 + 0,25 = 0,50, and 0,50 - 4 = -3,50: the net keeps its öre below zero too.
    QTest::newRow("öre on two levels") << kGrundrad << QStringList {"", "0,25", "", "0,25"} << "0,50 kr"
                                       << "-3,50 kr" << QList<int> {};
    // A point before three digits groups them, so 3.500 is 3 500 kr, while 350.5 above has a
    // decimal point. The sum is 1 500 000 + 3 500, as the 2 000 for 11 right meets no row.
    QTest::newRow("digit groups") << kGrundrad
                                  << QStringList {"1 500 000", "3.500", QString::fromUtf8("2\u00a0000"), ""}
                                  << "1\u00A0503\u00A0500 kr"
                                  << "1\u00A0503\u00A0496 kr" << QList<int> {};
    QTest::newRow("kr at the end") << kGrundrad << QStringList {"1 500 000 kr", "", "", "40kr"}
                                   << "1\u00A0500\u00A0040 kr"
                                   << "1\u00A0500\u00A0036 kr" << QList<int> {};
    // One refused box holds back the whole sum: the 7 for 10 right is valid and unmarked, yet no
    // winnings are shown.
    QTest::newRow("a letter is refused")
        << kGrundrad << QStringList {"12a", "", "", "7"} << QString() << QString() << QList<int> {0};
    QTest::newRow("a minus is refused")
        << kGrundrad << QStringList {"", "-5", "", ""} << QString() << QString() << QList<int> {1};
    QTest::newRow("an exponent is refused")
        << kGrundrad << QStringList {"1e9", "", "", ""} << QString() << QString() << QList<int> {0};
    QTest::newRow("commas grouping are refused")
        << kGrundrad << QStringList {"1,255,000", "", "", ""} << QString() << QString() << QList<int> {0};
    QTest::newRow("three decimals are refused") << kGrundrad << QStringList {"", "", "350,505", "1,5,5"}
                                                << QString() << QString() << QList<int> {2, 3};
    QTest::newRow("more than the most is refused")
        << kGrundrad << QStringList {"1 000 000 000", "", "", ""} << QString() << QString() << QList<int> {0};
    QTest::newRow("a match unfinished") << "1X2111X2112XE" << QStringList {"1000", "100", "10", "1"}
                                        << QString() << QString() << QList<int> {};
    // The bad box is marked even while a match is unfinished, though the note then speaks of the
    // match.
    QTest::newRow("a match unfinished and a box refused")
        << "1X2111X2112XE" << QStringList {"1000", "x", "10", "1"} << QString() << QString()
        << QList<int> {1};
}

void TestStatisticsPrizes::winnings()
{
    QFETCH(QString, result);
    QFETCH(QStringList, prizes);
    QFETCH(QString, vinst);
    QFETCH(QString, netto);
    QFETCH(QList<int>, refused);
    QVERIFY(correctSavedRows(result));
    QVERIFY(openStatistics());
    StatisticsForm* c = statistics();
    // The last level, fewer than 10 right, has no box, hence the minus one. Each list of prizes
    // must hold a text for each of the other levels.
    for (int level = 0; level < kPrizeLevelCount - 1; ++level) {
        QVERIFY(!c->prizeBoxes[level]->isHidden());
        QCOMPARE(c->prizeBoxes[level]->accessibleName(), prizeName(level));
        typePrize(level, prizes[level]);
    }
    // Checked in a second loop, once all boxes are filled, so that typing in a later box is shown
    // to leave the earlier ones alone.
    for (int level = 0; level < kPrizeLevelCount - 1; ++level) {
        // What was typed stays as it was, kronor or not.
        QCOMPARE(c->prizeBoxes[level]->text(), prizes[level]);
        QCOMPARE(ui::isMarkedWrong(c->prizeBoxes[level]), refused.contains(level));
        QCOMPARE(
            c->prizeBoxes[level]->accessibleDescription(), refused.contains(level) ? kKronorHint : QString());
    }
    QCOMPARE(!c->prizeHint->isHidden(), !refused.isEmpty());
    QCOMPARE(c->prizeHint->text(), "Skriv utdelningen i kronor, till exempel 1 500 000 eller 350,50");
    const bool counted = !vinst.isEmpty();
    QCOMPARE(!c->vinstFigure.value->isHidden(), counted);
    QCOMPARE(!c->nettoFigure.value->isHidden(), counted);
    // The note takes the place of the figures: either both figures are shown or the note is, never
    // both kinds.
    QCOMPARE(!c->winningsNote->isHidden(), !counted);
    if (counted) {
        QCOMPARE(c->vinstFigure.value->text(), vinst);
        QCOMPARE(c->nettoFigure.value->text(), netto);
    } else {
        // The unfinished match is looked at first, so it wins over a refused box when a row has
        // both.
        QCOMPARE(c->winningsNote->text(),
            result.contains(u'E') ? kWinningsWhileUnfinished : kWinningsWhilePrizeNotKronor);
    }
}

void TestStatisticsPrizes::putRightCountsAgain()
{
    QVERIFY(correctSavedRows(kGrundrad));
    QVERIFY(openStatistics());
    StatisticsForm* c = statistics();
    // The last character is the letter O, not a zero.
    typePrize(1, "350,5O");
    QVERIFY(ui::isMarkedWrong(c->prizeBoxes[1]));
    QVERIFY(c->vinstFigure.value->isHidden());
    // Without the O the box holds 350,5, and the zero makes it 350,50. One row has 12 right, so
    // the winnings are that same amount.
    QTest::keyClick(c->prizeBoxes[1], Qt::Key_Backspace);
    QTest::keyClick(c->prizeBoxes[1], Qt::Key_0);
    QVERIFY(!ui::isMarkedWrong(c->prizeBoxes[1]));
    QVERIFY(c->prizeHint->isHidden());
    QVERIFY(!c->vinstFigure.value->isHidden());
    QCOMPARE(c->vinstFigure.value->text(), "350,50 kr");
}

void TestStatisticsPrizes::prizesStayAndAreCopied()
{
    QVERIFY(correctSavedRows(kGrundrad));
    QVERIFY(openStatistics());
    typePrize(0, "5 000");
    typePrize(2, "mycket");
    typePrize(3, "30,25");
    QTest::mouseClick(statistics()->backButton, Qt::LeftButton);
    // The controls are asked for again through statistics() after the reopening, so the test does
    // not rest on the old form still being there.
    QVERIFY(openStatistics());
    // The boxes show what was typed, and a box that is not kronor is still marked.
    QCOMPARE(statistics()->prizeBoxes[0]->text(), "5 000");
    QCOMPARE(statistics()->prizeBoxes[1]->text(), QString());
    QCOMPARE(statistics()->prizeBoxes[2]->text(), "mycket");
    QVERIFY(ui::isMarkedWrong(statistics()->prizeBoxes[2]));
    QVERIFY(!statistics()->prizeHint->isHidden());
    QVERIFY(statistics()->vinstFigure.value->isHidden());
    // An emptied box counts as 0 kr, and the sum comes back at once: 5 000 + 30,25 = 5 030,25.
    typePrize(2, "");
    QCOMPARE(statistics()->vinstFigure.value->text(), "5\u00A0030,25 kr");
    QTest::mouseClick(statistics()->copyButton, Qt::LeftButton);
    // Only the end of the text is compared. The net is 5 030,25 - 4 = 5 026,25, and the plain
    // space typed in 5 000 comes out as a no-break space.
    QVERIFY(QGuiApplication::clipboard()->text().endsWith("Högsta antalet rätt du fick: 13\n"
                                                          "Utdelning 13 rätt: 5\u00A0000 kr\n"
                                                          "Utdelning 12 rätt: 0 kr\n"
                                                          "Utdelning 11 rätt: 0 kr\n"
                                                          "Utdelning 10 rätt: 30,25 kr\n"
                                                          "Vinst: 5\u00A0030,25 kr\n"
                                                          "Netto: 5\u00A0026,25 kr\n"));
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestStatisticsPrizes)
#include "test_statistics_prizes.moc"
