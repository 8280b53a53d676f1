// The window "Värde" as the user meets it: opened from Vinstchans, what it
// says before rows and before the turnover, the public's per cent and the
// odds pasted, the kronor typed, the figures against the library's before
// and during the round, the copied text, and its keys.

#include "file_bytes.h"
#include "list_lines.h"
#include "row_texts.h"
#include "signs_text.h"
#include "window_fixture.h"

#include "chance/chance_text.h"
#include "correction/correction_run.h"
#include "files/row_file.h"
#include "ui/input_mark.h"
#include "ui/row_list.h"
#include "ui/win_curve_chart.h"
#include "value/own_row_shares.h"
#include "value/row_ranking.h"
#include "value/value_notes.h"
#include "value/value_text.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/start_form.h"
#include "windows/statistics_form.h"
#include "windows/statistics_window.h"
#include "windows/value_form.h"
#include "windows/value_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

using namespace brolvax;

Q_DECLARE_METATYPE(brolvax::PerCent)

namespace {

// Odds as a pools site gives them, 1 X 2 for each match, and the per cent
// they make: each match's inverses in proportion, to one decimal.
const QString kOdds = QStringLiteral(
    "1,50 4,20 6,00\n2,10 3,30 3,40\n1,01 26 51\n3 3 3\n2.5 3.1 2.9\n1,8 3,5 4,5\n2 3,4 3,9\n"
    "1,25 6 11\n4 3,6 1,9\n2,2 3,2 3,4\n1,7 3,8 4,9\n2,6 3,2 2,7\n3,1 3,3 2,3\n");
const QString kPublicPerCent
    = QStringLiteral("62 23 15\n45 30 25\n70 20 10\n33 34 33\n40 30 30\n55 25 20\n50 28 22\n"
                     "75 17 8\n20 25 55\n45 30 25\n60 25 15\n35 30 35\n25 30 45\n");

PerCent perCentOfText(const QString& text, bool inverse)
{
    const QStringList words
        = QString(text).replace(u',', u'.').split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    PerCent perCent {};
    for (int i = 0; i < kMatchCount; ++i) {
        double sum = 0;
        for (int code = 0; code < kSignCount; ++code)
            sum += inverse ? 1 / words[i * 3 + code].toDouble() : words[i * 3 + code].toDouble();
        for (int code = 0; code < kSignCount; ++code) {
            const double value = words[i * 3 + code].toDouble();
            perCent[i][code] = inverse ? std::round(1 / value / sum * 1000) / 10 : value;
        }
    }
    return perCent;
}

}  // namespace

class TestValueWindow : public WindowFixture {
    Q_OBJECT

    ChanceForm* chance() { return nav->chanceWindow().controls(); }
    ValueWindow& window() { return nav->valueWindowForTesting(); }
    ValueForm* value() { return window().controls(); }

    [[nodiscard]] bool openValue()
    {
        if (!nav->chanceWindow().isOpen())
            form()->chanceAction->trigger();
        STEP_VERIFY(nav->chanceWindow().isOpen());
        QTest::mouseClick(chance()->valueButton, Qt::LeftButton);
        STEP_VERIFY(window().isOpen());
        return true;
    }

    // The saved day corrected with these results, and Värde opened over
    // the correction window's Vinstchans.
    [[nodiscard]] bool openValueOfCorrected(const QString& results)
    {
        STEP_VERIFY(correctSavedDay(kSaved, kGrundrad, kSavedRows, results));
        STEP_VERIFY(QTest::qWaitForWindowActive(nav->correctionWindow().form()));
        QTest::keyClick(nav->correctionWindow().form(), Qt::Key_V, Qt::AltModifier);
        return openValue();
    }

    // The saved day's rows, as the library's chance and value take them.
    static auto savedChanceRows()
    {
        std::vector<QString> rowTexts;
        for (const QString& row : kSavedRows)
            rowTexts.push_back(rowTextOf(signList(row)));
        return chanceRowsOfRowTexts(rowTexts);
    }

