// The window "Vinstchans" as the user meets it: what it says before any
// rows, the figures of created rows and of corrected ones (the same as the
// library's), the per-cent boxes typed, pasted and set even, the copied
// text, and what the keyboard and a screen reader meet.

#include "row_texts.h"
#include "signs_text.h"
#include "window_fixture.h"

#include "chance/chance_text.h"
#include "correction/correction_run.h"
#include "files/base_row_file.h"
#include "files/row_file.h"
#include "ui/dialog_accessible.h"
#include "ui/input_mark.h"
#include "value/value_text.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/correction_window.h"
#include "windows/per_cent_box.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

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

    // The text the library makes of the rows and per cent the window shows,
    // and the value lines after it, which wait for the round's turnover.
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
        ValueTextInput value;
        value.correctedDate = date;
        value.rowCount = set.rowCount();
        return chanceText(input) + valueLines(value).join(u'\n') + u'\n';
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

    // The 39 numbers of a paste: the given match's three, even elsewhere.
    static QString pasteText(int match, const QString& three)
    {
        QStringList lines;
        for (int i = 1; i <= kMatchCount; ++i)
            lines << (i == match ? three : QStringLiteral("33 33 34"));
        return lines.join(u'\n');
    }

private slots:
    void initTestCase() { ui::installDialogAccessibility(); }
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void nothingYet();
    void tabInReadingOrder_data();
    void tabInReadingOrder();
    void arrowsMoveInTheBoxes();
    void createdRows();
    void chanceOfTheBaseRowsWrongMatches();
    void smallValuesNeverReadAsZero();
    void tableFitsItsWidestFigures();
    void screenReaderRolesAndAnnouncements();
    void mnemonics_data();
    void mnemonics();
    void lettersClashWithNoneAndLeaveRoom();
    void everyControlHasATooltip();
    void textsNamingTheCounts();
    void perCentTypedPastedAndEven();
    void pastedPerCentShowsWhatIsUsed();
    void manyBoxChangesTakenBack_data();
    void manyBoxChangesTakenBack();
    void figuresFollowTyping();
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

// Tab goes from the choice through the table (not into its cells), into
// the per-cent boxes as one stop and on to the buttons at the foot. The
// choice of rows is one stop too, as radio buttons are; an arrow chooses
// the other set.
void TestChanceWindow::tabInReadingOrder_data()
{
    QTest::addColumn<bool>("bothSets");
    QTest::newRow("created rows only") << false;
    QTest::newRow("created and corrected rows") << true;
}

void TestChanceWindow::tabInReadingOrder()
{
    QFETCH(bool, bothSets);
    QVERIFY(createRows("28"));
    if (bothSets) {
        QVERIFY(correctSavedRows("1X2111X2112XE"));
        QVERIFY(click(correction::kBackButton));
    }
    QVERIFY(openChance());
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    QCOMPARE(QApplication::focusWidget(), chance()->createdChoice);
    const QList<QWidget*> expected {chance()->wrongTable, chance()->perCentBoxes[0][0], chance()->evenButton,
        chance()->pasteButton, chance()->copyButton, chance()->valueButton, chance()->backButton,
        chance()->createdChoice};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QCOMPARE(chance()->correctedChoice->isEnabled(), bothSets);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(chance()->correctedChoice->isChecked(), bothSets);
    QCOMPARE(chance()->createdChoice->isChecked(), !bothSets);
    QCOMPARE(chance()->rowsNote->text().startsWith("De rättade raderna"), bothSets);
}

