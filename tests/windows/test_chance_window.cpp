// The window "Vinstchans" as the user meets it: what it says before any
// rows, the figures of created rows and of corrected ones (the same as the
// library's), the per-cent boxes typed, pasted and set even, and the
// copied text.

#include "row_texts.h"
#include "signs_text.h"
#include "window_fixture.h"

#include "chance/chance_text.h"
#include "correction/correction_run.h"
#include "files/base_row_file.h"
#include "files/row_file.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/correction_window.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

using namespace brolvax;
using namespace brolvax::test;

class TestChanceWindow : public WindowFixture {
    Q_OBJECT

    ChanceWindow& window() { return nav->chanceWindow(); }
    ChanceForm* chance() { return window().controls(); }

    [[nodiscard]] bool openChance()
    {
        form()->chanceAction->trigger();
        STEP_VERIFY(window().isOpen());
        return true;
    }

    [[nodiscard]] bool correctSavedRows(const QString& result, const QString& grundrad = kGrundrad)
    {
        return correctSavedDay(kSaved, grundrad, kSavedRows, result);
    }

    // The text the library makes of the rows and per cent the window shows.
    QString libraryText(const ChanceRows& rows, const Signs& base, const PerCent& perCent,
        std::optional<QString> date = {}, const Signs& result = {})
    {
        const RowSetChances set(rows, base);
        ChanceTextInput input;
        input.rows = &set;
        input.correctedDate = date;
        input.perCent = set.perCentFigures(signChances(perCent));
        input.unfinished = date ? unfinishedCount(result) : 0;
        if (input.unfinished > 0)
            input.duringTheRound = set.duringTheRound(signChances(perCent), result);
        return chanceText(input);
    }