    void typeKronor(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void paste(QPushButton* button, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString copied()
    {
        QTest::mouseClick(value()->copyButton, Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }

    // The figures the library gives for the rows the window shows, the
    // round's per cent and the kronor typed.
    static ValueTextInput libraryFigures(const ChanceRows& rows, const Round& round, const RoundMoney& money,
        std::optional<QString> date = {}, const Signs& result = {})
    {
        const RowSetValue set(rows.codes);
        const SignChances own = signChances(round.ownPerCent);
        const SignChances shares = signChances(round.publicPerCent);
        ValueTextInput input;
        input.correctedDate = date;
        input.rowCount = set.rowCount();
        input.turnover = money.turnover;
        input.jackpot = money.jackpot;
        input.figures = set.figures(own, shares, money);
        input.unfinished = date ? unfinishedCount(result) : 0;
        if (input.unfinished > 0)
            input.duringTheRound = set.figures(givenResults(own, result), shares, money);
        // Raderna efter värde, with the results so far during the round.
        const std::optional<ValueReading> listed
            = set.reading(input.unfinished > 0 ? givenResults(own, result) : own, shares, money);
        if (listed) {
            input.rowCodes = rows.codes;
            input.rowValues = listed->rowValues;
        }
        return input;
    }

    // Every figure the window shows is the library's, before the round and,
    // where it shows them, during it.
    [[nodiscard]] bool compareShown(const ValueTextInput& library)
    {
        STEP_VERIFY(library.figures.has_value());
        for (int figure = 0; figure < kValueFigureCount; ++figure) {
            STEP_COMPARE(value()->before[figure]->text(), valueFigureText(*library.figures, figure));
            STEP_VERIFY(!value()->before[figure]->isHidden());
            STEP_COMPARE(value()->during[figure]->isHidden(), !library.duringTheRound);
            if (library.duringTheRound)
                STEP_COMPARE(
                    value()->during[figure]->text(), valueFigureText(*library.duringTheRound, figure));
        }
        return true;
    }

    // What a screen reader hears as the control's description.
    static QString describedAs(QWidget* control)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        return iface ? iface->text(QAccessible::Description) : QStringLiteral("(no accessible object)");
    }

    // The lines of Raderna efter värde as the library ranks the rows.
    static QStringList libraryRanking(const ValueTextInput& library)
    {
        return rankedRowLines(library.rowCodes, library.rowValues, rowsByValue(library.rowValues));
    }

    static QStringList listLines(const QAbstractItemView* list)
    {
        QStringList lines;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            lines.append(shownLine(list, row));
        return lines;
    }

    std::vector<QString> createdRader(int count)
    {
        return {start().rowArrays().rader.begin(), start().rowArrays().rader.begin() + count};
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void withoutRows();
    void figuresWaitForTheTurnover();
    void kronorRefused_data();
    void kronorRefused();
    void pastedAndCopied();
    void oddsRefused_data();
    void oddsRefused();
    void publicBoxTyped();
    void duringTheRoundWithTheNumbersTypedBefore();
    void keys();
    void oneRoundForEveryWindow();
    void namesAndFit();
    void rowSignsStakeAndNet();
    void speaksAsVinstchans();
    void rowsByValueFollowTheRound();
    void bestRowsKeptAndTakenBack();
    void keepingNeedsCreatedRows();
    void keptOverTheCorrectionWindow();
    void manyBoxChangesTakenBack_data();
    void manyBoxChangesTakenBack();
    void oddsTakenBackLeaveVinstchansItsStep();
    void kronorFollowTyping();
    void oneRowOfButtons();
};

void TestValueWindow::withoutRows()
{
    form()->chanceAction->trigger();
    const QString note = chance()->rowsNote->text();
    QVERIFY(openValue());
    QCOMPARE(value()->rowsNote->text(), note);
    QVERIFY(value()->waitNote->isHidden());
    QVERIFY(value()->before[0]->isHidden());
    QCOMPARE(copied(), note + "\n");
    QVERIFY(QTest::qWaitForWindowActive(value()));
    QTest::keyClick(value(), Qt::Key_Escape);
    QVERIFY(!window().isOpen());
    QVERIFY(nav->chanceWindow().isOpen());
}

void TestValueWindow::figuresWaitForTheTurnover()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    QCOMPARE(value()->rowsNote->text(), "Värde för de skapade raderna: 28 rader");
    QVERIFY(!value()->waitNote->isHidden());
    QCOMPARE(value()->waitNote->text(), "Skriv omgångens omsättning för att se värdet.");
    QVERIFY(value()->before[0]->isHidden());
    QCOMPARE(value()->jackpotBox->text(), "0");

    typeKronor(value()->turnoverBox, "27");
    QCOMPARE(value()->waitNote->text(), "Omsättningen måste vara minst lika stor som insatsen (28 kr).");
    QVERIFY(value()->before[0]->isHidden());
    QVERIFY(messages.isEmpty());

    typeKronor(value()->turnoverBox, "25 000 000");
    QVERIFY(value()->waitNote->isHidden());
    QCOMPARE(nav->round().turnoverText, "25 000 000");
    QVERIFY(
        compareShown(libraryFigures(chanceRowsOfTipsrader(createdRader(28)), nav->round(), {25'000'000, 0})));

    // Emptied again, the figures wait again.
    typeKronor(value()->turnoverBox, "");
    QCOMPARE(value()->waitNote->text(), kTypeTurnover);
    QVERIFY(value()->before[0]->isHidden());
}

void TestValueWindow::kronorRefused_data()
{
    QTest::addColumn<bool>("turnover");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("öre in the turnover") << true << "25000000,50" << kTurnoverHint;
    QTest::newRow("a word in the turnover") << true << "många" << kTurnoverHint;
    QTest::newRow("a turnover over the limit") << true << "1 000 000 000"
                                               << "Omsättningen är högst 999\u00A0999\u00A0999 kr.";
    QTest::newRow("a negative jackpot") << false << "-100" << kJackpotHint;
    QTest::newRow("öre in the jackpot") << false << "10.5" << kJackpotHint;
}

// A box that holds no whole kronor keeps its text and is marked; the
// figures wait and say how to write it, until the box holds kronor again.
void TestValueWindow::kronorRefused()
{
    QFETCH(bool, turnover);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    typeKronor(value()->turnoverBox, "1000000");
    typeKronor(value()->jackpotBox, "2000 kr");
    const QString before = value()->before[0]->text();
    QLineEdit* box = turnover ? value()->turnoverBox : value()->jackpotBox;
    typeKronor(box, text);
    QVERIFY(messages.isEmpty());
    QCOMPARE(box->text(), text);
    QVERIFY(ui::isMarkedWrong(box));
    QCOMPARE(describedAs(box), hint);
    QVERIFY(!ui::isMarkedWrong(turnover ? value()->jackpotBox : value()->turnoverBox));
    QCOMPARE(value()->waitNote->text(), hint);
    QVERIFY(value()->before[0]->isHidden());
    QVERIFY(copied().endsWith("Insats: 28 kr\n" + hint + "\n"));

    typeKronor(box, turnover ? "1000000" : "2000");
    QVERIFY(!ui::isMarkedWrong(box));
    QCOMPARE(describedAs(box), box->toolTip());
    QCOMPARE(value()->before[0]->text(), before);
}

void TestValueWindow::pastedAndCopied()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    paste(value()->pastePublicButton, kPublicPerCent);
    paste(value()->pasteOddsButton, kOdds);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    const PerCent own = perCentOfText(kOdds, true);
    const PerCent shares = perCentOfText(kPublicPerCent, false);
    QCOMPARE(nav->round().ownPerCent, own);
    QCOMPARE(nav->round().publicPerCent, shares);
    QCOMPARE(value()->publicBoxes[7][0]->value(), 75.0);
    // 1,50 4,20 6,00: 1/1,5 of 1/1,5 + 1/4,2 + 1/6 is 62,2 %.
    QCOMPARE(value()->ownPerCent[0][0]->text(), "62,2");
    QCOMPARE(value()->ratios[0][0]->text(), "1,00");
    // 1,01 26 51 makes 94,5 3,7 1,9 against the public's 70 20 10.
    QCOMPARE(value()->ownPerCent[2][2]->text(), "1,9");
    // Above 1 a ratio is bold with a mark, not only another colour.
    QCOMPARE(value()->ratios[2][0]->text(), "1,35 ▲");
    QVERIFY(value()->ratios[2][0]->font().bold());
    QCOMPARE(value()->ratios[2][1]->text(), "0,18");
    QVERIFY(!value()->ratios[2][1]->font().bold());
    QCOMPARE(
        value()->ratios[0][0]->accessibleName(), "Värdekvot match 1 1: " + value()->ratios[0][0]->text());

    typeKronor(value()->turnoverBox, "25000000");
    typeKronor(value()->jackpotBox, "4 000 000");
    const ValueTextInput library
        = libraryFigures(chanceRowsOfTipsrader(createdRader(28)), nav->round(), {25'000'000, 4'000'000});
    QVERIFY(compareShown(library));
    const std::optional<ChanceTextInput> chanceFigures = nav->chanceWindow().shownFigures();
    QVERIFY(chanceFigures);
    const QString text = copied();
    QCOMPARE(text, chanceText(*chanceFigures) + valueLines(library).join('\n') + '\n');
    // Kronor in groups of three with a no-break space; the rows best first at the end.
    QVERIFY(
        text.contains(QStringLiteral("\nVärde för de skapade raderna\nInsats: 28 kr\n"
                                     "Omsättning: 25\u00A0000\u00A0000 kr\nJackpott: 4\u00A0000\u00A0000 kr\n"
                                     "Väntad vinst 13 rätt: ")));
    QVERIFY(text.contains("\nRaderna efter värde, bäst först:\n1. "));
    QCOMPARE(value()->copiedNote->text(), kChanceCopiedNote);

    // Back in Vinstchans its own copy carries the same value lines.
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QVERIFY(!window().isOpen());
    QTest::mouseClick(chance()->copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestValueWindow::oddsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("38 odds") << QString(kOdds).remove(QRegularExpression("3,1 3,3 2,3\\n$")) + "3,1 3,3"
                             << "Texten att klistra in har 38 tal, men det ska vara 39";
    QTest::newRow("odds of 1,00") << QString(kOdds).replace("1,01 26 51",
        "1,00 26 51") << "Texten att klistra in har 1,00 som odds nummer 7; ett odds är minst 1,01.";
    QTest::newRow("a word on one line") << QString(kOdds).replace('\n', ' ').replace("2,10", "två")
                                        << "Texten att klistra in har \"två\" som tal nummer 4";
}

void TestValueWindow::oddsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    paste(value()->pasteOddsButton, text);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
    QVERIFY(messages.first().endsWith("Inga procent har ändrats."));
    QCOMPARE(nav->round().ownPerCent, evenPerCent());
    QCOMPARE(value()->ownPerCent[0][0]->text(), "33,3");
}

// A box typed moves its match's value ratios; three zeros are refused.
void TestValueWindow::publicBoxTyped()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    value()->publicBoxes[2][1]->setValue(0);
    QCOMPARE(value()->ratios[2][1]->text(), "–");
    QCOMPARE(value()->ratios[2][0]->text(), "0,67");
    value()->publicBoxes[2][0]->setValue(0);
    QCOMPARE(value()->ratios[2][2]->text(), "0,33");
    QVERIFY(messages.isEmpty());
    value()->publicBoxes[2][2]->setValue(0);
    QVERIFY(messages.isEmpty());
    QVERIFY(ui::isMarkedWrong(value()->publicBoxes[2][2]));
    emit value()->publicBoxes[2][2]->editingFinished();
    QCOMPARE(messages, QStringList {zeroMatchMessage(3)});
    // The boxes hold one decimal: even shows, and is read back, as 33,3.
    QCOMPARE(value()->publicBoxes[2][2]->value(), 33.3);
    QCOMPARE(nav->round().publicPerCent[2], (MatchPerCent {0, 0, 33.3}));