// Inside the boxes the arrows move: Up and Down by a match, Left and Right
// by a sign once the caret is at the edge of the number; Tab leaves, and
// comes back to the box last used.
void TestChanceWindow::arrowsMoveInTheBoxes()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    const auto& boxes = chance()->perCentBoxes;
    boxes[0][0]->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        QDoubleSpinBox* then;
    } steps[] = {{Qt::Key_Right, boxes[0][1]}, {Qt::Key_Down, boxes[1][1]}, {Qt::Key_Down, boxes[2][1]},
        {Qt::Key_Left, boxes[2][0]}, {Qt::Key_Left, boxes[1][2]}, {Qt::Key_Up, boxes[0][2]},
        {Qt::Key_Up, boxes[0][2]}, {Qt::Key_Right, boxes[1][0]}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(QApplication::focusWidget(), step.then);
    }
    // Up at the top moved nothing and stepped no number.
    QCOMPARE(boxes[0][2]->value(), 33.3);
    // Once the player edits, Left and Right move the caret within the number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), boxes[1][0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chance()->evenButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), boxes[1][0]);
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
    QTableWidget* table = chance()->wrongTable;
    QCOMPARE(table->item(7, 1)->text(), "219648");
    QCOMPARE(table->item(7, 6)->text(), QString::number(seven.guarantee()));
    QCOMPARE(table->item(7, 7)->text(), QString::number(seven.largest()));
    QVERIFY(table->item(7, 0)->font().bold());
    QVERIFY(!table->item(6, 0)->font().bold());
    // The lines are headed by their wrong matches, from 0 fel.
    for (int e = 0; e <= kMatchCount; ++e) {
        QCOMPARE(table->item(e, 0)->text(), QString::number(e));
        QCOMPARE(table->model()->headerData(e, Qt::Vertical).toString(), QStringLiteral("%1 fel").arg(e));
    }
    QCOMPARE(table->horizontalHeaderItem(0)->text(), "Fel i grundraden");
    QCOMPARE(table->horizontalHeaderItem(8)->text(), "Chans med dina procent");
    // The words hold every column of every line, and say which line is 7 wrong.
    const QStringList described = table->accessibleDescription().split(u'\n');
    QCOMPARE(described.size(), kMatchCount + 1);
    const double sevenWrong = (*set.perCentFigures(evenChances()).baseRowWrong)[7];
    QCOMPARE(described[7], wrongTableLineDescription(seven, sevenWrong));
    QVERIFY(described[7].startsWith("7 fel, raden där 13 rätt är möjligt: "));
    for (const QString& column : wrongTableColumns().mid(1))
        QVERIFY2(described[7].contains("; " + column + " ") || described[7].contains(": " + column + " "),
            qPrintable(column));
    QCOMPARE(chance()->wrongChart->accessibleDescription(), table->accessibleDescription());
    QCOMPARE(chance()->tableNote->text(), kWrongTableNote);
    QVERIFY(chance()->tableNote->isVisibleTo(chance()));
    QVERIFY(!chance()->duringHeading->isVisibleTo(chance()));
}

// The column "Chans med dina procent" is the chance of each number of wrong
// matches in the base row under the player's per cent: it follows the boxes
// and adds up to 100 %, on screen and in the copied text.
void TestChanceWindow::chanceOfTheBaseRowsWrongMatches()
{
    QVERIFY(createRows("28"));
    const Signs base = start().lastRun()->grundrad;
    QVERIFY(openChance());
    QTableWidget* table = chance()->wrongTable;
    for (const bool uneven : {false, true}) {
        PerCent perCent = evenPerCent();
        if (uneven) {
            QGuiApplication::clipboard()->setText(pasteText(3, QStringLiteral("70 20 10")));
            QTest::mouseClick(chance()->pasteButton, Qt::LeftButton);
            perCent[2] = {70, 20, 10};
            for (int i = 0; i < kMatchCount; ++i) {
                if (i != 2)
                    perCent[i] = {33, 33, 34};
            }
        }
        QCOMPARE(window().perCent(), perCent);
        const WrongChances wrong = wrongCountChances(*rowCodeOf(base), signChances(perCent));
        double sum = 0;
        double shown = 0;
        const QStringList copiedLines = copied().split(u'\n');
        for (int e = 0; e <= kMatchCount; ++e) {
            sum += wrong[e];
            QCOMPARE(table->item(e, 8)->text(), shownPerCentText(wrong[e]));
            QString cell = table->item(e, 8)->text();
            shown += cell.remove(" %").remove("< ").replace(u',', u'.').toDouble();
            QVERIFY(copiedLines[2 + e].endsWith("; chans med dina procent " + chancePerCentText(wrong[e])));
        }
        QVERIFY(std::abs(sum - 1.0) < 1e-12);
        // Fourteen figures rounded to two decimals: 100 give or take their rounding.
        QVERIFY2(std::abs(shown - 100.0) <= 14 * 0.005 + 1e-9, qPrintable(QString::number(shown)));
    }
}

