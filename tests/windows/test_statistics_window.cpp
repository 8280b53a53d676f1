// The statistics window as the user meets it: the menu entry that opens it
// and the ways back, what it says before any run or correction, the figures
// of the last run and of the last correction, and the copied text.

#include "list_lines.h"
#include "signs_text.h"
#include "window_fixture.h"

#include "files/base_row_file.h"
#include "files/information_file.h"
#include "files/row_file.h"
#include "statistics/statistics_text.h"
#include "ui/bar_chart.h"
#include "ui/match_signs_chart.h"
#include "ui/spread_chart.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/statistics_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

#include <span>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Checks the statistics window against state built up through the other windows: rows created in
// the main window, or a saved day corrected in the correction window. Most tests set up that
// state, open the statistics and read the labels and charts by name. The tests of moving in and
// out instead take a snapshot of the window below as a list of strings, open and close the
// statistics over it, and compare the snapshot with a new one. A run and a correction are
// independent here, so either half of the window can have figures while the other shows its note.
const QDate kSaveDay(2004, 5, 14);

// The whole copied text when there is neither a run nor a correction, with the blank line between
// the halves and the line end after the last sentence.
const QString kNothingYet = "Skapade rader\n"
                            "Inga rader har skapats ännu.\n"
                            "\n"
                            "Senaste rättningen\n"
                            "Ingen rättning har gjorts ännu.\n";

}  // namespace

// Holds no state of its own between tests; the helpers read the running program afresh at each
// call.
class TestStatisticsWindow : public WindowFixture {
    Q_OBJECT

    StatisticsWindow& window() { return nav->statisticsWindowForTesting(); }
    // Uses what control finds without a check, so name must be that of an existing label. A hidden
    // label gives its text as well, so this says nothing about what is on view.
    QString text(const QString& name) { return control<QLabel>(name)->text(); }

    // Saves the grundrad and the rows for kSaved, then corrects them in the
    // correction window against the result ("1X2E...") and goes back, or
    // stays there.
    [[nodiscard]] bool correctSavedRows(const QStringList& rows, const QString& result, bool goBack = true)
    {
        STEP_VERIFY(correctSavedDay(kSaved, kGrundrad, rows, result));
        // Without this click the correction window stays the current one, which
        // overTheCorrectionWindow needs.
        if (goBack)
            STEP_VERIFY(click(correction::kBackButton));
        return true;
    }

    // What the main window shows, control by control.
    QStringList mainWindowState()
    {
        // The state is kept as plain strings, so the earlier snapshot cannot change along with the
        // controls, and a failed comparison can show the line that differs.
        StartForm* f = form();
        QStringList state;
        for (int k = 0; k < kMatchCount; ++k)
            state << QStringLiteral("match %1: %2 %3%4")
                         .arg(k + 1)
                         .arg(f->signSelectors[k]->value())
                         .arg(f->signLabels[k]->text(), f->lockBoxes[k]->isChecked() ? " locked" : "");
        for (int i = 0; i < CountLimits::kSettingCount; ++i)
            state << QStringLiteral("count %1: %2 %3")
                         .arg(i)
                         .arg(f->countSelectors[i]->value())
                         .arg(f->countLabels[i]->text());
        state << "row count: " + f->countEdit->text() << "antalrader: " + f->rowCountLabel->text();
        // Of these controls only the visibility is noted, which catches a button or list that is
        // shown or hidden by the visit to the statistics.
        for (const QString& name : {start::kCreateRowsButton, start::kSaveRowsButton, start::kRowList,
                 start::kEttorMinSelector, start::lockBox(1)})
            state << name + (shown(name) ? " shown" : " hidden");
        // The rows on view come last, so two snapshots are equal only if the created rows are the
        // same and in the same order.
        return state + listLines();
    }