    QTest::mouseClick(value()->evenPublicButton, Qt::LeftButton);
    QCOMPARE(nav->round().publicPerCent, evenPerCent());
    QCOMPARE(value()->ratios[2][2]->text(), "1,00");
}

// The numbers typed for the round stay while the windows close; corrected
// rows with a match to go show the figures so far beside the others.
void TestValueWindow::duringTheRoundWithTheNumbersTypedBefore()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    paste(value()->pastePublicButton, kPublicPerCent);
    typeKronor(value()->turnoverBox, "2000000");
    typeKronor(value()->jackpotBox, "500000");
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);

    QVERIFY(openValueOfCorrected("1X2111X2112XE"));
    QCOMPARE(value()->rowsNote->text(), "Värde för de rättade raderna från 03-01-2024: 4 rader");
    QCOMPARE(value()->turnoverBox->text(), "2000000");
    QCOMPARE(value()->jackpotBox->text(), "500000");
    QCOMPARE(value()->publicBoxes[0][0]->value(), 62.0);
    QVERIFY(!value()->duringHeading->isHidden());
    QCOMPARE(value()->duringHeading->text(), duringTheRoundHeading(1));

    const Signs result = signsOf("1X2111X2112XE");
    const ValueTextInput library
        = libraryFigures(savedChanceRows(), nav->round(), {2'000'000, 500'000}, kSaved, result);
    QVERIFY(compareShown(library));
    const QStringList lines = copied().split('\n');
    const QStringList valueText = valueLines(library);
    QCOMPARE(lines.mid(lines.size() - 1 - valueText.size(), valueText.size()), valueText);
    QVERIFY(valueText.contains("Med resultaten hittills och dina procent för 1 matcher som ej är klara"));
}

// A dozen Tab stops at most: the 39 boxes are one, the arrows move within
// them; the letters with Alt reach the boxes and the buttons.
void TestValueWindow::keys()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    QVERIFY(QTest::qWaitForWindowActive(value()));
    // The turnover first while it is missing, where the window opened on its
    // top left shows it; else the first box of the public's per cent.
    QScrollArea* scroll = value()->scrollAreaForTesting();
    QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    const QRect turnover(
        value()->turnoverBox->mapTo(scroll->viewport(), QPoint(0, 0)), value()->turnoverBox->size());
    const bool turnoverInView = scroll->viewport()->rect().contains(turnover);
    QCOMPARE(QApplication::focusWidget(),
        turnoverInView ? static_cast<QWidget*>(value()->turnoverBox) : value()->publicBoxes[0][0]);
    QList<QWidget*> stops;
    value()->turnoverBox->setFocus(Qt::TabFocusReason);
    for (QWidget* focus = value()->turnoverBox; !stops.contains(focus); focus = QApplication::focusWidget()) {
        stops.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(stops,
        (QList<QWidget*> {value()->turnoverBox, value()->jackpotBox, value()->copyButton, value()->backButton,
            value()->publicBoxes[0][0], value()->evenPublicButton, value()->pastePublicButton,
            value()->pasteOddsButton}));

    QDoubleSpinBox* box = value()->publicBoxes[0][0];
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), value()->publicBoxes[1][0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), value()->publicBoxes[1][1]);
    // Tab leaves the boxes from where the keyboard was, and Shift+Tab returns there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), value()->evenPublicButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), value()->publicBoxes[1][1]);

    QTest::keyClick(value(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), value()->turnoverBox);
    QTest::keyClick(value(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), value()->jackpotBox);
    QTest::keyClick(value(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), value()->publicBoxes[0][0]);

    QTest::keyClick(value(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(!window().isOpen());
    QVERIFY(nav->chanceWindow().isOpen());
}

void TestValueWindow::namesAndFit()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    QCOMPARE(value()->publicBoxes[12][1]->accessibleName(), "Svenska folket match 13 X");
    QCOMPARE(value()->publicBoxes[0][2]->accessibleName(), "Svenska folket match 1 2");
    QCOMPARE(value()->turnoverBox->accessibleName(), "Omsättning");
    QCOMPARE(value()->jackpotBox->accessibleName(), "Jackpott");
    QCOMPARE(value()->ratios[4][1]->accessibleName(), "Värdekvot match 5 X: 1,00");
    QCOMPARE(value()->planNote->text(), vinstplanText());
    QCOMPARE(value()->assumptionNote->text(), kValueAssumption);

    // Every text fits, and the window fits a 1024 x 768 screen with a title bar.
    for (QWidget* control : value()->findChildren<QWidget*>()) {
        if (ui::twipsGeometry(control).isEmpty())
            continue;
        QVERIFY2(ui::wholeTextFits(control, control->size()), qPrintable(control->objectName()));
    }
    const QSize size = value()->sizeHint();
    QVERIFY2(size.width() <= 1024 && size.height() <= 768 - 48,
        qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));

    // On that screen, framed, Värde scrolls only down, and opens with every
    // figure down to Väntat netto in view.
    QScrollArea* scroll = value()->scrollAreaForTesting();
    const int frame = 8;
    const ui::FormFit fit = ui::fitClientArea(value()->client()->size(), QSize(1024 - frame, 768 - 48),
        scroll->verticalScrollBar()->sizeHint().width());
    const auto shown = [&] {
        return QString("client %1x%2 at scale %3")
            .arg(value()->client()->width())
            .arg(value()->client()->height())
            .arg(ui::px(1500) / 100.0);
    };
    QVERIFY2(!fit.scrollsAcross, qPrintable(shown()));
    for (QWidget* figure :
        {static_cast<QWidget*>(value()->turnoverBox), static_cast<QWidget*>(value()->jackpotBox),
            static_cast<QWidget*>(value()->netBefore), static_cast<QWidget*>(value()->netDuring)}) {
        const QRect place(figure->mapTo(value()->client(), QPoint(0, 0)), figure->size());
        QVERIFY2(QRect(QPoint(0, 0), fit.viewport).contains(place),
            qPrintable(figure->objectName() + ", " + shown()));
    }
}