// Nothing that is not 0 reads as 0: 28 rows at even per cent have a chance
// of 13 right of 0,0018 % and expect 0,0000176 rows with 13 right.
void TestChanceWindow::smallValuesNeverReadAsZero()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    const double thirteen = 28.0 / kOutcomeCount;
    QCOMPARE(chance()->chances[0]->text(), "< 0,01 % (1 på 56940)");
    QCOMPARE(chance()->expected[0]->text(), "0,0000176");
    QCOMPARE(expectedRowsText(thirteen), "0,0000176");
    // A share under 0,05 % that is not 0, and a count of 0 without a share.
    QCOMPARE(chance()->wrongTable->item(7, 2)->text(), "28 (< 0,1 %)");
    QCOMPARE(chance()->wrongTable->item(0, 2)->text(), "0");
    // The base row's own outcome: 0 wrong at (1/3)^13 = 0,0000627 %.
    QCOMPARE(chance()->wrongTable->item(0, 8)->text(), "< 0,01 %");
    // The copied text keeps two decimals beside "1 på N", and three
    // significant digits for a small expected number.
    const QStringList lines = copied().split(u'\n');
    QVERIFY(lines.contains("Chans till 13 rätt: 0,00 % (1 på 56940)"));
    QVERIFY(lines.contains("Väntat antal rader med 13 rätt: 0,0000176"));
    QVERIFY(lines[2].endsWith("; chans med dina procent 0,00 %"));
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
    // A cell's text keeps a margin each side, the grid line takes a pixel, and
    // a text that only just fits is still cut short: one more.
    const int margins
        = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 2;
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QString widestCount = QStringLiteral("366080");
    const QString widestShare = widestCount + QStringLiteral(" (100,0 %)");
    const QStringList widest
        = {"13", widestCount, widestShare, widestShare, widestShare, widestShare, "13", "13", "100,00 %"};
    QCOMPARE(table->columnCount(), widest.size());
    for (int column = 0; column < table->columnCount(); ++column) {
        const int width = table->columnWidth(column);
        QVERIFY2(boldMetrics.horizontalAdvance(widest[column]) + margins <= width,
            qPrintable(QStringLiteral("column %1: %2 in %3").arg(column).arg(widest[column]).arg(width)));
        // A heading may take two lines, each word whole.
        const QString heading = table->horizontalHeaderItem(column)->text();
        const QFontMetrics headerMetrics = table->horizontalHeader()->fontMetrics();
        for (const QString& word : heading.split(u' '))
            QVERIFY2(headerMetrics.horizontalAdvance(word) + margins <= width, qPrintable(word));
        const QRect wrapped
            = headerMetrics.boundingRect(QRect(0, 0, width - margins, 1000), Qt::TextWordWrap, heading);
        QVERIFY2(wrapped.height() <= 2 * headerMetrics.lineSpacing(), qPrintable(heading));
        QVERIFY2(wrapped.height() < table->horizontalHeader()->height(), qPrintable(heading));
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

// A screen reader hears the choice of rows as radio buttons, the window as
// a modal dialog, and what a button did on the button itself.
void TestChanceWindow::screenReaderRolesAndAnnouncements()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    for (QRadioButton* choice : {chance()->createdChoice, chance()->correctedChoice})
        QCOMPARE(QAccessible::queryAccessibleInterface(choice)->role(), QAccessible::RadioButton);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(chance());
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QVERIFY(dialog->state().modal);
    QCOMPARE(dialog->text(QAccessible::Name), "Vinstchans");
    // The main window under it stays a window.
    QVERIFY(QAccessible::queryAccessibleInterface(start().form())->role() != QAccessible::Dialog);

    const struct {
        QPushButton* button;
        QString said;
    } buttons[] = {{chance()->copyButton, kChanceCopiedNote}, {chance()->evenButton, kEvenPerCentNote},
        {chance()->pasteButton, kPastedPerCentNote}};
    for (const auto& pressed : buttons) {
        QGuiApplication::clipboard()->setText(pasteText(1, QStringLiteral("50 30 20")));
        QTest::mouseClick(pressed.button, Qt::LeftButton);
        for (const auto& other : buttons)
            QCOMPARE(
                other.button->accessibleDescription(), other.button == pressed.button ? pressed.said : "");
    }
    QVERIFY(messages.isEmpty());
    // A change of the per cent makes what was said old.
    typePerCent(4, 0, 50);
    QCOMPARE(chance()->pasteButton->accessibleDescription(), QString());
}