    // What the correction window shows, control by control.
    QStringList correctionWindowState()
    {
        // Reads the form at each call, like mainWindowState, so that the snapshot after the visit
        // comes from the controls then in use.
        CorrectionForm* f = nav->correctionWindow().controls();
        QStringList state {"indatum: " + f->dateEdit->text()};
        for (int i = 0; i < kMatchCount; ++i)
            state << QStringLiteral("match %1: %2 %3 %4 %5")
                         .arg(i + 1)
                         .arg(f->baseLabels[i]->text())
                         .arg(f->resultSelectors[i]->value())
                         .arg(f->resultLabels[i]->text(), f->resultLabels[i]->accessibleDescription());
        // Each of these labels is noted by its accessible name, with a mark if it is hidden, so a
        // change in what a screen reader is told also counts as a difference.
        for (QLabel* label : {f->rowCountLabel, f->baseCorrectLabel, f->unfinishedLabel, f->bestLabel,
                 f->reachableLabel, f->bestRowLabel})
            state << label->accessibleName() + (label->isHidden() ? " hidden" : "");
        for (int i = 0; i < f->correctedList->model()->rowCount(); ++i)
            state << shownLine(f->correctedList, i);
        return state;
    }

    // The names of the controls among `names` that are shown.
    QStringList shownOf(const QStringList& names)
    {
        // The result keeps the order of names, so an expected list must be written in that same
        // order to compare equal.
        QStringList out;
        for (const QString& name : names) {
            if (shown(name))
                out << name;
        }
        return out;
    }

private slots:
    // Runs before each data row as well. The first row of emptyStates depends on a start with
    // neither a run nor a correction behind it.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void emptyStates_data();
    void emptyStates();
    void movesInAndOut_data();
    void movesInAndOut();
    void overTheCorrectionWindow();
    void endFromTheWindowOver();
    void figuresOfTheLastRun();
    void figuresOfTheLastCorrection_data();
    void figuresOfTheLastCorrection();
    void copiedText();
    void aDialogWithKeysAndHelp();
    void firstFocus_data();
    void firstFocus();
};

void TestStatisticsWindow::emptyStates_data()
{
    QTest::addColumn<QString>("count");  // rows to create first, or none
    QTest::addColumn<bool>("corrected");  // a row file without rows corrected first
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notes");  // the texts of the shown notes

    QTest::newRow("nothing yet") << QString() << false
                                 << QStringList {statistics::kNoRunNote, statistics::kNoCorrectionNote}
                                 << QStringList {
                                        "Inga rader har skapats ännu.", "Ingen rättning har gjorts ännu."};
    // A run with 0 rows is not the same as no run: the count is shown as 0, with a note of its own
    // in place of the charts.
    QTest::newRow("a run that made no rows")
        << "0" << false
        << QStringList {statistics::kRowCountFigure, statistics::kNoRowsNote, statistics::kNoCorrectionNote}
        << QStringList {"0", "Den senaste körningen skapade inga rader.", "Ingen rättning har gjorts ännu."};
    // Likewise a correction of 0 rows has a count to show, but neither a prize chart nor a figure
    // for most right.
    QTest::newRow("a row file without rows")
        << QString() << true
        << QStringList {statistics::kNoRunNote, statistics::kCorrectedCountFigure,
               statistics::kNoCorrectedRowsNote}
        << QStringList {"Inga rader har skapats ännu.", "0", "Radfilen som rättades hade inga rader."};
}

void TestStatisticsWindow::emptyStates()
{
    QFETCH(QString, count);
    QFETCH(bool, corrected);
    // This local list hides the function shown for the rest of the body, so visibility has to be
    // asked through shownOf.
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notes);
    // An empty count means no run at all, while "0" makes a run that creates nothing.
    if (!count.isEmpty())
        QVERIFY(createRows(count));
    if (corrected)
        QVERIFY(correctSavedRows({}, kGrundrad));
    QVERIFY(openStatistics());

    // All the controls that may be on view in the empty states or with figures. One that is
    // missing from the expected list must be hidden, which is how the charts are checked here.
    const QStringList names = {statistics::kNoRunNote, statistics::kRowCountFigure, statistics::kNoRowsNote,
        statistics::kMatchChart, statistics::kSpreadChart, statistics::kNoCorrectionNote,
        statistics::kCorrectedCountFigure, statistics::kNoCorrectedRowsNote, statistics::kPrizeChart,
        statistics::kMostRightFigure};
    QCOMPARE(shownOf(names), shown);
    QStringList texts;
    // Works because the expected lists name labels only; text cannot read a chart.
    for (const QString& name : shown)
        texts << text(name);
    QCOMPARE(texts, notes);
}

