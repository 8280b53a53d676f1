// The correction window as the user meets it: its opening state, loading the
// grundrad of a typed date, entering the result with its colours, the
// correction run with its texts, list, messages and result file, and what
// stays with the window object when the user goes back and comes again.

#include "correction/correction_fixture.h"
#include "window_fixture.h"

#include "core/tipsrad.h"
#include "correction/correction_run.h"
#include "correction/result_file.h"
#include "files/base_row_file.h"
#include "files/file_writing.h"
#include "files/row_file.h"
#include "ui/appearance.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>

#include <memory>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// The day of the correction; the saved files are of the day before.
const QDate kToday(2024, 3, 2);
// The name carries the day the correction is run, taken from the clock, and not the date typed in
// the window: files of 03-01-2024 corrected on 03-02-2024 give r03-02-2024.txt.
const QString kResultName = "r03-02-2024.txt";
const QString kResultSaved
    = "Har sparat din information om hur du valt dina rader i filen r03-02-2024.txt klart";

// Green marks a result equal to the base sign of its match. Red marks one that differs, and
// appears only when a selector is moved, not when a grundrad is loaded.
const QColor kGreen(128, 255, 128);
const QColor kRed(255, 128, 128);

// A function and not a constant, because init() replaces the application palette. A colour read at
// static initialisation would be the old one.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// The run's controls, each with the text it shows.
const QString kRunTexts[] = {correction::kRowCountLabel, correction::kBaseCorrectLabel,
    correction::kUnfinishedLabel, correction::kBestCaption, correction::kBestLabel,
    correction::kReachableCaption, correction::kReachableLabel, correction::kBestRowLabel};

}  // namespace

class TestCorrectionWindow : public WindowFixture {
    Q_OBJECT

    CorrectionWindow& window() { return nav->correctionWindow(); }
    QString text(const QString& name) { return control<QLabel>(name)->text(); }
    QLabel* resultLabel(int match) { return control<QLabel>(correction::resultLabel(match)); }
    QScrollBar* selector(int match) { return control<QScrollBar>(correction::resultSelector(match)); }
    QColor background(QLabel* label) { return label->palette().color(QPalette::Window); }
    QStringList baseLabelTexts()
    {
        QStringList texts;
        for (int k = 1; k <= 13; ++k)
            texts << text(correction::baseLabel(k));
        return texts;
    }
    QStringList runTexts()
    {
        QStringList texts;
        for (const QString& name : kRunTexts)
            texts << text(name) + (shown(name) ? "" : " (hidden)");
        return texts;
    }

    // The name a screen reader says for a control.
    QString spokenName(const QString& name)
    {
        // The query gives null when the control has no accessible interface. The empty name
        // returned then fails the comparison instead of crashing the test.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control(name));
        return spoken ? spoken->text(QAccessible::Name) : QString();
    }

    [[nodiscard]] bool typeDate(const QString& date) { return enterText(correction::kDateEdit, date); }
    [[nodiscard]] bool loadBaseRow(const QString& date)
    {
        STEP_VERIFY(typeDate(date));
        STEP_VERIFY(click(correction::kLoadBaseRowButton));
        return true;
    }

    // Sets the result of the 13 matches from a text like "1X2E1X21EX211".
    [[nodiscard]] bool enterResult(const QString& result)
    {
        const QString order = "E1X2";
        for (int k = 1; k <= 13; ++k)
            STEP_VERIFY(setSelector(correction::resultSelector(k), int(order.indexOf(result.at(k - 1)))));
        return true;
    }

    [[nodiscard]] bool saveFiles(const QString& date, const QString& grundrad, const QStringList& rows)
    {
        STEP_VERIFY(putFile("g" + date + ".txt", baseRowFileBytes(signsOf(grundrad))));
        STEP_VERIFY(putFile("s" + date + ".txt", rowFileBytes(raderOf(rows))));
        return true;
    }

    // The grundrad of kSaved loaded, its rows saved, the result entered.
    [[nodiscard]] bool readyToCorrect(const QStringList& rows, const QString& result)
    {
        STEP_VERIFY(saveFiles(kSaved, kGrundrad, rows));
        STEP_VERIFY(loadBaseRow(kSaved));
        STEP_VERIFY(enterResult(result));
        messages.clear();
        return true;
    }