// Dina procent are the round's: typed in Vinstchans they show in Värde,
// set from odds in Värde they show in Vinstchans, and they stay while both
// windows close.
void TestValueWindow::oneRoundForEveryWindow()
{
    QVERIFY(createRows("28"));
    form()->chanceAction->trigger();
    chance()->perCentBoxes[4][1]->setValue(50);
    QVERIFY(openValue());
    QCOMPARE(value()->ownPerCent[4][1]->text(), "50,0");
    paste(value()->pasteOddsButton, kOdds);
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QCOMPARE(chance()->perCentBoxes[0][0]->value(), 62.2);
    QCOMPARE(nav->chanceWindow().perCent(), perCentOfText(kOdds, true));
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    form()->chanceAction->trigger();
    QCOMPARE(chance()->perCentBoxes[2][2]->value(), 1.9);
    QVERIFY(openValue());
    QCOMPARE(value()->ownPerCent[2][2]->text(), "1,9");
}

// Beside the public's per cent, the share of the rows playing each sign;
// beside the figures, the stake and the net before and during the round.
void TestValueWindow::rowSignsStakeAndNet()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    const ChanceRows rows = chanceRowsOfTipsrader(createdRader(28));
    const PerCent shares = ownRowShares(rows.codes);
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code) {
            const QString text = QString::number(shares[i][code], 'f', 1).replace('.', ',');
            QCOMPARE(value()->rowSigns[i][code]->text(), text);
            QCOMPARE(value()->rowSigns[i][code]->accessibleName(),
                QStringLiteral("Dina rader match %1 %2: ").arg(i + 1).arg(signFromCode(code)) + text);
        }
    }
    QVERIFY(value()->stake->isHidden());
    typeKronor(value()->turnoverBox, "25000000");
    const ValueTextInput library = libraryFigures(rows, nav->round(), {25'000'000, 0});
    QCOMPARE(value()->stake->text(), "28 kr");
    QCOMPARE(value()->stake->accessibleName(), "Insats: 28 kr");
    QCOMPARE(value()->netBefore->text(), kronorFigureText(library.figures->expectedWinTotal - 28));
    QVERIFY(value()->netDuring->isHidden());

    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    QVERIFY(openValueOfCorrected("1X2111X2112XE"));
    const ValueTextInput during
        = libraryFigures(savedChanceRows(), nav->round(), {25'000'000, 0}, kSaved, signsOf("1X2111X2112XE"));
    QCOMPARE(value()->stake->text(), "4 kr");
    QCOMPARE(value()->netBefore->text(), kronorFigureText(during.figures->expectedWinTotal - 4));
    QVERIFY(!value()->netDuring->isHidden());
    QCOMPARE(value()->netDuring->text(), kronorFigureText(during.duringTheRound->expectedWinTotal - 4));
    QCOMPARE(value()->netDuring->accessibleName(),
        duringTheRoundHeading(1) + ", Väntat netto: " + value()->netDuring->text());
}