void TestStatisticsWindow::movesInAndOut_data()
{
    QTest::addColumn<bool>("byKey");  // Alt+S instead of a click on the entry
    // Two of the values are plain words that movesInAndOut tests for; any other value is taken as
    // the name of a button to click.
    QTest::addColumn<QString>("back");  // the button, "Escape" or "close control"
    QTest::newRow("menu, Tillbaka") << false << statistics::kBackButton;
    QTest::newRow("menu, Escape") << false << "Escape";
    QTest::newRow("Alt+S, Tillbaka") << true << statistics::kBackButton;
    QTest::newRow("Alt+S, Escape") << true << "Escape";
    QTest::newRow("menu, close control") << false << "close control";
}

// The statistics window opens over the main window and leaves it as it was:
// the signs, locks, settings and rows on view, the focus where it was, and
// "Spara raderna till disk" saves those rows.
void TestStatisticsWindow::movesInAndOut()
{
    QFETCH(bool, byKey);
    QFETCH(QString, back);
    // Fixes the day before anything is saved, since the names of the files read at the end are
    // made from it: 05-14-2004.
    start().setClockForTesting([] { return kSaveDay; });
    // The second number is the code of the sign: 0 is 1, 1 is X and 2 is 2. Match 2 becomes X and
    // match 13 becomes 2, which gives the grundrad 1X11111111112.
    QVERIFY(setSign(2, 1));
    QVERIFY(setSign(13, 2));
    QVERIFY(pressGrundradOk());
    // The lower limits 6 + 3 + 4 already fill the 13 matches, so a fourth cross still finds no
    // room. The changed setting shows in the snapshot and in the information file.
    QVERIFY(setSelector(start::kKryssMaxSelector, 4));  // at most four crosses
    QVERIFY(tick(start::lockBox(3)));
    QVERIFY(setCountText("30"));
    QVERIFY(click(start::kCreateRowsButton));
    QCOMPARE(listLines().size(), 30);
    // Taken after the rows are created, so that they are part of what must be unchanged on return.
    const QStringList before = mainWindowState();
    // Kept to show that the same form is still in use afterwards, and not a new one with equal
    // contents.
    const StartForm* mainForm = form();
    // Activation comes from the window system some time after the call, so it is waited for. Until
    // then focusWidget could be null and the line below would remember nothing.
    QTRY_COMPARE(QApplication::activeWindow(), form());
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, static_cast<QWidget*>(form()->saveRowsButton));

    if (byKey)
        QTest::keyClick(form(), Qt::Key_S, Qt::AltModifier);
    else
        form()->statisticsAction->trigger();
    QVERIFY(window().isOpen());
    // The statistics window is held as the one over, while the main window remains the current
    // one. The cast on the next line gives both sides of QCOMPARE the same type.
    QCOMPARE(nav->overForTesting(), &window());
    QCOMPARE(nav->currentForTesting(), static_cast<Window*>(&start()));
    QCOMPARE(form(), mainForm);
    QVERIFY(!form()->isHidden());
    // Above the main window, which takes no input meanwhile.
    QCOMPARE(window().form()->windowModality(), Qt::ApplicationModal);
    // The transient parent ties the dialog to the main window, which lets the window system keep
    // it above.
    QCOMPARE(window().form()->windowHandle()->transientParent(), form()->windowHandle());
    QCOMPARE(text(statistics::kRowCountFigure), QString("30"));
    QCOMPARE(text(statistics::kGrundradFigure), QString("1 X 1 1 1 1 1 1 1 1 1 1 2"));

    if (back == "Escape") {
        QTRY_COMPARE(QApplication::activeWindow(), window().form());
        QTest::keyClick(window().form(), Qt::Key_Escape);
    } else if (back == "close control") {
        // close sends the form a close event, as the close control of the title bar does.
        window().form()->close();
    } else {
        QVERIFY(click(back));
    }
    QVERIFY(!window().isOpen());
    QVERIFY(!nav->overForTesting());
    // Leaving the statistics must not count as ending the program, whichever way back was used.
    QCOMPARE(endCalls, 0);
    QCOMPARE(form(), mainForm);
    QCOMPARE(mainWindowState(), before);
    // The focus can return only once the main window is active again, so this is waited for first.
    QTRY_COMPARE(QApplication::activeWindow(), form());
    QTRY_COMPARE(QApplication::focusWidget(), focus);

    // The rows on view are saved, byte for byte.
    const RowArrays& arrays = start().rowArrays();
    // Drops earlier messages, so that the three counted below come from this save alone.
    messages.clear();
    QVERIFY(click(start::kSaveRowsButton));
    QCOMPARE(messages.size(), 3);
    QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(signsOf("1X11111111112")));
    // Only the first 30 entries of the array are taken, as many as the run was asked for.
    QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(std::span(arrays.rader).first(30)));
    // The lower limits for ones, crosses and twos, then the upper ones. The fifth is the 4 set
    // above for crosses, where the default is 3.
    CountLimits limits {6, 3, 4, 6, 4, 4};
    QCOMPARE(fileBytes("i05-14-2004.txt"),
        informationFileBytes("05-14-2004", arrays.grundrad, std::span(arrays.rader).first(30), limits));
    QStringList saved;
    for (int i = 0; i < 30; ++i)
        saved << arrays.rader[i];
    // Ties the list on view to the same array the files were compared with, so that screen and
    // disk agree row by row.
    QCOMPARE(listLines(), saved);
}