// Each key presses its control; Alt+T goes back. A button that says what it
// did says it with the focus on it, though the key was pressed in a per-cent
// box, so that a screen reader speaks it.
void TestChanceWindow::mnemonics_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("said");
    QTest::newRow("Alt+A Skapade rader") << 'A' << "skapade" << QString();
    QTest::newRow("Alt+E Rättade rader") << 'E' << "rattade" << QString();
    QTest::newRow("Alt+J Jämna procent") << 'J' << "jamna" << kEvenPerCentNote;
    QTest::newRow("Alt+P Klistra in procent") << 'P' << "klistra" << kPastedPerCentNote;
    QTest::newRow("Alt+K Kopiera som text") << 'K' << "kopiera" << kChanceCopiedNote;
    QTest::newRow("Alt+T Tillbaka") << 'T' << "tillbaka" << QString();
}

void TestChanceWindow::mnemonics()
{
    QFETCH(char, letter);
    QFETCH(QString, control);
    QFETCH(QString, said);
    QVERIFY(createRows("28"));
    QVERIFY(correctSavedRows("1X2111X2112XE"));
    nav->showChance();
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    messages.clear();
    QDoubleSpinBox* box = chance()->perCentBoxes[3][1];
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QGuiApplication::clipboard()->setText(pasteText(1, QStringLiteral("50 30 20")));
    QPointer<QAbstractButton> button = chance()->findChild<QAbstractButton*>(control);
    QVERIFY(button);
    QSignalSpy pressed(button.data(), &QAbstractButton::clicked);
    QTest::keyClick(chance(), Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    if (control == "tillbaka") {
        QTRY_VERIFY(!window().isOpen());
        QVERIFY(nav->correctionWindow().isOpen());
        return;
    }
    QTRY_COMPARE(pressed.size(), 1);
    QVERIFY(messages.isEmpty());
    if (!said.isEmpty()) {
        QVERIFY(button->hasFocus());
        QCOMPARE(button->accessibleDescription(), said);
    }
}

// No two controls share a letter; V is the button "Värde"'s, and S, O, F,
// D, R and Ä are left for what the window gets later.
void TestChanceWindow::lettersClashWithNoneAndLeaveRoom()
{
    QVERIFY(openChance());
    QString taken;
    for (const QAbstractButton* button : chance()->findChildren<QAbstractButton*>()) {
        const qsizetype amp = button->text().indexOf(u'&');
        if (amp < 0)
            continue;
        const QChar letter = button->text().at(amp + 1).toUpper();
        QVERIFY2(!taken.contains(letter), qPrintable(button->text()));
        QVERIFY2(!QStringLiteral("SOFDRÄ").contains(letter), qPrintable(button->text()));
        QCOMPARE(letter == u'V', button == chance()->valueButton);
        taken.append(letter);
    }
    QCOMPARE(taken.size(), 7);
}

// A tooltip of one sentence on every control the player can use or read a
// picture from.
void TestChanceWindow::everyControlHasATooltip()
{
    QVERIFY(openChance());
    QList<QWidget*> controls;
    for (QAbstractButton* button :
        chance()->client()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        controls.append(button);
    for (QAbstractSpinBox* box :
        chance()->client()->findChildren<QAbstractSpinBox*>(Qt::FindDirectChildrenOnly))
        controls.append(box);
    controls << chance()->wrongTable << chance()->wrongChart;
    QCOMPARE(controls.size(), 7 + 39 + 2);
    for (const QWidget* control : controls) {
        const QString tip = control->toolTip();
        QVERIFY2(tip.endsWith(u'.') && !tip.chopped(1).contains(QStringLiteral(". ")),
            qPrintable(control->objectName() + ": " + tip));
    }
}

// The texts that name the program's counts (the changes, the matches, the
// counts that win, the pasted numbers) read as they always have.
void TestChanceWindow::textsNamingTheCounts()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    QCOMPARE(chance()->tableCaption->text(),
        "Om grundraden har så många fel: utfall med 13, minst 12, 11 och 10 rätt på någon rad");
    QCOMPARE(chance()->tableNote->text(),
        "Varje skapad rad har 7 ändringar, så 13 rätt kräver att grundraden har precis 7 fel (6 rätt). "
        "Tabellens rad för 7 fel visar hur många av de utfallen raderna träffar. Garanti är minsta antal "
        "rätt på någon rad, vilket utfall på tabellens rad det än blir.");
    QCOMPARE(chance()->wrongTable->toolTip(),
        "Visar för varje antal fel i grundraden hur många utfall som ger 13, minst 12, 11 och 10 rätt.");
    QCOMPARE(chance()->pasteButton->toolTip(),
        "Läser 39 procenttal från urklipp, 1, X och 2 för match 1 till 13.");
    QStringList levels;
    for (const QLabel* caption : chance()->levelCaptions)
        levels << caption->text();
    QCOMPARE(levels, (QStringList {"13 rätt", "12 rätt", "11 rätt", "10 rätt"}));
    QStringList columns;
    for (int column = 0; column < chance()->wrongTable->columnCount(); ++column)
        columns << chance()->wrongTable->horizontalHeaderItem(column)->text();
    QCOMPARE(columns.mid(2, 4), (QStringList {"13 rätt", "Minst 12 rätt", "Minst 11 rätt", "Minst 10 rätt"}));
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

    // A match of three 0 says nothing: while it stands the figures stay and
    // the boxes are marked; left so, the match keeps its earlier numbers and
    // says so.
    typePerCent(2, 0, 0);
    typePerCent(2, 1, 0);
    const QString chanceOf13 = chance()->chances[0]->text();
    typePerCent(2, 2, 0);
    QVERIFY(messages.isEmpty());
    QVERIFY(ui::isMarkedWrong(chance()->perCentBoxes[1][2]));
    QCOMPARE(window().perCent()[1], (MatchPerCent {0, 0, 33.3}));
    QCOMPARE(chance()->chances[0]->text(), chanceOf13);
    emit chance()->perCentBoxes[1][2]->editingFinished();
    QCOMPARE(messages, QStringList {zeroMatchMessage(2)});
    QCOMPARE(chance()->perCentBoxes[1][2]->value(), 33.3);
    QVERIFY(!ui::isMarkedWrong(chance()->perCentBoxes[1][2]));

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
                              "Chans till 13 rätt: 66,67 % (1 på 1,5)\n"));
    // Their expected numbers in columns of their own: two rows can have 13
    // right, each in one of the three ways the match can end.
    QVERIFY(expected.contains("\nVäntat antal rader med 13 rätt: 0,6667\n"));
    QVERIFY(chance()->duringExpected[0]->isVisibleTo(chance()));
    QCOMPARE(chance()->during[0]->text(), "66,67 % (1 på 1,5)");
    QCOMPARE(chance()->duringExpected[0]->text(), "0,6667");
    QCOMPARE(chance()->duringExpectedHeader->text(), "Väntat antal hittills");

    // The created rows are a click away.
    chance()->createdChoice->click();
    QVERIFY(chance()->rowsNote->text().startsWith("De skapade raderna: 28 rader"));
    QVERIFY(!chance()->duringHeading->isVisibleTo(chance()));
    QVERIFY(!chance()->duringExpected[0]->isVisibleTo(chance()));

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
    QCOMPARE(chance()->chances[0]->text(), shownChanceText(4.0 / kOutcomeCount));
    QVERIFY(!chance()->tableNote->isVisibleTo(chance()));
}