    // A screen reader hears each value with its caption as the run left it.
    [[nodiscard]] bool spokenRunValuesAsShown()
    {
        for (auto [caption, value] : {std::pair {correction::kRowCountCaption, correction::kRowCountLabel},
                 {correction::kBaseCorrectCaption, correction::kBaseCorrectLabel},
                 {correction::kUnfinishedCaption, correction::kUnfinishedLabel},
                 {correction::kBestCaption, correction::kBestLabel},
                 {correction::kReachableCaption, correction::kReachableLabel}})
            STEP_COMPARE(control(value)->accessibleName(), text(caption) + ": " + text(value).trimmed());
        STEP_COMPARE(control(correction::kBestRowLabel)->accessibleName(),
            "Rad med mest rätt: " + text(correction::kBestRowLabel).trimmed());
        return true;
    }

private slots:
    void init()
    {
        QVERIFY(startProgram());
        // A button face unlike the window colour, so that the two cannot be
        // mistaken for each other.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, QColor(200, 190, 170));
        QApplication::setPalette(palette);
        window().setClockForTesting([] { return kToday; });
        nav->showCorrection();
        QVERIFY(window().isOpen());
    }

    void cleanup() { stopProgram(); }

    void openingState()
    {
        ui::Form* form = window().form();
        QCOMPARE(form->objectName(), correction::kWindow);
        QCOMPARE(form->windowTitle(), QString("Rätta dina rader utifrån sparad fil"));
        QCOMPARE(text(correction::kDateCaption), QString("Ange datum på filen som ska läsas in  MM-DD-ÅÅÅÅ"));
        // The buttons show the same texts, one letter of each underlined for Alt.
        QCOMPARE(control<QPushButton>(correction::kLoadBaseRowButton)->text(), QString("&Läs in grundraden"));
        QCOMPARE(control<QPushButton>(correction::kCorrectButton)->text(),
            QString("&Rätta enligt ovan angiven och inlämnad fil"));
        QCOMPARE(control<QPushButton>(correction::kBackButton)->text(), QString("&Tillbaka"));
        QCOMPARE(spokenName(correction::kLoadBaseRowButton), QString("Läs in grundraden"));
        QCOMPARE(control<QPushButton>(correction::kCorrectButton)->text(),
            QString("&Rätta enligt ovan angiven och inlämnad fil"));
        QCOMPARE(control<QPushButton>(correction::kBackButton)->text(), QString("&Tillbaka"));
        QCOMPARE(spokenName(correction::kLoadBaseRowButton), QString("Läs in grundraden"));
        QCOMPARE(
            spokenName(correction::kCorrectButton), QString("Rätta enligt ovan angiven och inlämnad fil"));
        QCOMPARE(spokenName(correction::kBackButton), QString("Tillbaka"));
        // The keys of the windows over this one are named where a player
        // looks for a way on.
        for (const QString& name : {correction::kBackButton, correction::kCorrectButton}) {
            QVERIFY2(control(name)->toolTip().contains("Alt+S"), qPrintable(name));
            QVERIFY2(control(name)->toolTip().contains("Alt+V"), qPrintable(name));
        }
        QCOMPARE(text(correction::kBestCaption), QString("Rad med mest rätt just nu"));
        QVERIFY(control<QLineEdit>(correction::kDateEdit)->text().isEmpty());
        QCOMPARE(control<QAbstractItemView>(correction::kCorrectedList)->model()->rowCount(), 0);

        QStringList shownNames;
        for (QWidget* w : form->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isHidden())
                shownNames << w->objectName();
        }
        shownNames.sort();
        QCOMPARE(shownNames,
            (QStringList {correction::kLoadBaseRowButton, correction::kBackButton, correction::kDateCaption,
                correction::kDateEdit}));