// Alt+S in the correction window shows the correction just made over it;
// back, the correction window is as it was and corrects again.
void TestStatisticsWindow::overTheCorrectionWindow()
{
    // Passing false leaves the correction window open, so that Alt+S is pressed there and not in
    // the main window.
    QVERIFY(correctSavedRows(kSavedRows, "1X2111X2112XE", false));
    CorrectionWindow& correction = nav->correctionWindow();
    const ui::Form* correctionForm = correction.form();
    const QStringList before = correctionWindowState();

    QTRY_COMPARE(QApplication::activeWindow(), correction.form());
    QTest::keyClick(correction.form(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(nav->overForTesting(), &window());
    QCOMPARE(nav->currentForTesting(), static_cast<Window*>(&correction));
    QCOMPARE(correction.form(), correctionForm);
    QCOMPARE(text(statistics::kDateFigure), kSaved);
    QCOMPARE(text(statistics::kResultFigure), QString("1 X 2 1 1 1 X 2 1 1 2 X E"));
    // The row that equals the grundrad has 12 right so far, as match 13 is marked E and cannot
    // count yet.
    QCOMPARE(text(statistics::kMostRightFigure), QString("12"));
    // The rows corrected were saved to files and not created by a run, so the upper half still has
    // nothing to show.
    QVERIFY(shown(statistics::kNoRunNote));

    QTRY_COMPARE(QApplication::activeWindow(), window().form());
    QTest::keyClick(window().form(), Qt::Key_Escape);
    QVERIFY(!window().isOpen());
    QCOMPARE(correction.form(), correctionForm);
    QCOMPARE(correctionWindowState(), before);

    // Cleared so that the single message counted below belongs to the second correction.
    messages.clear();
    QVERIFY(click(correction::kCorrectButton));
    QCOMPARE(messages.size(), 1);
    // The same inputs give the same correction, which shows that the date, the result and the list
    // all survived the visit.
    QCOMPARE(correctionWindowState(), before);
}

// Only one such window at a time, and Ctrl+Q from it ends the program.
void TestStatisticsWindow::endFromTheWindowOver()
{
    QVERIFY(openStatistics());
    Window* over = nav->overForTesting();
    // A second request while the window is open must leave the same one in place; the pointer
    // taken above is compared to show it.
    nav->showStatistics();
    QCOMPARE(nav->overForTesting(), over);
    QTRY_COMPARE(QApplication::activeWindow(), window().form());
    QTest::keyClick(window().form(), Qt::Key_Q, Qt::ControlModifier);
    // The end is asked for once, although two windows are open and both are closed by it.
    QCOMPARE(endCalls, 1);
    QVERIFY(!window().isOpen());
    QVERIFY(!start().isOpen());
    QVERIFY(!nav->overForTesting() && !nav->currentForTesting());
}

// The figures are those of the run, even after the grundrad changed and was
// confirmed again without a new run.
void TestStatisticsWindow::figuresOfTheLastRun()
{
    QVERIFY(createRows("28", {3, 7}));
    // Match 1 is now X in the main window. The figures below still show thirteen ones, the
    // grundrad the run was made with.
    QVERIFY(setSign(1, 1));
    QVERIFY(pressGrundradOk());
    QVERIFY(openStatistics());

    QStringList values;
    // Figure names count from 1, hence the inclusive upper bound.
    for (int i = 1; i <= kRunFigureCount; ++i)
        values << control<QLabel>(statistics::runFigure(i))->text();
    QCOMPARE(values, (QStringList {"28", "1 1 1 1 1 1 1 1 1 1 1 1 1", "6", "3", "4", "6", "3", "4", "3, 7"}));
    QCOMPARE(control<QLabel>(statistics::kLockedFigure)->accessibleName(), QString("Låsta matcher: 3, 7"));

    auto matches = control<ui::MatchSignsChart>(statistics::kMatchChart);
    QVERIFY(matches && !matches->isHidden());
    for (int i = 0; i < kMatchCount; ++i) {
        const ui::MatchSignsLine& line = matches->linesForTesting()[i];
        // Each row has one sign in each match, so the counts of 1, X and 2 add up to the 28 rows.
        QCOMPARE(line.rows[0] + line.rows[1] + line.rows[2], 28);
        QCOMPARE(line.baseCode, 0);
        // The lines count from 0, so the locked matches 3 and 7 are at 2 and 6.
        QCOMPARE(line.locked, i == 2 || i == 6);
    }
    // In a locked match each row takes the sign of the grundrad, here 1: 28 of 28 is 100,0 %, and
    // the other two signs get none.
    QCOMPARE(matches->linesForTesting()[2].texts,
        (std::array<QString, 3> {"28 (100,0 %)", "0 (0,0 %)", "0 (0,0 %)"}));
    // The line ends on both sides make this match a whole line of the description, not part of
    // one.
    QVERIFY(matches->accessibleDescription().contains(
        "\nMatch 3: ettor 28 (100,0 %), kryss 0 (0,0 %), tvåor 0 (0,0 %), grundrad 1, låst\n"));

    // The default limits allow exactly six ones, three crosses and four twos.
    auto spread = control<ui::SpreadChart>(statistics::kSpreadChart);
    // The first index is the sign, the second how many of it a row has: 28 rows have 6 ones.
    QCOMPARE(spread->spreadForTesting()[0][6], 28);
    QCOMPARE(spread->accessibleDescription(),
        QString("Rader med 6 ettor: 28\nRader med 3 kryss: 28\nRader med 4 tvåor: 28"));
}

void TestStatisticsWindow::figuresOfTheLastCorrection_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("correction");  // rattning_1 .. rattning_4
    QTest::addColumn<QStringList>("best");  // captions and values of the shown best figures
    QTest::addColumn<QList<int>>("levels");  // 13, 12, 11, 10 right, fewer

    QTest::newRow("a finished round")
        << kGrundrad << QStringList {kSaved, "1 X 2 1 1 1 X 2 1 1 2 X 1", "4", "4 kr"}
        << QStringList {"Högsta antalet rätt du fick", "13"} << QList<int> {1, 1, 0, 1, 1};
    // With match 13 open, the row with 13 right drops to 12, while the row with 12 keeps its count
    // because match 13 was its miss. That gives 0 and 2 in place of 1 and 1. The best row can
    // still reach 13.
    QTest::newRow("match 13 unfinished")
        << "1X2111X2112XE" << QStringList {kSaved, "1 X 2 1 1 1 X 2 1 1 2 X E", "4", "4 kr"}
        << QStringList {"Mest rätt just nu", "12", "Antal rätt du kan få som max", "13",
               "Antal matcher som ej är klara", "1"}
        << QList<int> {0, 2, 0, 1, 1};
}

void TestStatisticsWindow::figuresOfTheLastCorrection()
{
    QFETCH(QString, result);
    QFETCH(QStringList, correction);
    QFETCH(QStringList, best);
    QFETCH(QList<int>, levels);
    QVERIFY(correctSavedRows(kSavedRows, result));
    QVERIFY(openStatistics());

    QStringList values;
    for (int i = 1; i <= kCorrectionFigureCount; ++i)
        values << text(statistics::correctionFigure(i));
    QCOMPARE(values, correction);
    QStringList shownBest;
    // Captions and values are gathered from the shown figures alone, so a finished round gives one
    // pair and an unfinished one three. A leftover figure would lengthen the list.
    for (int i = 1; i <= kMostBestFigures; ++i) {
        const QString name = statistics::bestFigure(i);
        if (shown(name))
            shownBest << text(statistics::captionOf(name)) << text(name);
    }
    QCOMPARE(shownBest, best);

    auto prizes = control<ui::BarChart>(statistics::kPrizeChart);
    QList<int> shownLevels;
    // The bars run from 13 right down to fewer than 10, and their values add up to the 4 corrected
    // rows.
    for (const ui::Bar& bar : prizes->barsForTesting())
        shownLevels << bar.value;
    QCOMPARE(shownLevels, levels);
    QCOMPARE(prizes->barsForTesting().last().name, QString("Färre än 10 rätt"));
    QVERIFY(prizes->accessibleDescription().startsWith(
        QStringLiteral("13 rätt: %1\n12 rätt: %2\n").arg(levels[0]).arg(levels[1])));
}

void TestStatisticsWindow::copiedText()
{
    QVERIFY(openStatistics());
    // Empty on opening, so that the sentence read after the click is known to come from that
    // click.
    QCOMPARE(text(statistics::kCopiedNote), QString());
    QCOMPARE(control(statistics::kCopyButton)->accessibleDescription(), QString());
    QVERIFY(click(statistics::kCopyButton));
    QCOMPARE(QGuiApplication::clipboard()->text(), kNothingYet);
    QCOMPARE(text(statistics::kCopiedNote), QString("Statistiken finns nu som text i urklipp."));
    // Said on the button pressed, which has the focus, as soon as it is there.
    QCOMPARE(control(statistics::kCopyButton)->accessibleDescription(),
        QString("Statistiken finns nu som text i urklipp."));

    QVERIFY(click(statistics::kBackButton));
    QVERIFY(correctSavedRows(kSavedRows, "1X2111X2112XE"));
    QVERIFY(openStatistics());
    // The window has been closed and opened again, and the note about the earlier copy must be
    // gone, as the figures have changed since.
    QCOMPARE(text(statistics::kCopiedNote), QString());
    QVERIFY(click(statistics::kCopyButton));
    // No prize has been typed, so each level is written as 0 kr. With match 13 unfinished, one
    // sentence takes the place of the winnings and the net.
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QString("Skapade rader\n"
                "Inga rader har skapats ännu.\n"
                "\n"
                "Senaste rättningen\n"
                "Radfilens datum: 03-01-2024\n"
                "Resultatrad: 1 X 2 1 1 1 X 2 1 1 2 X E\n"
                "Antal rader som har rättats: 4\n"
                "Insats: 4 kr\n"
                "13 rätt: 0\n"
                "12 rätt: 2\n"
                "11 rätt: 0\n"
                "10 rätt: 1\n"
                "Färre än 10 rätt: 1\n"
                "Mest rätt just nu: 12\n"
                "Antal rätt du kan få som max: 13\n"
                "Antal matcher som ej är klara: 1\n"
                "Utdelning 13 rätt: 0 kr\n"
                "Utdelning 12 rätt: 0 kr\n"
                "Utdelning 11 rätt: 0 kr\n"
                "Utdelning 10 rätt: 0 kr\n"
                "Vinsten räknas när alla matcher är klara.\n"));
}