// Every control says what it is for in one sentence, as its tooltip and
// its description; no name carries the "&" of its Alt key; the copy is
// told on the button, where the focus is.
void TestValueWindow::speaksAsVinstchans()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    typeKronor(value()->turnoverBox, "25000000");
    QList<QWidget*> controls {value()->evenPublicButton, value()->pastePublicButton, value()->pasteOddsButton,
        value()->turnoverBox, value()->jackpotBox, value()->rowsByValue, value()->keepBox,
        value()->keepButton, value()->copyButton, value()->backButton};
    for (const auto& match : value()->publicBoxes)
        controls.append({match.begin(), match.end()});
    for (QWidget* control : controls) {
        const QString tip = control->toolTip();
        QVERIFY2(tip.endsWith(u'.') && tip.count(u'.') == 1, qPrintable(control->objectName() + ": " + tip));
        QCOMPARE(describedAs(control), tip);
    }
    for (QWidget* control : value()->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (iface)
            QVERIFY2(
                !iface->text(QAccessible::Name).contains(u'&'), qPrintable(iface->text(QAccessible::Name)));
    }
    // The four figures a newcomer asks about are explained where they stand.
    for (const int figure : {5, 6, 7}) {
        const QString explanation = figureExplanation(valueFigureName(figure));
        QVERIFY(!explanation.isEmpty());
        QCOMPARE(describedAs(value()->before[figure]), explanation);
        QCOMPARE(describedAs(value()->figureCaptions[figure]), explanation);
    }
    QCOMPARE(describedAs(value()->ratios[0][0]), figureExplanation("Värdekvot"));
    // The picture tells its curve in words.
    QVERIFY(!value()->winCurve->toolTip().isEmpty());
    QVERIFY(describedAs(value()->winCurve).startsWith("Chans att vinna minst 15 kr: "));

    QVERIFY(QTest::qWaitForWindowActive(value()));
    value()->publicBoxes[0][0]->setFocus();
    const QString copyText = value()->copyButton->text();
    const QChar letter = copyText.at(copyText.indexOf(u'&') + 1).toUpper();
    QTest::keyClick(value(), Qt::Key(letter.unicode()), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), value()->copyButton);
    QCOMPARE(describedAs(value()->copyButton), kChanceCopiedNote);
    // A change clears what the button said it did.
    value()->publicBoxes[0][0]->setValue(50);
    QCOMPARE(describedAs(value()->copyButton), value()->copyButton->toolTip());
}