        for (int k = 1; k <= 13; ++k) {
            QCOMPARE(resultLabel(k)->text(), QString("E"));
            QCOMPARE(background(resultLabel(k)), buttonFace());
            QCOMPARE(selector(k)->value(), 0);
            QCOMPARE(selector(k)->maximum(), 3);
            QCOMPARE(selector(k)->orientation(), Qt::Horizontal);
            QCOMPARE(selector(k)->accessibleName(), QStringLiteral("Resultat match %1").arg(k));
            QVERIFY(text(correction::baseLabel(k)).isEmpty());
        }
        QCOMPARE(control(correction::kDateEdit)->accessibleName(), QString("Datum på filen"));
    }

    // The date box holds what is typed, exactly: the saved days are a list
    // below it that only Down or Alt+Down opens, and a day chosen there fills
    // the box. The keys go where the window system sends them, to the widget
    // that has the focus: a list that left the focus in the box would have
    // the box read the typed date at Return.
    void dateBoxOffersTheSavedDays()
    {
        QVERIFY(saveFiles("05-14-2004", kGrundrad, {}));
        QVERIFY(saveFiles("05-14-2004 (1)", "2222222222222", {}));
        QVERIFY(putFile("s02-28-2024.txt", "\"Stryktips\"\r\n\r\n"));
        QVERIFY(click(correction::kBackButton));
        nav->showCorrection();

        CorrectionForm* c = window().controls();
        const auto days = qobject_cast<const QStringListModel*>(c->savedDays->model());
        QVERIFY(days);
        QCOMPARE(days->stringList(), (QStringList {"02-28-2024", "05-14-2004", "05-14-2004 (1)"}));

        window().form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window().form()));
        auto box = c->dateEdit;
        QTRY_VERIFY(box->hasFocus());
        SavedDayList* list = c->savedDays;
        // Typed texts stay as typed, the list closed, and name their own files.
        for (const QString& typed : {QStringLiteral("05-14-2004 "), QStringLiteral("05-1")}) {
            box->clear();
            QTest::keyClicks(box, typed);
            QCOMPARE(box->text(), typed);
            QVERIFY(!list->isVisible());
            messages.clear();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(messages,
                QStringList {"Kunde inte läsa filen g" + typed + ".txt i mappen " + QDir::currentPath()
                    + ": filen finns inte. Kontrollera datumet, eller spara raderna först."});
            QTRY_VERIFY(box->hasFocus());
        }

        // Down opens the list at the day that begins as the box does, with
        // the focus; Down again and Return take the next day and read
        // nothing, a second Return reads it.
        box->setText("05-1");
        messages.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(list->isVisible());
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().data().toString(), "05-14-2004");
        // Wider than the box where a day needs it: no day is cut short.
        QVERIFY(list->viewport()->width() > list->fontMetrics().horizontalAdvance("05-14-2004 (1)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box->text(), "05-14-2004 (1)");
        QCOMPARE(messages, QStringList());
        QCOMPARE(window().loadedBaseRow(), Signs());
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(messages.isEmpty());
        QCOMPARE(window().loadedBaseRow(), signsOf("2222222222222"));

        // Alt+Down opens it too; Escape closes only the list, Enter on the
        // keypad takes a day as Return does.
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->setText("0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().data().toString(), "02-28-2024");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(window().isOpen());
        QCOMPARE(box->text(), "0");
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box->text(), "02-28-2024");
        QCOMPARE(messages, QStringList());

        // A click takes a day; the focus leaving closes the list unchosen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(list->isVisible());
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box->text(), "05-14-2004");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box->text(), "05-14-2004");
        QCOMPARE(messages, QStringList());
    }

    // With no saved day there is no list to open.
    void noSavedDaysNoList()
    {
        auto box = window().controls()->dateEdit;
        window().form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window().form()));
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(!window().controls()->savedDays->isVisible());
        QVERIFY(box->hasFocus());
        QVERIFY(window().isOpen());
    }

    // A folder whose names could not be read when the window opened: Down
    // says so before it offers the days it read.
    void aFolderThatCannotBeReadIsToldAtTheList()
    {
        QVERIFY(saveFiles("05-14-2004", kGrundrad, {}));
        QVERIFY(click(correction::kBackButton));
        setFileCallFailureOnPathForTesting(
            [](FileCall call, const QByteArray&) { return call == FileCall::ReadFolder ? EIO : 0; });
        nav->showCorrection();
        setFileCallFailureForTesting({});
        auto box = window().controls()->dateEdit;
        window().form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window().form()));
        QTRY_VERIFY(box->hasFocus());
        messages.clear();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(messages,
            QStringList {
                "Kunde inte läsa mappen " + QDir::currentPath() + " (" + qt_error_string(EIO) + ")."});
        QVERIFY(window().isOpen());
    }

    void loadsTheSavedGrundrad()
    {
        QVERIFY(saveFiles(kSaved, kGrundrad, {}));
        QVERIFY(loadBaseRow(kSaved));
        QVERIFY(messages.isEmpty());
        QCOMPARE(baseLabelTexts(), signList(kGrundrad));
        QCOMPARE(window().loadedBaseRow(), signsOf(kGrundrad));
        for (const QString& name :
            {correction::kBaseRowHeading, correction::kResultCaption, correction::kCorrectButton,
                correction::baseLabel(1), correction::baseLabel(13), correction::resultSelector(1),
                correction::resultSelector(13), correction::resultLabel(1), correction::resultLabel(13)})
            QVERIFY2(shown(name), qPrintable(name));
        for (const QString& name : kRunTexts)
            QVERIFY2(!shown(name), qPrintable(name));
        QVERIFY(!shown(correction::kCorrectedList));
        // "E" never equals a sign, so the result labels stay on the button face.
        for (int k = 1; k <= 13; ++k)
            QCOMPARE(background(resultLabel(k)), buttonFace());
    }

    // A base-row file as an editor may leave it: an item with a blank before
    // the sign and 2000 bytes of anything after the 13th item. It loads, its
    // items shown as they are; " 1" is no "1", so a result of 1 is wrong.
    void loadsAnEditedBaseRowFile()
    {
        QVERIFY(putFile("g" + kSaved + ".txt",
            QByteArray(" 1\r\nX\r\n2\r\n1\r\n1\r\n1\r\nX\r\n2\r\n1\r\n1\r\n2\r\nX\r\n1\r\n")
                + QByteArray(2000, '\x01')));
        QVERIFY(loadBaseRow(kSaved));
        QVERIFY(messages.isEmpty());
        QCOMPARE(baseLabelTexts(),
            (QStringList {" 1", "X", "2", "1", "1", "1", "X", "2", "1", "1", "2", "X", "1"}));
        selector(1)->setValue(1);
        QCOMPARE(background(resultLabel(1)), kRed);
    }

    // Each colour has two cues besides: what a screen reader says of the
    // label, and a thicker border on a wrong result.
    void changeRuleColours_data()
    {
        QTest::addColumn<QList<int>>("values");  // set in turn on match 1, whose base sign is "1"
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<int>("border");
        const QString right = "rätt, stämmer med grundraden";
        const QString wrong = "fel, stämmer inte med grundraden";
        QTest::newRow("1 on base 1") << QList<int> {1} << "1" << kGreen << right << 1;
        QTest::newRow("X on base 1") << QList<int> {2} << "X" << kRed << wrong << 3;
        QTest::newRow("2 on base 1") << QList<int> {3} << "2" << kRed << wrong << 3;
        QTest::newRow("1, then back to E") << QList<int> {1, 0} << "E" << buttonFace() << "ej klar" << 1;
        QTest::newRow("X, then 1") << QList<int> {2, 1} << "1" << kGreen << right << 1;
    }
    void changeRuleColours()
    {
        QFETCH(QList<int>, values);
        QFETCH(QString, sign);
        QFETCH(QColor, colour);
        QFETCH(QString, cue);
        QFETCH(int, border);
        QVERIFY(saveFiles(kSaved, kGrundrad, {}));
        QVERIFY(loadBaseRow(kSaved));
        QCOMPARE(text(correction::baseLabel(1)), QString("1"));
        QCOMPARE(control(correction::baseLabel(1))->accessibleName(), QString("Grundrad match 1: 1"));
        for (int value : values)
            selector(1)->setValue(value);
        QCOMPARE(resultLabel(1)->text(), sign);
        QCOMPARE(background(resultLabel(1)), colour);
        QCOMPARE(resultLabel(1)->accessibleDescription(), cue);
        // The selector says the same after its sign.
        QCOMPARE(selector(1)->accessibleDescription(), sign + ", " + cue);
        QCOMPARE(resultLabel(1)->lineWidth(), border);
        QCOMPARE(resultLabel(1)->accessibleName(), "Resultattecken match 1: " + sign);
        // The other matches are untouched.
        QCOMPARE(resultLabel(2)->text(), QString("E"));
        QCOMPARE(background(resultLabel(2)), buttonFace());
        QCOMPARE(resultLabel(2)->accessibleDescription(), QString("ej klar"));
        QCOMPARE(selector(2)->accessibleDescription(), QString("E, ej klar"));
        QCOMPARE(resultLabel(2)->lineWidth(), 1);
    }

    void baseRowLoadColours()
    {
        QVERIFY(saveFiles(kSaved, kGrundrad, {}));
        QVERIFY(saveFiles("03-08-2024", "XX2E11X2112X1", {}));
        QVERIFY(loadBaseRow(kSaved));
        selector(1)->setValue(2);  // "X" against "1"
        selector(2)->setValue(1);  // "1" against "X"
        selector(3)->setValue(3);  // "2" against "2"
        QCOMPARE(background(resultLabel(1)), kRed);
        QCOMPARE(background(resultLabel(2)), kRed);
        QCOMPARE(background(resultLabel(3)), kGreen);

        QCOMPARE(resultLabel(2)->lineWidth(), 3);

        // Loading colours green or button face, never red; the cues follow
        // the colours as painted, and "ej klar" is said of an "E" alone.
        QVERIFY(loadBaseRow("03-08-2024"));
        // match | colour | what label and selector say besides the sign
        const std::tuple<int, QColor, QString> loaded[] = {
            {1, kGreen, "rätt, stämmer med grundraden"},
            {2, buttonFace(), ""},  // a result that is not the base sign: the face tells nothing
            {3, kGreen, "rätt, stämmer med grundraden"},
            {4, kGreen, "ej klar, stämmer med grundraden"},  // "E" against a base "E"
            {5, buttonFace(), "ej klar"},
        };
        for (const auto& [match, colour, cue] : loaded) {
            QCOMPARE(background(resultLabel(match)), colour);
            QCOMPARE(resultLabel(match)->accessibleDescription(), cue);
            const QString sign = resultLabel(match)->text();
            QCOMPARE(selector(match)->accessibleDescription(), cue.isEmpty() ? sign : sign + ", " + cue);
        }
        QCOMPARE(resultLabel(2)->lineWidth(), 1);
        // Moving a selector afterwards applies the change rule again.
        selector(2)->setValue(3);
        QCOMPARE(background(resultLabel(2)), kRed);
        QCOMPARE(resultLabel(2)->accessibleDescription(), QString("fel, stämmer inte med grundraden"));
        QCOMPARE(selector(2)->accessibleDescription(), QString("2, fel, stämmer inte med grundraden"));
    }

    void loadingTwiceKeepsTheResult()
    {
        QVERIFY(saveFiles(kSaved, kGrundrad, {}));
        QVERIFY(saveFiles("03-08-2024", "2222222222222", {}));
        QVERIFY(loadBaseRow(kSaved));
        QVERIFY(enterResult("1X2E1X21EX211"));
        QVERIFY(loadBaseRow("03-08-2024"));
        QVERIFY(messages.isEmpty());
        QCOMPARE(baseLabelTexts(), signList("2222222222222"));
        QCOMPARE(window().loadedBaseRow(), signsOf("2222222222222"));
        QStringList result;
        for (int k = 1; k <= 13; ++k)
            result << resultLabel(k)->text();
        QCOMPARE(result.join(""), QString("1X2E1X21EX211"));
        QCOMPARE(selector(1)->value(), 1);
        QCOMPARE(selector(4)->value(), 0);
        QCOMPARE(selector(13)->value(), 1);
    }

    void refusedLoads_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("labelsShown");  // Label2 and the base labels after the failed load
        const QString refused
            = "Datumet \"%1\" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. "
              "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.";
        QTest::newRow("missing file, first load")
            << false << "03-09-2024"
            << "Kunde inte läsa filen g03-09-2024.txt i mappen %folder: filen finns inte. Kontrollera "
               "datumet, eller spara raderna först."
            << true;
        QTest::newRow("missing file after a load")
            << true << "03-09-2024"
            << "Kunde inte läsa filen g03-09-2024.txt i mappen %folder: filen finns inte. Kontrollera "
               "datumet, eller spara raderna först."
            << true;
        QTest::newRow("fewer than 13 items") << true << "short"
                                             << "Kunde inte läsa filen gshort.txt i mappen %folder: filen "
                                                "har färre än 13 tecken. Kontrollera datumet."
                                             << true;
        QTest::newRow("date in another order")
            << false << "2024-03-01"
            << "Kunde inte läsa filen g2024-03-01.txt i mappen %folder: filen finns inte. Kontrollera "
               "datumet, eller spara raderna först."
            << true;
        QTest::newRow("trailing blank") << false << kSaved + " "
                                        << "Kunde inte läsa filen g03-01-2024 .txt i mappen %folder: filen "
                                           "finns inte. Kontrollera datumet, eller spara raderna först."
                                        << true;
        const QString outside = "x/../../g" + kSaved;
        QTest::newRow("path separator, first load") << false << outside << refused.arg(outside) << false;
        QTest::newRow("path separator after a load")
            << true << "03/01/2024" << refused.arg("03/01/2024") << true;
    }
    void refusedLoads()
    {
        QFETCH(bool, loadedBefore);
        QFETCH(QString, dateText);
        QFETCH(QString, message);
        QFETCH(bool, labelsShown);
        // A base-row file outside the working directory, which the path of the
        // first refused text would reach from the folder "gx" here.
        QVERIFY(saveFiles(kSaved, kGrundrad, {}));
        QVERIFY(QDir().mkpath("sub/gx"));
        QVERIFY(QDir::setCurrent("sub"));
        QVERIFY(QFile::exists("gx/../../g" + kSaved + ".txt"));
        QVERIFY(putFile("gshort.txt", "\"1\"\r\n\"X\"\r\n\"2\"\r\n"));
        if (loadedBefore) {
            QVERIFY(putFile("g" + kSaved + ".txt", baseRowFileBytes(signsOf(kGrundrad))));
            QVERIFY(loadBaseRow(kSaved));
            QVERIFY(messages.isEmpty());
        }
        const QStringList before = baseLabelTexts();
        const Signs loadedBefore13 = window().loadedBaseRow();

        QVERIFY(loadBaseRow(dateText));
        // Failures name the folder where the file was looked for.
        QCOMPARE(messages, QStringList {message.replace("%folder", QDir::currentPath())});
        QCOMPARE(baseLabelTexts(), before);
        QCOMPARE(window().loadedBaseRow(), loadedBefore13);
        QCOMPARE(shown(correction::kBaseRowHeading), labelsShown);
        QCOMPARE(shown(correction::baseLabel(1)), labelsShown);
        // Command1 and the result entry come only with a grundrad loaded in full.
        QCOMPARE(shown(correction::kCorrectButton), loadedBefore);
        QCOMPARE(shown(correction::resultSelector(1)), loadedBefore);
        QVERIFY(window().isOpen());
    }

    void correctionRun_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("texts");  // the run's controls, in the order of kRunTexts
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("spoken");  // read with the result-file message

        const QString most = "Mest rätt just nu";
        const QString best = "Högsta antalet rätt du fick";
        const QString max = "Antal rätt du kan få som max";
        // Rows 1X21X21X21X21, 1111XX211X122, 1X2111X2112X1; the grundrad is
        // 1X2111X2112X1, so the third row equals it.
        QTest::newRow("some unfinished")
            << "1X2E1X21EX211"
            << QStringList {"3", " 6", " 2", most, "6", max, "8", " 1 X 2 1 1 1 X 2 1 1 2 X 1"}
            << QStringList {"Talong  1= 4", "Talong  2= 5", "Talong  3= 6"}
            << "Antal rader som har rättats: 3\nAntal rätt mot grundraden: 6\nAntal matcher som ej är klara: "
               "2\nMest rätt just nu: 6\nAntal rätt du kan få som max: 8";
        QTest::newRow("every match unfinished")
            << "EEEEEEEEEEEEE"
            << QStringList {"3", " 0", " 13", most, "0", max, "13", " 1 X 2 1 X 2 1 X 2 1 X 2 1"}
            << QStringList {"Talong  1= 0", "Talong  2= 0", "Talong  3= 0"}
            << "Antal rader som har rättats: 3\nAntal rätt mot grundraden: 0\nAntal matcher som ej är klara: "
               "13\nMest rätt just nu: 0\nAntal rätt du kan få som max: 13";
        QTest::newRow("every match finished") << "1X2111X2112X1"
                                              << QStringList {"3", " 13", " 0", best, "13", max + " (hidden)",
                                                     "13 (hidden)", " 1 X 2 1 1 1 X 2 1 1 2 X 1"}
                                              << QStringList {"Talong  1= 6", "Talong  2= 3", "Talong  3= 13"}
                                              << "Antal rader som har rättats: 3\nAntal rätt mot grundraden: "
                                                 "13\nAntal matcher som ej är klara: "
                                                 "0\nHögsta antalet rätt du fick: 13";
    }
    void correctionRun()
    {
        QFETCH(QString, result);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, lines);
        QFETCH(QString, spoken);
        const QStringList rows {"1X21X21X21X21", "1111XX211X122", kGrundrad};
        QVERIFY(readyToCorrect(rows, result));

        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(runTexts(), texts);
        QCOMPARE(listLines(), lines);
        QVERIFY(spokenRunValuesAsShown());
        for (const QString& name : {correction::kRowCountCaption, correction::kBaseCorrectCaption,
                 correction::kUnfinishedCaption, correction::kBestRowCaption, correction::kCorrectedList})
            QVERIFY2(shown(name), qPrintable(name));
        QCOMPARE(messages, QStringList {kResultSaved});
        QCOMPARE(messageDescriptions, QStringList {spoken});

        // The result file lists the rows against the loaded grundrad.
        std::vector<QString> rowTexts;
        std::vector<int> counts;
        for (const QString& row : rows) {
            rowTexts.push_back(rowTextOf(signList(row)));
            counts.push_back(lines[int(counts.size())].section('=', 1).trimmed().toInt());
        }
        QCOMPARE(window().readRowsForTesting(), rowTexts);
        ResultListing listing {signsOf(kGrundrad), rowTexts, counts, signsOf(result), int(result.count('E'))};
        QCOMPARE(fileBytes(kResultName), resultFileBytes("03-02-2024", listing));
    }

    void noRows()
    {
        QVERIFY(readyToCorrect({}, "1X2EEEEEEEEEE"));
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(runTexts(),
            (QStringList {
                "0", " 3", " 10", "Mest rätt just nu", "0", "Antal rätt du kan få som max", "10", ""}));
        QVERIFY(listLines().isEmpty());
        QCOMPARE(messages, QStringList {kResultSaved});
        QCOMPARE(fileBytes(kResultName).count("\r\n"), 5);
        QVERIFY(fileBytes(kResultName).startsWith("03-02-2024\r\n \r\n"));
    }

    // A row file holding more rows than a correction takes: the first 10001
    // are corrected and listed, and the run then says how many were left out.
    void rowsBeyondTheCapacityAreSaid()
    {
        QVERIFY(readyToCorrect(QStringList(kRaderCapacity + 3, kGrundrad), "1X2E1X21EX211"));
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages,
            (QStringList {
                kResultSaved, " 3 rader i filen rättades inte: Brolvax rättar högst 10001 rader."}));
        QCOMPARE(text(correction::kRowCountLabel), QString("10001"));
        QCOMPARE(listLines().size(), kRaderCapacity);
    }

    void runEndsEarly_data()
    {
        QTest::addColumn<QString>("dateText");  // typed after loading the grundrad
        QTest::addColumn<QByteArray>("rowFile");  // written as s03-05-2024.txt
        QTest::addColumn<QString>("message");
        QTest::newRow("stamp in lower case")
            << "03-05-2024" << QByteArray("\"stryktips\"\r\nE,1,X,2,1,1,1,X,2,1,1,2,X,1\r\n\r\n")
            << "Du har inget Stryktips stämpel i filen. Vi avslutar";
        QTest::newRow("empty row file")
            << "03-05-2024" << QByteArray() << "Du har inget Stryktips stämpel i filen. Vi avslutar";
        QTest::newRow("missing row file") << "03-06-2024" << QByteArray("\"Stryktips\"\r\n\r\n")
                                          << "Kunde inte läsa filen s03-06-2024.txt i mappen %folder: filen "
                                             "finns inte. Kontrollera datumet, eller spara raderna först.";
        QTest::newRow("path separator")
            << "./03-05-2024" << QByteArray("\"Stryktips\"\r\nE,1,X,2,1,1,1,X,2,1,1,2,X,1\r\n\r\n")
            << "Datumet \"./03-05-2024\" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. "
               "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.";
    }
    void runEndsEarly()
    {
        QFETCH(QString, dateText);
        QFETCH(QByteArray, rowFile);
        QFETCH(QString, message);
        QVERIFY(readyToCorrect({kGrundrad}, "1X2E1X21EX211"));
        QVERIFY(putFile("s03-05-2024.txt", rowFile));
        QVERIFY(typeDate(dateText));

        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages, QStringList {message.replace("%folder", QDir::currentPath())});
        // Nothing was counted, so nothing is read out with the message.
        QCOMPARE(messageDescriptions, QStringList {QString()});
        QVERIFY(listLines().isEmpty());
        QVERIFY(!QFile::exists(kResultName));
        QVERIFY(window().readRowsForTesting().empty());
        // The run showed its controls before reading; they keep their texts.
        QCOMPARE(runTexts(),
            (QStringList {
                "", "", "", "Rad med mest rätt just nu", "", "Antal rätt du kan få som max", "", ""}));
        QVERIFY(shown(correction::kCorrectedList));
        QVERIFY(shown(correction::kCorrectButton));

        // A good date afterwards runs as usual.
        QVERIFY(typeDate(kSaved));
        messages.clear();
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages, QStringList {kResultSaved});
        QCOMPARE(listLines(), QStringList {"Talong  1= 6"});
    }

    void twoRunsShowTheSame()
    {
        QVERIFY(readyToCorrect({"1X21X21X21X21", "1111XX211X122", kGrundrad}, "1X2E1X21EX211"));
        QVERIFY(click(correction::kCorrectButton));
        const QStringList texts = runTexts();
        const QStringList lines = listLines();
        const QByteArray file = fileBytes(kResultName);
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(runTexts(), texts);
        QCOMPARE(listLines(), lines);
        QVERIFY(spokenRunValuesAsShown());
        QCOMPARE(fileBytes(kResultName), file);
        QCOMPARE(messages, (QStringList {kResultSaved, kResultSaved}));
    }

    void selectorChangeLeavesTheRun()
    {
        QVERIFY(readyToCorrect({"1X21X21X21X21", "1111XX211X122", kGrundrad}, "1X2E1X21EX211"));
        QVERIFY(click(correction::kCorrectButton));
        const QStringList texts = runTexts();
        const QStringList lines = listLines();
        selector(4)->setValue(1);
        selector(1)->setValue(0);
        QCOMPARE(resultLabel(4)->text(), QString("1"));
        QCOMPARE(background(resultLabel(4)), kGreen);
        QCOMPARE(resultLabel(1)->text(), QString("E"));
        QCOMPARE(runTexts(), texts);
        QCOMPARE(listLines(), lines);
    }

    void unwritableResultFile()
    {
        QVERIFY(readyToCorrect({"1X21X21X21X21", kGrundrad}, "1X2E1X21EX211"));
        QVERIFY(QDir().mkdir(kResultName));
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages,
            QStringList {"Kunde inte spara filen r03-02-2024.txt i mappen " + QDir::currentPath()
                + ": det finns en mapp med det namnet."});
        QCOMPARE(listLines(), (QStringList {"Talong  1= 4", "Talong  2= 6"}));
        QCOMPARE(text(correction::kBestLabel), QString("6"));
        QVERIFY(window().isOpen());

        QVERIFY(QDir().rmdir(kResultName));
        messages.clear();
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages, QStringList {kResultSaved});
        QVERIFY(QFileInfo(kResultName).isFile());
    }

    // Another program saves other rows for the loaded day between the load
    // and the click: the rows now in the day's row file are of another save
    // than the base row shown, so nothing is corrected and the player is
    // told to load it again; loaded again, the day corrects as usual.
    void aDayChangedSinceTheLoadIsNotCorrected()
    {
        QVERIFY(readyToCorrect({"1X21X21X21X21", kGrundrad}, "1X2E1X21EX211"));
        QVERIFY(saveFiles(kSaved, "2222222222222", {"2222222222222"}));
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages,
            QStringList {"Filerna för " + kSaved
                + " har ändrats sedan grundraden lästes in. Läs in grundraden igen och rätta sedan."});
        QVERIFY(!QFileInfo::exists(kResultName));
        QCOMPARE(baseLabelTexts(), signList(kGrundrad));

        QVERIFY(loadBaseRow(kSaved));
        QVERIFY(enterResult("1X2E1X21EX211"));
        messages.clear();
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages, QStringList {kResultSaved});
        QCOMPARE(listLines(), QStringList {"Talong  1= 3"});
    }

    void backAndReopen()
    {
        QVERIFY(readyToCorrect({"1X21X21X21X21", kGrundrad}, "1X2E1X21EX211"));
        QVERIFY(click(correction::kCorrectButton));
        QVERIFY(click(correction::kBackButton));
        QCOMPARE(nav->currentForTesting(), static_cast<Window*>(&nav->startWindow()));
        QVERIFY(!window().isOpen());
        QCOMPARE(window().loadedBaseRow(), signsOf(kGrundrad));
        QCOMPARE(window().readRowsForTesting().size(), size_t(2));

        nav->showCorrection();
        QVERIFY(window().isOpen());
        // The controls start afresh ...
        QVERIFY(control<QLineEdit>(correction::kDateEdit)->text().isEmpty());
        QVERIFY(!shown(correction::kCorrectButton));
        QVERIFY(!shown(correction::baseLabel(1)));
        QVERIFY(text(correction::baseLabel(1)).isEmpty());
        QCOMPARE(control<QAbstractItemView>(correction::kCorrectedList)->model()->rowCount(), 0);
        for (int k = 1; k <= 13; ++k) {
            QCOMPARE(resultLabel(k)->text(), QString("E"));
            QCOMPARE(selector(k)->value(), 0);
            QCOMPARE(background(resultLabel(k)), buttonFace());
        }
        // ... while the object keeps its grundrad and the rows it read.
        QCOMPARE(window().loadedBaseRow(), signsOf(kGrundrad));
        QCOMPARE(window().readRowsForTesting().size(), size_t(2));
    }

    void roundTripThroughTheMainWindow()
    {
        // Create and save rows in the main window on the day of the correction.
        nav->startWindow().setClockForTesting([] { return kToday; });
        nav->showStart();
        StartForm* start = nav->startWindow().controls();
        const int values[13] = {0, 1, 2, 0, 0, 0, 1, 2, 0, 0, 2, 1, 0};  // 1X2111X2112X1
        for (int k = 0; k < 13; ++k)
            start->signSelectors[k]->setValue(values[k]);
        start->grundradOkButton->click();
        start->createRowsButton->click();
        start->saveRowsButton->click();
        QCOMPARE(messages.size(), 3);
        const int n = nav->startWindow().klaraRaderForTesting();
        QCOMPARE(n, 28);
        const std::vector<QString> rader(
            nav->startWindow().rowArrays().rader.begin(), nav->startWindow().rowArrays().rader.begin() + n);

        // Then correct them in the correction window.
        messages.clear();
        start->correctionAction->trigger();
        QCOMPARE(nav->currentForTesting(), static_cast<Window*>(&window()));
        QVERIFY(loadBaseRow("03-02-2024"));
        QCOMPARE(baseLabelTexts(), signList(kGrundrad));
        const QString result = "1X2E1X21EX211";
        QVERIFY(enterResult(result));
        QVERIFY(click(correction::kCorrectButton));
        QCOMPARE(messages, QStringList {kResultSaved});

        QStringList lines;
        std::vector<QString> rowTexts;
        std::vector<int> counts;
        int best = -1;
        QString bestRow;
        for (int i = 0; i < n; ++i) {
            int count = 0;
            QString text;
            for (int k = 1; k <= 13; ++k) {
                const QString sign = signOfMatch(rader[i], k);
                count += sign == result.at(k - 1);
                text += " " + sign;
            }
            lines << QStringLiteral("Talong  %1= %2").arg(i + 1).arg(count);
            rowTexts.push_back(text);
            counts.push_back(count);
            if (count > best) {
                best = count;
                bestRow = text;
            }
        }
        QCOMPARE(listLines(), lines);
        QCOMPARE(text(correction::kRowCountLabel), QString("28"));
        QCOMPARE(text(correction::kBestLabel), QString::number(best));
        QCOMPARE(text(correction::kReachableLabel), QString::number(best + 2));
        QCOMPARE(text(correction::kBestRowLabel), bestRow);

        const QByteArray file = fileBytes(kResultName);
        ResultListing listing {signsOf(kGrundrad), rowTexts, counts, signsOf(result), 2};
        QCOMPARE(file, resultFileBytes("03-02-2024", listing));
        QCOMPARE(file.count("\r\n"), 5 + 4 * n);
    }
};

// Provides main() with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a source file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestCorrectionWindow)
#include "test_correction_window.moc"