    QString copied()
    {
        QTest::mouseClick(chance()->copyButton, Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }

    void typePerCent(int match, int code, double value)
    {
        QDoubleSpinBox* box = chance()->perCentBoxes[match - 1][code];
        box->setValue(value);
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void nothingYet();
    void tabInReadingOrder();
    void createdRows();
    void tableFitsItsWidestFigures();
    void perCentTypedPastedAndEven();
    void correctedRowsDuringTheRound();
    void correctedRowsOfABaseRowThatIsNoRow();
    void leftWithTextTypedInABox();
};

void TestChanceWindow::nothingYet()
{
    QVERIFY(openChance());
    QCOMPARE(chance()->rowsNote->text(), "Inga rader har skapats och ingen rättning har gjorts ännu.");
    QVERIFY(!chance()->createdChoice->isEnabled());
    QVERIFY(!chance()->correctedChoice->isEnabled());
    QVERIFY(chance()->wrongTable->isHidden());
    QVERIFY(chance()->chances[0]->isHidden());
    QCOMPARE(copied(), chance()->rowsNote->text() + "\n");
    QCOMPARE(chance()->copiedNote->text(), kChanceCopiedNote);
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    QTest::keyClick(chance(), Qt::Key_Escape);
    QVERIFY(!window().isOpen());
    QVERIFY(start().isOpen());
}

// Tab goes from the choice through the table (not into its cells), the
// boxes match by match and the per-cent buttons to the buttons at the foot.
void TestChanceWindow::tabInReadingOrder()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    QCOMPARE(QApplication::focusWidget(), chance()->createdChoice);
    QList<QWidget*> expected {chance()->wrongTable};
    for (const auto& match : chance()->perCentBoxes)
        expected.append(QList<QWidget*>(match.begin(), match.end()));
    expected << chance()->evenButton << chance()->pasteButton << chance()->copyButton << chance()->backButton;
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestChanceWindow::createdRows()
{
    QVERIFY(createRows("28"));
    const std::vector<QString> rader(
        start().rowArrays().rader.begin(), start().rowArrays().rader.begin() + 28);
    QVERIFY(openChance());
    QVERIFY(chance()->createdChoice->isChecked());
    QVERIFY(chance()->createdChoice->isEnabled());
    QVERIFY(!chance()->correctedChoice->isEnabled());
    QVERIFY(chance()->rowsNote->text().startsWith("De skapade raderna: 28 rader"));

    const ChanceRows rows = chanceRowsOfTipsrader(rader);
    const QString expected = libraryText(rows, start().lastRun()->grundrad, evenPerCent());
    QCOMPARE(copied(), expected);
    QVERIFY(expected.contains("\nGrundraden med 7 fel: 219648 utfall; 13 rätt 28; "));

    // The table and the picture say the same figures.
    const RowSetChances set(rows, start().lastRun()->grundrad);
    const WrongMatchLine& seven = (*set.wrongMatches())[7];
    QCOMPARE(chance()->wrongTable->item(7, 1)->text(), "219648");
    QCOMPARE(chance()->wrongTable->item(7, 2)->text(), "28 (0,0 %)");
    QCOMPARE(chance()->wrongTable->item(7, 6)->text(), QString::number(seven.guarantee()));
    QCOMPARE(chance()->wrongTable->item(0, 2)->text(), "0 (0,0 %)");
    QVERIFY(chance()->wrongTable->item(7, 0)->font().bold());
    QVERIFY(!chance()->wrongTable->item(6, 0)->font().bold());
    QVERIFY(chance()->wrongTable->accessibleDescription().contains(wrongMatchLineText(seven)));
    QCOMPARE(chance()->wrongChart->accessibleDescription(), chance()->wrongTable->accessibleDescription());
    QCOMPARE(chance()->chances[0]->text(), chanceValueText(28.0 / kOutcomeCount));
    QVERIFY(!chance()->duringHeading->isVisibleTo(chance()));
}

// With 10000 rows the counts have six digits; the widest a cell can say is
// the most outcomes of a line with "(100,0 %)", in bold on the line of
// seven wrong. Each column takes its widest text and its heading whole.
void TestChanceWindow::tableFitsItsWidestFigures()
{
    QVERIFY(createRows("10000"));
    QVERIFY(openChance());
    QTableWidget* table = chance()->wrongTable;
    QVERIFY(QTest::qWaitForWindowExposed(window().form()));
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QString widestCount = QStringLiteral("366080");
    const QString widestShare = widestCount + QStringLiteral(" (100,0 %)");
    const QStringList widest
        = {"13", widestCount, widestShare, widestShare, widestShare, widestShare, "13", "13"};
    QCOMPARE(table->columnCount(), widest.size());
    for (int column = 0; column < table->columnCount(); ++column) {
        const int width = table->columnWidth(column);
        QVERIFY2(boldMetrics.horizontalAdvance(widest[column]) + margins <= width,
            qPrintable(QStringLiteral("column %1: %2 in %3").arg(column).arg(widest[column]).arg(width)));
        const QString heading = table->horizontalHeaderItem(column)->text();
        QVERIFY2(table->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + margins <= width,
            qPrintable(heading));
        for (int line = 0; line < table->rowCount(); ++line) {
            const QTableWidgetItem* item = table->item(line, column);
            QVERIFY(item);
            QVERIFY2(QFontMetrics(item->font()).horizontalAdvance(item->text()) + margins <= width,
                qPrintable(QStringLiteral("%1 at %2,%3").arg(item->text()).arg(line).arg(column)));
        }
    }
    QCOMPARE(table->item(9, 1)->text(), widestCount);
    // The table ends before the picture beside it.
    QVERIFY(table->geometry().right() < chance()->wrongChart->geometry().left());
}

void TestChanceWindow::perCentTypedPastedAndEven()
{
    QVERIFY(createRows("28"));
    const ChanceRows rows = chanceRowsOfTipsrader(
        std::vector<QString>(start().rowArrays().rader.begin(), start().rowArrays().rader.begin() + 28));
    const Signs base = start().lastRun()->grundrad;
    QVERIFY(openChance());

    typePerCent(1, 0, 60);
    PerCent perCent = evenPerCent();
    perCent[0] = {60, 33.3, 33.3};
    QCOMPARE(window().perCent()[0], perCent[0]);
    QCOMPARE(copied(), libraryText(rows, base, perCent));
    QVERIFY(chance()->copiedNote->text().isEmpty() == false);

    // A match of three 0 keeps its earlier numbers and says so.
    typePerCent(2, 0, 0);
    typePerCent(2, 1, 0);
    QVERIFY(messages.isEmpty());
    typePerCent(2, 2, 0);
    QCOMPARE(messages, QStringList {zeroMatchMessage(2)});
    QCOMPARE(chance()->perCentBoxes[1][2]->value(), 33.3);
    QCOMPARE(window().perCent()[1], (MatchPerCent {0, 0, 33.3}));

    // 39 numbers, a decimal comma, tabs and lines between them.
    QStringList numbers;
    for (int i = 0; i < kMatchCount; ++i)
        numbers << QStringLiteral("45\t30,5\t24,5");
    QGuiApplication::clipboard()->setText(numbers.join("\n"));
    messages.clear();
    QTest::mouseClick(chance()->pasteButton, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    QCOMPARE(chance()->perCentBoxes[12][1]->text(), "30,5");
    for (MatchPerCent& match : perCent)
        match = {45, 30.5, 24.5};
    QCOMPARE(window().perCent(), perCent);
    QCOMPARE(copied(), libraryText(rows, base, perCent));

    // A text that is not 39 numbers changes nothing.
    QGuiApplication::clipboard()->setText("45 30 25");
    QTest::mouseClick(chance()->pasteButton, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("Texten att klistra in har 3 tal"));
    QCOMPARE(window().perCent(), perCent);

    QTest::mouseClick(chance()->evenButton, Qt::LeftButton);
    QCOMPARE(window().perCent(), evenPerCent());
    QCOMPARE(chance()->perCentBoxes[0][0]->text(), "33,3");
    QCOMPARE(copied(), libraryText(rows, base, evenPerCent()));

    // The per cent stay with the window to its next opening.
    typePerCent(13, 2, 80);
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    QVERIFY(openChance());
    QCOMPARE(chance()->perCentBoxes[12][2]->value(), 80.0);
}

void TestChanceWindow::correctedRowsDuringTheRound()
{
    QVERIFY(createRows("28"));
    QVERIFY(correctSavedRows("1X2111X2112XE"));
    // Alt+V in the correction window opens it with the corrected rows.
    QVERIFY(QTest::qWaitForWindowActive(nav->correctionWindow().form()));
    QTest::keyClick(nav->correctionWindow().form(), Qt::Key_V, Qt::AltModifier);
    QVERIFY(window().isOpen());
    QVERIFY(chance()->correctedChoice->isChecked());
    QVERIFY(chance()->createdChoice->isEnabled());
    // The keyboard starts on the chosen set, not on the other one.
    QCOMPARE(chance()->focusWidget(), chance()->correctedChoice);
    QCOMPARE(chance()->rowsNote->text(), "De rättade raderna från 03-01-2024: 4 rader");
    QCOMPARE(chance()->detailNote->text(),
        "Grundrad 1 X 2 1 1 1 X 2 1 1 2 X 1, resultat 1 X 2 1 1 1 X 2 1 1 2 X E");
    QVERIFY(chance()->duringHeading->isVisibleTo(chance()));
    QCOMPARE(chance()->duringHeading->text(),
        "Med resultaten hittills och dina procent för 1 matcher som ej är klara");

    std::vector<QString> rowTexts;
    for (const QString& row : kSavedRows)
        rowTexts.push_back(rowTextOf(signList(row)));
    const Signs result = signsOf("1X2111X2112XE");
    const QString expected
        = libraryText(chanceRowsOfRowTexts(rowTexts), signsOf(kGrundrad), evenPerCent(), kSaved, result);
    QCOMPARE(copied(), expected);
    // With one match to go, two rows can still reach 13 right: the first and the second.
    QVERIFY(expected.contains("\nMed resultaten hittills och dina procent för 1 matcher som ej är klara\n"
                              "Chans till 13 rätt: 66,67 % (1 på 2)\n"));

    // The created rows are a click away.
    chance()->createdChoice->click();
    QVERIFY(chance()->rowsNote->text().startsWith("De skapade raderna: 28 rader"));
    QVERIFY(!chance()->duringHeading->isVisibleTo(chance()));

    // Back in the correction window, as it was.
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    QVERIFY(!window().isOpen());
    QVERIFY(nav->correctionWindow().isOpen());
    QCOMPARE(control<QLineEdit>(correction::kDateEdit)->text(), kSaved);
}

// A base-row file edited by hand: the table of its wrong matches is left
// out and the note says why; the per-cent figures need no base row.
void TestChanceWindow::correctedRowsOfABaseRowThatIsNoRow()
{
    QVERIFY(correctSavedRows("1X2111X2112X1", "1X2111Y2112X1"));
    nav->showChance();
    QVERIFY(window().isOpen());
    QVERIFY(chance()->correctedChoice->isChecked());
    QVERIFY(!chance()->noTableNote->isHidden());
    QCOMPARE(chance()->noTableNote->text(), kNoBaseRowTable);
    QVERIFY(chance()->wrongTable->isHidden());
    QVERIFY(chance()->wrongChart->isHidden());
    QVERIFY(!chance()->chances[0]->isHidden());
    // At even per cent the chance of 13 is the four rows' share of the outcomes.
    QCOMPARE(chance()->chances[0]->text(), chanceValueText(4.0 / kOutcomeCount));
}

QTEST_MAIN(TestChanceWindow)

// Per cent typed into a box and left without Return is taken as the box
// loses the focus, while the window still has its controls: leaving by
// Escape or Tillbaka keeps it for the next opening and the program goes on.
void TestChanceWindow::leftWithTextTypedInABox()
{
    QVERIFY(createRows("28"));
    for (const bool byEscape : {true, false}) {
        QVERIFY(openChance());
        QVERIFY(QTest::qWaitForWindowActive(chance()));
        QDoubleSpinBox* box = chance()->perCentBoxes[0][0];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, byEscape ? "12" : "45");
        if (byEscape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(chance()->backButton, Qt::LeftButton);
        QVERIFY(!window().isOpen());
        QVERIFY(start().isOpen());
        QVERIFY(openChance());
        QCOMPARE(chance()->perCentBoxes[0][0]->value(), byEscape ? 12.0 : 45.0);
        QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    }
}

#include "test_chance_window.moc"