// The rows best first, each with its value, as the library ranks them; the
// list follows a per cent typed and the kronor, and during the round it
// ranks with the results so far.
void TestValueWindow::rowsByValueFollowTheRound()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    QVERIFY(value()->rowsByValue->isHidden());
    typeKronor(value()->turnoverBox, "25000000");
    const ChanceRows rows = chanceRowsOfTipsrader(createdRader(28));
    QVERIFY(!value()->rowsByValue->isHidden());
    QCOMPARE(
        listLines(value()->rowsByValue), libraryRanking(libraryFigures(rows, nav->round(), {25'000'000, 0})));
    QVERIFY(shownLine(value()->rowsByValue, 0).startsWith("1. "));
    QVERIFY(shownLine(value()->rowsByValue, 27).startsWith("28. "));

    paste(value()->pastePublicButton, kPublicPerCent);
    typeKronor(value()->jackpotBox, "3000000");
    value()->publicBoxes[4][1]->setValue(12);
    const QStringList followed = libraryRanking(libraryFigures(rows, nav->round(), {25'000'000, 3'000'000}));
    QCOMPARE(listLines(value()->rowsByValue), followed);
    QVERIFY(!value()->winCurve->isHidden());

    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    QVERIFY(openValueOfCorrected("1X2111X2112XE"));
    const ValueTextInput during = libraryFigures(
        savedChanceRows(), nav->round(), {25'000'000, 3'000'000}, kSaved, signsOf("1X2111X2112XE"));
    QCOMPARE(listLines(value()->rowsByValue), libraryRanking(during));
    // The row with 13 right so far leads, the row of all 2 comes last.
    QVERIFY(shownLine(value()->rowsByValue, 0).startsWith("1. 1X2111X2112X1: "));
    QVERIFY(shownLine(value()->rowsByValue, 3).startsWith("4. 2222222222222: "));
    QVERIFY(
        copied().contains("\nRaderna efter värde med resultaten hittills, bäst först:\n1. 1X2111X2112X1: "));
}