// Over the window it came from, a screen reader is told a modal dialog. Alt
// and a letter press each button, no letter taken twice, and every control
// says in one sentence what it is for.
void TestStatisticsWindow::aDialogWithKeysAndHelp()
{
    QVERIFY(correctSavedRows(kSavedRows, "1X2111X2112X1"));
    QVERIFY(openStatistics());
    QCOMPARE(control<QPushButton>(statistics::kCopyButton)->text(), "&Kopiera som text");
    QCOMPARE(control<QPushButton>(statistics::kBackButton)->text(), "&Tillbaka");
    QStringList letters;
    for (const QPushButton* button : window().form()->findChildren<QPushButton*>()) {
        // In Qt the character after & is the Alt key of the button. A button without one is passed
        // over instead of adding an empty letter.
        const qsizetype amp = button->text().indexOf(u'&');
        if (amp >= 0)
            letters << button->text().mid(amp + 1, 1).toLower();
    }
    // Sorted because the order in which findChildren returns the buttons is not what is tested.
    letters.sort();
    QCOMPARE(letters, (QStringList {"k", "t"}));

    const QList<QWidget*> controls {control(statistics::kCopyButton), control(statistics::kBackButton),
        control(statistics::prizeBox(13)), control(statistics::prizeBox(12)),
        control(statistics::prizeBox(11)), control(statistics::prizeBox(10)),
        control(statistics::kMatchChart), control(statistics::kSpreadChart),
        control(statistics::kPrizeChart)};
    for (const QWidget* w : controls) {
        const QString tip = w->toolTip();
        // One sentence means a full stop at the end and none followed by a space before it. The
        // test for the last character comes first, so an empty tip fails there and chopped is not
        // called on it.
        QVERIFY2(
            tip.endsWith(u'.') && !tip.chopped(1).contains(QLatin1String(". ")), qPrintable(w->objectName()));
    }
    QVERIFY(control(statistics::prizeBox(12))->toolTip().contains("12 rätt"));
    QCOMPARE(control(statistics::kPrizeChart)->toolTip(),
        "Hur många av de rättade raderna som fick 13, 12, 11 och 10 rätt, och hur många färre.");

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(window().form());
    // The interface can be null, so it is checked before its role and state are read.
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Dialog);
    QVERIFY(spoken->state().modal);
    // The main window stays an ordinary window to a screen reader, so the dialog role belongs to
    // the statistics alone.
    QCOMPARE(QAccessible::queryAccessibleInterface(start().form())->role(), QAccessible::Client);
}

void TestStatisticsWindow::firstFocus_data()
{
    QTest::addColumn<QString>("result");  // empty: no correction yet
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing corrected") << QString() << statistics::kCopyButton;
    QTest::newRow("a match unfinished") << "1X2111X2112XE" << statistics::kCopyButton;
    // Only a finished round can have its winnings counted, so only then does the focus start in
    // the box for 13 right.
    QTest::newRow("every match finished: the prizes next") << "1X2111X2112X1" << statistics::prizeBox(13);
}

void TestStatisticsWindow::firstFocus()
{
    QFETCH(QString, result);
    QFETCH(QString, focus);
    // The empty result stands for no correction, so the window is opened straight after the start.
    if (!result.isEmpty())
        QVERIFY(correctSavedRows(kSavedRows, result));
    QVERIFY(openStatistics());
    // Focus is given once the window is active, which may be after openStatistics returns, so the
    // comparison is tried again until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), control(focus));
}

// Defines main, so this file must be built as a program of its own, apart from other tests that do
// the same.
QTEST_MAIN(TestStatisticsWindow)
#include "test_statistics_window.moc"