// The boxes show the numbers that are used, with one decimal; a match
// whose numbers do not add up to about 100 refuses the whole paste.
void TestChanceWindow::pastedPerCentShowsWhatIsUsed()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    QGuiApplication::clipboard()->setText(pasteText(5, QStringLiteral("0,02 0,06 99,92")));
    QTest::mouseClick(chance()->pasteButton, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    QCOMPARE(window().perCent()[4], (MatchPerCent {0.0, 0.1, 99.9}));
    // Numbers that show as they are stay as they are.
    QCOMPARE(window().perCent()[0], (MatchPerCent {33, 33, 34}));
    const PerCent pasted = window().perCent();
    QGuiApplication::clipboard()->setText(pasteText(5, QStringLiteral("0,04 0,04 0,04")));
    QTest::mouseClick(chance()->pasteButton, Qt::LeftButton);
    QCOMPARE(messages,
        QStringList {
            "Texten att klistra in har talen för match 5 med summan 0,1, inte 100. Kopiera procenten, "
            "tre för varje match. Inga procent har ändrats."});
    QCOMPARE(window().perCent(), pasted);
    QCOMPARE(chance()->perCentBoxes[4][2]->text(), "99,9");
}

// Ctrl+Z takes back the last change of many boxes, wherever the focus is,
// and the figures follow; once.
void TestChanceWindow::manyBoxChangesTakenBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("focusMatch");
    QTest::newRow("Klistra in procent, the focus on the button") << "klistra" << 0;
    QTest::newRow("Jämna procent, the focus in a box being typed") << "jamna" << 3;
}