// "Behåll raderna" keeps the first rows of the list in the main window, in
// their created order; the windows show them, "Spara" saves them, and
// Ctrl+Z in Värde brings back the rows, List1 and antalrader as they were.
void TestValueWindow::bestRowsKeptAndTakenBack()
{
    start().setClockForTesting([] { return QDate(2004, 5, 14); });
    QVERIFY(createRows("28"));
    const std::vector<QString> created = createdRader(28);
    const QStringList listBefore = listLines(form()->rowList);
    const QString countBefore = form()->rowCountLabel->text();
    QVERIFY(openValue());
    paste(value()->pastePublicButton, kPublicPerCent);
    typeKronor(value()->turnoverBox, "25000000");
    QVERIFY(!value()->keepButton->isHidden());
    QCOMPARE(value()->keepBox->minimum(), 1);
    QCOMPARE(value()->keepBox->maximum(), 27);
    const ValueTextInput library
        = libraryFigures(chanceRowsOfTipsrader(created), nav->round(), {25'000'000, 0});
    const std::vector<int> kept = bestRows(rowsByValue(library.rowValues), 10);

    QVERIFY(QTest::qWaitForWindowActive(value()));
    value()->keepBox->setValue(10);
    QTest::mouseClick(value()->keepButton, Qt::LeftButton);
    QCOMPARE(start().klaraRaderForTesting(), 10);
    QStringList keptRows;
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(start().rowArrays().rader[k], created[std::size_t(kept[std::size_t(k)])]);
        keptRows.append(created[std::size_t(kept[std::size_t(k)])]);
    }
    QCOMPARE(listLines(form()->rowList), keptRows);
    QCOMPARE(form()->rowCountLabel->text(), "10");
    const QString line = "Behöll de 10 av 28 rader som har högst värde.";
    QCOMPARE(value()->keptNote->text(), line);
    QCOMPARE(QApplication::focusWidget(), value()->keepButton);
    QCOMPARE(describedAs(value()->keepButton), line);
    QCOMPARE(value()->rowsNote->text(), "Värde för de skapade raderna: 10 rader");
    QCOMPARE(value()->rowsByValue->model()->rowCount(), 10);
    QCOMPARE(value()->keepBox->maximum(), 9);

    // Ctrl+Z brings back every row, List1 and antalrader exactly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(start().klaraRaderForTesting(), 28);
    QCOMPARE(createdRader(28), created);
    QCOMPARE(listLines(form()->rowList), listBefore);
    QCOMPARE(form()->rowCountLabel->text(), countBefore);
    QCOMPARE(value()->rowsNote->text(), "Värde för de skapade raderna: 28 rader");
    QVERIFY(value()->keptNote->text().isEmpty());

    // Kept again, Vinstchans and Statistik show the ten, and "Spara" saves them.
    value()->keepBox->setValue(10);
    QTest::mouseClick(value()->keepButton, Qt::LeftButton);
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QCOMPARE(chance()->rowsNote->text(), "De skapade raderna: 10 rader");
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);
    QVERIFY(click(test::start::kSaveRowsButton));
    QCOMPARE(
        test::fileBytes("s05-14-2004.txt"), rowFileBytes(std::span(start().rowArrays().rader).first(10)));
    QCOMPARE(test::linesOf(test::fileBytes("i05-14-2004.txt")).size(), 9 + 3 * 10);
    QVERIFY(openStatistics());
    QVERIFY(
        nav->statisticsWindowForTesting().controls()->runFigures[0].value->accessibleName().endsWith(": 10"));
}

// Corrected rows may already be handed in: no box, no button. One created
// row has nothing to choose from.
void TestValueWindow::keepingNeedsCreatedRows()
{
    QVERIFY(createRows("1"));
    QVERIFY(openValue());
    typeKronor(value()->turnoverBox, "25000000");
    QVERIFY(!value()->keepButton->isHidden());
    QVERIFY(!value()->keepButton->isEnabled());
    QVERIFY(!value()->keepBox->isEnabled());
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTest::mouseClick(chance()->backButton, Qt::LeftButton);

    QVERIFY(openValueOfCorrected("1X2111X2112X1"));
    QVERIFY(!value()->rowsByValue->isHidden());
    QVERIFY(value()->keepButton->isHidden());
    QVERIFY(value()->keepBox->isHidden());
}

// Vinstchans opened over the correction window shows the corrected rows
// first; the created rows chosen there stay chosen once the best are kept.
void TestValueWindow::keptOverTheCorrectionWindow()
{
    QVERIFY(createRows("28"));
    QVERIFY(correctSavedDay(kSaved, kGrundrad, kSavedRows, "1X2111X2112X1"));
    QVERIFY(QTest::qWaitForWindowActive(nav->correctionWindow().form()));
    QTest::keyClick(nav->correctionWindow().form(), Qt::Key_V, Qt::AltModifier);
    QVERIFY(nav->chanceWindow().isOpen());
    QTest::mouseClick(chance()->createdChoice, Qt::LeftButton);
    QVERIFY(openValue());
    typeKronor(value()->turnoverBox, "25000000");
    value()->keepBox->setValue(5);
    QTest::mouseClick(value()->keepButton, Qt::LeftButton);
    QCOMPARE(start().klaraRaderForTesting(), 5);
    QCOMPARE(value()->rowsNote->text(), "Värde för de skapade raderna: 5 rader");
    QVERIFY(chance()->createdChoice->isChecked());
    QCOMPARE(chance()->rowsNote->text(), "De skapade raderna: 5 rader");
}

// Ctrl+Z takes back the last change of many boxes, even from a kronor box
// being typed in, and the figures follow; once.
void TestValueWindow::manyBoxChangesTakenBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("own");
    QTest::newRow("Jämna folkets procent") << "jamna_folket" << QString() << false;
    QTest::newRow("Klistra in folkets procent") << "klistra_folket" << kPublicPerCent << false;
    QTest::newRow("Klistra in odds") << "klistra_odds" << kOdds << true;
}