void TestChanceWindow::manyBoxChangesTakenBack()
{
    QFETCH(QString, button);
    QFETCH(int, focusMatch);
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    typePerCent(1, 0, 60);
    const PerCent before = window().perCent();
    const QString chanceOf13 = chance()->chances[0]->text();
    QGuiApplication::clipboard()->setText(pasteText(1, QStringLiteral("10 20 70")));
    QTest::mouseClick(chance()->findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(window().perCent() != before);
    QVERIFY(chance()->chances[0]->text() != chanceOf13);
    QWidget* focus = QApplication::focusWidget();
    if (focusMatch > 0) {
        QDoubleSpinBox* box = chance()->perCentBoxes[focusMatch - 1][0];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        focus = box;
    }
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window().perCent(), before);
    QCOMPARE(chance()->perCentBoxes[0][0]->text(), "60,0");
    QCOMPARE(chance()->chances[0]->text(), chanceOf13);
    QVERIFY(messages.isEmpty());
    // One step: a second Ctrl+Z takes nothing more back.
    QVERIFY(!window().takeBackStepForTesting());
}

// The figures follow every key that leaves a number in a box; a box
// without one is marked and the figures stay.
void TestChanceWindow::figuresFollowTyping()
{
    QVERIFY(createRows("28"));
    QVERIFY(openChance());
    QVERIFY(QTest::qWaitForWindowActive(chance()));
    QDoubleSpinBox* box = chance()->perCentBoxes[0][0];
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(ui::isMarkedWrong(box));
    QCOMPARE(box->accessibleDescription(), kNoPerCentYet);
    QCOMPARE(window().perCent()[0][0], 100.0 / 3);
    QTest::keyClicks(box, "6");
    QVERIFY(!ui::isMarkedWrong(box));
    QCOMPARE(window().perCent()[0][0], 6.0);
    const QString atSix = chance()->chances[0]->text();
    QTest::keyClicks(box, "0,");
    QCOMPARE(window().perCent()[0][0], 60.0);
    QVERIFY(chance()->chances[0]->text() != atSix);
    QTest::keyClicks(box, "5");
    QCOMPARE(window().perCent()[0][0], 60.5);
    QCOMPARE(chance()->perCentBoxes[0][0]->text(), "60,5");
    QVERIFY(messages.isEmpty());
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