void TestValueWindow::manyBoxChangesTakenBack()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(bool, own);
    QVERIFY(createRows("28"));
    nav->round().ownPerCent[0] = {50, 30, 20};
    nav->round().publicPerCent[0] = {20, 30, 50};
    nav->round().turnoverText = QStringLiteral("25000000");
    QVERIFY(openValue());
    QVERIFY(QTest::qWaitForWindowActive(value()));
    const Round before = nav->round();
    const QString expected = value()->before[4]->text();
    paste(value()->findChild<QPushButton*>(button), text);
    QVERIFY(messages.isEmpty());
    QVERIFY((own ? nav->round().ownPerCent : nav->round().publicPerCent)
        != (own ? before.ownPerCent : before.publicPerCent));
    QVERIFY(value()->before[4]->text() != expected);
    QCOMPARE(value()->oddsNote->text(), own ? kOddsTakenNote : QString());

    typeKronor(value()->jackpotBox, "1");
    QTest::keyClick(value()->jackpotBox, Qt::Key_Backspace);
    QTest::keyClick(value()->jackpotBox, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(nav->round().ownPerCent, before.ownPerCent);
    QCOMPARE(nav->round().publicPerCent, before.publicPerCent);
    QCOMPARE(value()->publicBoxes[0][0]->text(), "20,0");
    QCOMPARE(value()->ownPerCent[0][0]->text(), "50,0");
    QCOMPARE(value()->before[4]->text(), expected);
    QVERIFY(value()->oddsNote->text().isEmpty());
    QVERIFY(!window().takeBackStepForTesting());
}

// After the odds the line and the button say what was done. Vinstchans
// keeps its own step, but not once Värde has set its per cent from odds.
void TestValueWindow::oddsTakenBackLeaveVinstchansItsStep()
{
    QVERIFY(createRows("28"));
    QVERIFY(nav->chanceWindow().isOpen() || (form()->chanceAction->trigger(), true));
    QTest::mouseClick(chance()->evenButton, Qt::LeftButton);
    QVERIFY(openValue());
    paste(value()->pasteOddsButton, kOdds);
    QCOMPARE(value()->oddsNote->accessibleName(), kOddsTakenNote);
    QCOMPARE(value()->pasteOddsButton->accessibleDescription(), kOddsTakenNote);
    QTest::keyClick(value()->pasteOddsButton, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(nav->round().ownPerCent, evenPerCent());
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTRY_VERIFY(!window().isOpen());
    // Nothing changed in Vinstchans's per cent: its step is still there.
    QVERIFY(nav->chanceWindow().takeBackStepForTesting());

    QTest::mouseClick(chance()->evenButton, Qt::LeftButton);
    QVERIFY(openValue());
    paste(value()->pasteOddsButton, kOdds);
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTRY_VERIFY(!window().isOpen());
    // The odds stand: Vinstchans's step would take them away unseen.
    QVERIFY(!nav->chanceWindow().takeBackStepForTesting());
    QCOMPARE(nav->round().ownPerCent, perCentOfText(kOdds, true));
}

// The figures follow a kronor box at every key that leaves whole kronor
// in it; a text that is not kronor yet leaves them as they were.
void TestValueWindow::kronorFollowTyping()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    QLineEdit* box = value()->turnoverBox;
    box->setFocus();
    QTest::keyClicks(box, "2500000");
    QCOMPARE(nav->round().turnoverText, "2500000");
    QVERIFY(!value()->before[4]->isHidden());
    const QString shown = value()->before[4]->text();
    QTest::keyClicks(box, "x");
    QVERIFY(ui::isMarkedWrong(box));
    QCOMPARE(nav->round().turnoverText, "2500000");
    QCOMPARE(value()->before[4]->text(), shown);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "0");
    QVERIFY(!ui::isMarkedWrong(box));
    QCOMPARE(nav->round().turnoverText, "25000000");
    QVERIFY(value()->before[4]->text() != shown);
}

// While Värde is open over Vinstchans only Värde's buttons show; back in
// Vinstchans its buttons are there again, the focus on "Värde".
void TestValueWindow::oneRowOfButtons()
{
    QVERIFY(createRows("28"));
    QVERIFY(openValue());
    for (const QWidget* button : std::initializer_list<const QWidget*> {chance()->evenButton,
             chance()->pasteButton, chance()->copyButton, chance()->valueButton, chance()->backButton})
        QVERIFY2(button->isHidden(), qPrintable(button->objectName()));
    QTest::mouseClick(value()->backButton, Qt::LeftButton);
    QTRY_VERIFY(!window().isOpen());
    for (const QWidget* button : std::initializer_list<const QWidget*> {chance()->evenButton,
             chance()->pasteButton, chance()->copyButton, chance()->valueButton, chance()->backButton})
        QVERIFY2(!button->isHidden(), qPrintable(button->objectName()));
    QCOMPARE(chance()->focusWidget(), chance()->valueButton);
}

QTEST_MAIN(TestValueWindow)
#include "test_value_window.moc"
