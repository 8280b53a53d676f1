// Keyboard and screen-reader access: the whole job by keys (typed signs and
// results that move the focus on, Return on buttons and text boxes, the menu
// letters, Ctrl+Q and Escape), Tab in the order of the window, and every
// selector and lock box with a name and value a screen reader can say.
#include "window_fixture.h"

#include "windows/correction_form.h"
#include "windows/correction_window.h"

#include <QApplication>
#include <QDate>
#include <QFile>

using namespace brolvax;
using namespace brolvax::test;

namespace {
// The day both clocks are set to. It is what makes the file names in the table predictable: 14 May
// 2004 is written month first, as in g05-14-2004.txt, and the correction stages type the same day
// as 05-14-2004 to find the saved row. Changing it means changing those strings too.
const QDate kSaveDay(2004, 5, 14);

// The effects checkEffect knows, written with the controls' names.
QString textIs(const QString& name, const QString& text)
{
    // No leading word marks this effect, so effectSeen reaches it last, after every other form has
    // failed to match. It splits at the first equals sign: the name must not contain one, while
    // the text may hold spaces and further equals signs.
    return name + u'=' + text;
}
QString shownNow(const QString& name)
{
    return QStringLiteral("shown ") + name;
}
QString hiddenNow(const QString& name)
{
    return QStringLiteral("hidden ") + name;
}
QString selectedIn(const QString& name, const QString& text)
{
    // Two separators are in use here: effectSeen cuts off the leading word at the first space,
    // then splits the rest at the first equals sign.
    return QStringLiteral("selected ") + name + u'=' + text;
}
QString windowOpen(const QString& name)
{
    return QStringLiteral("window ") + name;
}
}  // namespace

// Most of the work is table driven. A row of keyRules_data names a stage, a control, a key, the
// effects and the next focus; keyRules calls reach for the stage, focuses the control, sends the
// key, hands each effect to effectSeen and then waits for focusName to give the expected control.
// The smaller tests send keys straight to a control, or compare the focus chain and the accessible
// names with fixed lists.
class TestKeyboard : public WindowFixture {
    Q_OBJECT

    // The controls Tab reaches from the first one, in order, until it wraps.
    QStringList tabChain(QWidget* first)
    {
        // Walks Qt's focus ring, which also holds labels, containers and hidden controls, and
        // keeps the names of those Tab would stop at. The first widget must not be null; it is
        // tested like the others, so it heads the list only if Tab can reach it.
        QStringList names;
        QWidget* w = first;
        do {
            // Visibility is asked relative to the window, so the answer does not depend on the
            // window itself being on the screen. The policy is tested as a bit because StrongFocus
            // and WheelFocus include TabFocus.
            if (w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                names << w->objectName();
            // The ring normally leads back to the first widget, which ends the loop. The limit of
            // 200 counts names kept, not widgets passed, and is far above the 37 stops expected in
            // the main window.
            w = w->nextInFocusChain();
        } while (w && w != first && names.size() < 200);
        return names;
    }

    // Null once the program has ended, which keyRules relies on to tell an ended program from an
    // open window.
    QWidget* openForm() { return topForm(); }
    QString focusName()
    {
        // Empty both when nothing has the focus and when the focus is in a window other than the
        // top form. A wait on this name therefore also waits for a window change to finish, and a
        // control left focused in the window underneath does not count.
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == openForm() ? focus->objectName() : QString();
    }

    // Brings the program to a stage of the work, with the window active so
    // that keys and the focus behave as on a desktop.
    [[nodiscard]] bool reach(const QString& stage)
    {
        // The clocks are fixed before any step, so a save made on the way to a stage already uses
        // the known day.
        start().setClockForTesting([] { return kSaveDay; });
        nav->correctionWindow().setClockForTesting([] { return kSaveDay; });
        // The stages build on each other: "statistics" and every "correction" stage first go
        // through the steps of "rows". "start" matches no branch below and leaves the main window
        // as it opened.
        const bool correction = stage.startsWith("correction");
        const bool rows = stage == "rows" || stage == "statistics" || correction;
        // The count has to be typed before Grundrad OK is pressed, as that press is what judges
        // it. "big count" stops here and leaves the press to the key under test; "refused" goes on
        // to press the button itself.
        if (stage == "big count" || stage == "refused")
            STEP_VERIFY(setCountText("20000"));
        if (stage == "settings" || stage == "refused" || rows)
            STEP_VERIFY(pressGrundradOk());
        // A good count typed after the refusal: the base row is still not taken.
        if (stage == "refused")
            STEP_VERIFY(setCountText("30"));
        // Needs the press above, since the button for creating rows is hidden until a base row has
        // been taken.
        if (rows)
            STEP_VERIFY(click(start::kCreateRowsButton));
        // Saving writes the files for the fixed day. Without it the date typed below would find
        // nothing, and "correction loaded" could not load a base row.
        if (correction)
            STEP_VERIFY(click(start::kSaveRowsButton));
        if (stage == "information")
            nav->showInformation();
        if (stage == "statistics")
            nav->showStatistics();
        // The date is typed but not yet loaded, so the rows for "correction" can test the loading
        // itself. "correction missing" types a day for which nothing was saved.
        if (correction) {
            nav->showCorrection();
            STEP_VERIFY(enterText(
                correction::kDateEdit, stage == "correction missing" ? "01-01-2000" : "05-14-2004"));
        }
        // The result selectors and the correction button come into use with the loaded base row,
        // so rows that start on one of them need this stage.
        if (stage == "correction loaded")
            STEP_VERIFY(click(correction::kLoadBaseRowButton));
        // Messages from the steps above are dropped, so that a "warning" effect can come only from
        // the key under test.
        messages.clear();
        messageKinds.clear();
        // Activation arrives from the window system some time after a window is shown, and Qt
        // reports a focus widget only in the active window. Going on too early would make the
        // focus checks and the shortcuts depend on timing.
        STEP_TRY_COMPARE(QApplication::activeWindow(), openForm());
        return true;
    }

    // A button pressed by its letter goes down and is clicked a moment later.
    bool buttonHeldDown()
    {
        // Looks in the top form only. If the click has already changed windows, the buttons of the
        // new window are the ones asked, and the wait in keyRules can end.
        for (const QPushButton* button : openForm()->findChildren<QPushButton*>()) {
            if (button->isDown())
                return true;
        }
        return false;
    }

    // One thing a key should have done, written "Label1=X" (a label's or
    // button's text), "shown NAME", "hidden NAME", "window NAME", "selected
    // NAME=TEXT", "rows N", "file NAME", "warning" (the last message), "end".
    [[nodiscard]] bool effectSeen(const QString& effect)
    {
        // Everything after the first space: "rows 28" gives "28", and "selected NAME=28" gives
        // "NAME=28". The last branch ignores it and splits the whole effect instead, since a
        // label's text may contain spaces.
        const QString what = effect.section(' ', 1);
        if (effect == "end") {
            // Exactly one call, so a key that ended the program twice would fail as well.
            STEP_COMPARE(endCalls, 1);
        } else if (effect == "warning") {
            // Must come before last(), which may not be called on an empty list.
            STEP_VERIFY(!messageKinds.isEmpty());
            STEP_COMPARE(messageKinds.last(), ui::MessageKind::Warning);
        } else if (effect.startsWith("window ")) {
            STEP_VERIFY(openForm());
            STEP_COMPARE(openForm()->objectName(), what);
        } else if (effect.startsWith("shown ")) {
            STEP_VERIFY2(shown(what), qPrintable(effect));
        } else if (effect.startsWith("hidden ")) {
            STEP_VERIFY2(!shown(what), qPrintable(effect));
        } else if (effect.startsWith("selected ")) {
            // The selected text is compared, not the whole content: a box whose old value is
            // selected lets the next typed digit replace it.
            auto edit = control<QLineEdit>(what.section('=', 0, 0));
            STEP_VERIFY(edit);
            STEP_COMPARE(edit->selectedText(), what.section('=', 1));
        } else if (effect.startsWith("rows ")) {
            // "rows 0" is a real check too: it proves that a key created nothing.
            STEP_COMPARE(listLines().size(), what.toInt());
        } else if (effect.startsWith("file ")) {
            // The names in the table carry no folder, so they are looked up in the current
            // directory.
            STEP_VERIFY2(QFile::exists(what), qPrintable(effect));
        } else {
            // The text is read as a Qt property because labels and buttons both have one but share
            // no class with a text() method. This is why the control is fetched as a plain
            // QWidget.
            auto label = control<QWidget>(effect.section('=', 0, 0));
            STEP_VERIFY2(label, qPrintable(effect));
            STEP_COMPARE(label->property("text").toString(), effect.section('=', 1));
        }
        return true;
    }

private slots:
    // Qt Test runs init and cleanup around each row of a table, not just around each function.
    // Every row thus gets a freshly started program, and no row may count on what another one left
    // behind.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void focusAtOpening_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("focus");
        QTest::newRow("main window") << "start" << start::signSelector(1);
        QTest::newRow("correction window") << "correction" << correction::kDateEdit;
        QTest::newRow("information window") << "information" << info::kBackButton;
    }
    void focusAtOpening()
    {
        QFETCH(QString, stage);
        QFETCH(QString, focus);
        // The stage must not move the focus in the "start" and "information" rows, as the test is
        // about where the window itself puts it.
        QVERIFY(reach(stage));
        QTRY_COMPARE(focusName(), focus);
    }

    // Each key rule: in a stage of the work, with the focus on a control, a
    // key does what the table says and leaves the focus where it says (no
    // focus when the program has ended).
    void keyRules_data()
    {
        // The values of a row must follow this order and have exactly these types, because
        // keyRules fetches them by name and type. "text" is what the key types, empty for keys
        // such as Return and the arrows; "then" is empty when the key ends the program.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<QString>("then");

        // Plain ints, to match the column type: Qt Test rejects a value whose type differs from
        // its column. The keys are cast with int() for the same reason.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        // The Enter key of the number pad is a different key from Return and carries this
        // modifier, so both are tried wherever Return has a meaning of its own.
        const int keypad = Qt::KeypadModifier;
        // The return type has to be written out: a lambda would otherwise return by value, and the
        // cells must go into the row that Qt Test keeps.
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

        // The main window: a base row as 13 keys, then Return all the way.
        row("sign 1 moves on") << "start" << start::signSelector(1) << int(Qt::Key_1) << "1" << none
                               << QStringList {textIs(start::signLabel(1), "1")} << start::signSelector(2);
        // A small x must come out as a capital X; the next row types the capital with Shift and
        // expects the same sign.
        row("sign x") << "start" << start::signSelector(1) << int(Qt::Key_X) << "x" << none
                      << QStringList {textIs(start::signLabel(1), "X")} << start::signSelector(2);
        row("sign X") << "start" << start::signSelector(5) << int(Qt::Key_X) << "X" << shift
                      << QStringList {textIs(start::signLabel(5), "X")} << start::signSelector(6);
        // There is no match 14 to move to, so the last sign hands the focus to the button that
        // takes the base row.
        row("sign 2 at match 13") << "start" << start::signSelector(13) << int(Qt::Key_2) << "2" << none
                                  << QStringList {textIs(start::signLabel(13), "2")}
                                  << start::kGrundradOkButton;
        // A selector starts at "1" and its positions run 1, X, 2. One step right gives "X" and End
        // gives "2". The focus stays, unlike after a typed sign, so that the user can go on
        // stepping.
        row("arrow keeps the focus") << "start" << start::signSelector(3) << int(Qt::Key_Right) << "" << none
                                     << QStringList {textIs(start::signLabel(3), "X")}
                                     << start::signSelector(3);
        row("End keeps the focus") << "start" << start::signSelector(3) << int(Qt::Key_End) << "" << none
                                   << QStringList {textIs(start::signLabel(3), "2")}
                                   << start::signSelector(3);
        // Starts after the base row has been taken. A typed sign must count as a change just as a
        // moved selector does: the count box and the create button disappear until Grundrad OK is
        // pressed again.
        row("typed sign runs the change rule")
            << "settings" << start::signSelector(2) << int(Qt::Key_X) << "x" << none
            << QStringList {textIs(start::signLabel(2), "X"), hiddenNow(start::kCreateRowsButton),
                   hiddenNow(start::kCountEdit)}
            << start::signSelector(3);
        row("Return on Grundrad OK") << "start" << start::kGrundradOkButton << int(Qt::Key_Return) << ""
                                     << none
                                     << QStringList {shownNow(start::kCreateRowsButton),
                                            selectedIn(start::kCountEdit, "28")}
                                     << start::kCountEdit;
        row("Enter on Grundrad OK") << "start" << start::kGrundradOkButton << int(Qt::Key_Enter) << ""
                                    << keypad
                                    << QStringList {shownNow(start::kCreateRowsButton),
                                           selectedIn(start::kCountEdit, "28")}
                                    << start::kCountEdit;
        // 20000 was typed into the count box by the stage. The key brings a warning, rows are
        // still not offered, and the focus goes to the box that has to be changed.
        row("refused count: the box again")
            << "big count" << start::kGrundradOkButton << int(Qt::Key_Return) << "" << none
            << QStringList {hiddenNow(start::kCreateRowsButton), "warning"} << start::kCountEdit;
        // Return in the box does the work of the create button. The count is the 28 already
        // standing there, so 28 lines appear in the list and the focus moves on to saving.
        row("Return in the row count")
            << "settings" << start::kCountEdit << int(Qt::Key_Return) << "" << none
            << QStringList {"rows 28", shownNow(start::kSaveRowsButton)} << start::kSaveRowsButton;
        row("Enter in the row count")
            << "settings" << start::kCountEdit << int(Qt::Key_Enter) << "" << keypad
            << QStringList {"rows 28", shownNow(start::kSaveRowsButton)} << start::kSaveRowsButton;
        // The box now holds an acceptable 30, but the base row was refused with 20000 and has not
        // been taken since. Return must not get round the hidden create button, hence no rows and
        // an unmoved focus.
        row("Return in the row count, no run offered")
            << "refused" << start::kCountEdit << int(Qt::Key_Return) << "" << none
            << QStringList {"rows 0", hiddenNow(start::kCreateRowsButton), hiddenNow(start::kSaveRowsButton)}
            << start::kCountEdit;
        row("Return on Skapa rader") << "settings" << start::kCreateRowsButton << int(Qt::Key_Return) << ""
                                     << none << QStringList {"rows 28"} << start::kSaveRowsButton;
        row("Return on Spara") << "rows" << start::kSaveRowsButton << int(Qt::Key_Return) << "" << none
                               << QStringList {"file g05-14-2004.txt", "file s05-14-2004.txt"}
                               << start::kSaveRowsButton;
        // The focus starts on a sign selector on purpose: with Alt held the letter must reach the
        // menu and not be taken as a typed sign.
        row("Alt+R") << "start" << start::signSelector(1) << int(Qt::Key_R) << "r" << alt
                     << QStringList {windowOpen(correction::kWindow)} << correction::kDateEdit;
        row("Alt+I") << "start" << start::signSelector(4) << int(Qt::Key_I) << "i" << alt
                     << QStringList {windowOpen(info::kWindow)} << info::kBackButton;
        // Starts in a text box, where a plain "a" would be typed. The empty last cell makes
        // keyRules check that no window is left.
        row("Alt+A") << "settings" << start::kCountEdit << int(Qt::Key_A) << "a" << alt << QStringList {"end"}
                     << QString();
        // Keyboards deliver Ctrl with a letter as a control character: Q is the 17th letter,
        // hexadecimal 11. Passing it as the text makes the event look like a real one.
        row("Ctrl+Q in the main window") << "start" << start::signSelector(1) << int(Qt::Key_Q) << "\x11"
                                         << ctrl << QStringList {"end"} << QString();
        row("Ctrl+Q in the correction window") << "correction" << correction::kDateEdit << int(Qt::Key_Q)
                                               << "\x11" << ctrl << QStringList {"end"} << QString();
        row("Ctrl+Q in the information window") << "information" << info::kBackButton << int(Qt::Key_Q)
                                                << "\x11" << ctrl << QStringList {"end"} << QString();

        // The correction window: the date, Return, 13 results, Return.
        row("Return in indatum") << "correction" << correction::kDateEdit << int(Qt::Key_Return) << "" << none
                                 << QStringList {shownNow(correction::kCorrectButton),
                                        shownNow(correction::resultSelector(1))}
                                 << correction::resultSelector(1);
        // Nothing was saved for 01-01-2000. The rejected date comes back selected, so a new one
        // can be typed over it at once.
        row("Return in indatum, no such file")
            << "correction missing" << correction::kDateEdit << int(Qt::Key_Return) << "" << none
            << QStringList {hiddenNow(correction::kCorrectButton), "warning",
                   selectedIn(correction::kDateEdit, "01-01-2000")}
            << correction::kDateEdit;
        // Results accept E besides 1, X and 2, and like the signs they take small and capital
        // letters.
        row("result e") << "correction loaded" << correction::resultSelector(1) << int(Qt::Key_E) << "e"
                        << none << QStringList {textIs(correction::resultLabel(1), "E")}
                        << correction::resultSelector(2);
        row("result E") << "correction loaded" << correction::resultSelector(2) << int(Qt::Key_E) << "E"
                        << shift << QStringList {textIs(correction::resultLabel(2), "E")}
                        << correction::resultSelector(3);
        row("result 1") << "correction loaded" << correction::resultSelector(1) << int(Qt::Key_1) << "1"
                        << none << QStringList {textIs(correction::resultLabel(1), "1")}
                        << correction::resultSelector(2);
        row("result x") << "correction loaded" << correction::resultSelector(7) << int(Qt::Key_X) << "x"
                        << none << QStringList {textIs(correction::resultLabel(7), "X")}
                        << correction::resultSelector(8);
        row("result X") << "correction loaded" << correction::resultSelector(8) << int(Qt::Key_X) << "X"
                        << shift << QStringList {textIs(correction::resultLabel(8), "X")}
                        << correction::resultSelector(9);
        // As with the signs, the thirteenth result leads to the button for the next step.
        row("result 2 at match 13") << "correction loaded" << correction::resultSelector(13) << int(Qt::Key_2)
                                    << "2" << none << QStringList {textIs(correction::resultLabel(13), "2")}
                                    << correction::kCorrectButton;
        // One step right from where loading leaves the selector gives "1", while the first step of
        // a sign selector gives "X": the result selectors have a position before "1".
        row("result arrow keeps the focus")
            << "correction loaded" << correction::resultSelector(6) << int(Qt::Key_Right) << "" << none
            << QStringList {textIs(correction::resultLabel(6), "1")} << correction::resultSelector(6);
        row("Return on the correction")
            << "correction loaded" << correction::kCorrectButton << int(Qt::Key_Return) << "" << none
            << QStringList {shownNow(correction::kRowCountLabel), "file r05-14-2004.txt"}
            << correction::kCorrectButton;
        // Coming back from the correction window puts the focus on the first sign, although rows
        // had been created. Coming back from the statistics window puts it on the save button
        // instead.
        row("Escape in the correction window")
            << "correction loaded" << correction::resultSelector(3) << int(Qt::Key_Escape) << "" << none
            << QStringList {windowOpen(start::kWindow)} << start::signSelector(1);
        row("Return on Tillbaka") << "correction" << correction::kBackButton << int(Qt::Key_Return) << ""
                                  << none << QStringList {windowOpen(start::kWindow)}
                                  << start::signSelector(1);
        // Return runs the correction from any of the results, not just from the button, and the
        // focus stays so that the same result can be changed and tried again.
        row("Return on a result runs the correction")
            << "correction loaded" << correction::resultSelector(7) << int(Qt::Key_Return) << "" << none
            << QStringList {shownNow(correction::kRowCountLabel), "file r05-14-2004.txt"}
            << correction::resultSelector(7);
        row("Enter on the last result")
            << "correction loaded" << correction::resultSelector(13) << int(Qt::Key_Enter) << "" << keypad
            << QStringList {shownNow(correction::kRowCountLabel), "file r05-14-2004.txt"}
            << correction::resultSelector(13);
        row("Alt+L") << "correction" << correction::kDateEdit << int(Qt::Key_L) << "l" << alt
                     << QStringList {shownNow(correction::kCorrectButton),
                            shownNow(correction::resultSelector(1))}
                     << correction::resultSelector(1);
        // The same letter opens this window from the main window, but here it runs the correction.
        row("Alt+R in the correction window")
            << "correction loaded" << correction::resultSelector(4) << int(Qt::Key_R) << "r" << alt
            << QStringList {shownNow(correction::kRowCountLabel), "file r05-14-2004.txt"}
            << correction::resultSelector(4);
        // The correction button is still hidden at this stage, so its letter must do nothing: no
        // row count appears, and the window and the focus stay as they were.
        row("Alt+R before the base row is loaded")
            << "correction" << correction::kDateEdit << int(Qt::Key_R) << "r" << alt
            << QStringList {hiddenNow(correction::kRowCountLabel), windowOpen(correction::kWindow)}
            << correction::kDateEdit;
        row("Alt+T") << "correction loaded" << correction::resultSelector(2) << int(Qt::Key_T) << "t" << alt
                     << QStringList {windowOpen(start::kWindow)} << start::signSelector(1);
        row("Alt+S in the correction window")
            << "correction loaded" << correction::resultSelector(2) << int(Qt::Key_S) << "s" << alt
            << QStringList {windowOpen(statistics::kWindow)} << statistics::kCopyButton;

        // Vinstchans, over the window it came from, the focus on the choice
        // of rows: before a correction only the created rows are there.
        row("Alt+V in the correction window")
            << "correction loaded" << correction::resultSelector(2) << int(Qt::Key_V) << "v" << alt
            << QStringList {windowOpen(chance::kWindow)} << chance::kCreatedChoice;
        row("Alt+V") << "rows" << start::kSaveRowsButton << int(Qt::Key_V) << "v" << alt
                     << QStringList {windowOpen(chance::kWindow)} << chance::kCreatedChoice;

        // The statistics window, over the main window.
        row("Alt+S") << "rows" << start::kSaveRowsButton << int(Qt::Key_S) << "s" << alt
                     << QStringList {windowOpen(statistics::kWindow)} << statistics::kCopyButton;
        // Besides the window and the focus, the 28 rows are checked: looking at the statistics
        // must not cost the user the rows already created.
        row("Escape in the statistics window")
            << "statistics" << statistics::kCopyButton << int(Qt::Key_Escape) << "" << none
            << QStringList {windowOpen(start::kWindow), "rows 28"} << start::kSaveRowsButton;
        row("Return on the statistics Tillbaka")
            << "statistics" << statistics::kBackButton << int(Qt::Key_Return) << "" << none
            << QStringList {windowOpen(start::kWindow), "rows 28"} << start::kSaveRowsButton;
        row("Alt+T in the statistics window")
            << "statistics" << statistics::kCopyButton << int(Qt::Key_T) << "t" << alt
            << QStringList {windowOpen(start::kWindow), "rows 28"} << start::kSaveRowsButton;
        // Starts on the back button rather than the copy button, which shows that the letter
        // copies without drawing the focus to its own button.
        row("Alt+K in the statistics window")
            << "statistics" << statistics::kBackButton << int(Qt::Key_K) << "k" << alt
            << QStringList {windowOpen(statistics::kWindow),
                   textIs(statistics::kCopiedNote, "Statistiken finns nu som text i urklipp.")}
            << statistics::kBackButton;
        row("Ctrl+Q in the statistics window") << "statistics" << statistics::kCopyButton << int(Qt::Key_Q)
                                               << "\x11" << ctrl << QStringList {"end"} << QString();

        // The information window.
        row("Escape in the information window")
            << "information" << info::kBackButton << int(Qt::Key_Escape) << "" << none
            << QStringList {windowOpen(start::kWindow)} << start::signSelector(1);
        row("Return on the information Tillbaka")
            << "information" << info::kBackButton << int(Qt::Key_Return) << "" << none
            << QStringList {windowOpen(start::kWindow)} << start::signSelector(1);
    }
    void keyRules()
    {
        QFETCH(QString, stage);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QStringList, effects);
        QFETCH(QString, then);

        QVERIFY(reach(stage));
        // Looked up only after reach, because the control belongs to the window the stage has
        // opened.
        QWidget* target = control(focus);
        QVERIFY(target);
        // A line edit selects its whole text when it gets the focus by Tab or a shortcut, but not
        // for this reason. A selection found afterwards therefore comes from the program's answer
        // to the key.
        target->setFocus(Qt::OtherFocusReason);
        // The key may be sent only once the focus has settled. A control that is hidden or
        // disabled at this stage fails here, before any key is pressed.
        QTRY_COMPARE(focusName(), focus);

        // The text is given explicitly so that the rows for "x" and "X", which share a key code,
        // differ as they would on a keyboard.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        // The effects below are checked once, without waiting, so a delayed button click has to be
        // over first. After Ctrl+Q there may be no form left to search, hence the condition.
        if (openForm())
            QTRY_VERIFY(!buttonHeldDown());

        for (const QString& effect : effects)
            QVERIFY(effectSeen(effect));
        // The focus is waited for because a newly opened window gets it only when it becomes
        // active.
        if (then.isEmpty())
            QVERIFY(!openForm());
        else
            QTRY_COMPARE(focusName(), then);
    }

    void mainWindowTabOrder()
    {
        // Both steps are needed: the count box, the create button and the save button stay hidden
        // until then, and tabChain leaves hidden controls out.
        QVERIFY(pressGrundradOk());
        QVERIFY(click(start::kCreateRowsButton));
        // 13 signs, each followed by its lock box, make 26 names; the 11 controls below them bring
        // the list to 37. Each sign's lowest and highest number stand next to each other.
        QStringList expected;
        for (int k = 1; k <= 13; ++k)
            expected << start::signSelector(k) << start::lockBox(k);
        expected << start::kGrundradOkButton << start::kEttorMinSelector << start::kEttorMaxSelector
                 << start::kKryssMinSelector << start::kKryssMaxSelector << start::kTvaorMinSelector
                 << start::kTvaorMaxSelector << start::kCountEdit << start::kCreateRowsButton
                 << start::kRowList << start::kSaveRowsButton;
        QCOMPARE(tabChain(control<QWidget>(start::signSelector(1))), expected);
    }

    void arrowKeysMoveSelectors()
    {
        // Traces one selector through its range: value 0 is "1", 1 is "X" and 2 is "2". The label
        // is read after the moves, so the test also covers the link from the bar to its text.
        auto bar = control<QScrollBar>(start::signSelector(4));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(control<QLabel>(start::signLabel(4))->text(), QString("X"));
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);  // stays at its maximum
        QCOMPARE(control<QLabel>(start::signLabel(4))->text(), QString("2"));
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(control<QLabel>(start::signLabel(4))->text(), QString("X"));
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(control<QLabel>(start::signLabel(4))->text(), QString("1"));
    }

    void spacePressesButtons()
    {
        // Space goes directly to the button, so this works without an active window. The order
        // matters, as the create button is hidden until the first press has taken the base row.
        QTest::keyClick(control<QPushButton>(start::kGrundradOkButton), Qt::Key_Space);
        QVERIFY(shown(start::kCreateRowsButton));
        QTest::keyClick(control<QPushButton>(start::kCreateRowsButton), Qt::Key_Space);
        QCOMPARE(listLines().size(), 28);
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        // The first and a late number of each series are enough to show that the match number is
        // put into the name.
        QTest::newRow("HScroll1") << start::signSelector(1) << "Match 1";
        QTest::newRow("HScroll13") << start::signSelector(13) << "Match 13";
        QTest::newRow("Check1") << start::lockBox(1) << "Lås match 1";
        QTest::newRow("Check12") << start::lockBox(12) << "Lås match 12";
        // The Swedish letters reach the QString column as UTF-8, so this source must be stored in
        // that encoding for the comparison to hold.
        QTest::newRow("HScroll14") << start::kEttorMinSelector << "Minsta antal ettor";
        QTest::newRow("HScroll15") << start::kKryssMinSelector << "Minsta antal kryss";
        QTest::newRow("HScroll16") << start::kTvaorMinSelector << "Minsta antal tvåor";
        QTest::newRow("HScroll17") << start::kEttorMaxSelector << "Högsta antal ettor";
        QTest::newRow("HScroll18") << start::kKryssMaxSelector << "Högsta antal kryss";
        QTest::newRow("HScroll19") << start::kTvaorMaxSelector << "Högsta antal tvåor";
        QTest::newRow("t_antal_rader") << start::kCountEdit << "Antal rader";
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        QWidget* w = control<QWidget>(name);
        QVERIFY(w);
        QCOMPARE(w->accessibleName(), accessible);
    }

    void correctionWindowTabOrderAndNames()
    {
        nav->showCorrection();
        auto form = nav->currentForTesting()->form();
        // Show every stage's controls: the order holds whatever is shown.
        for (QWidget* w : form->findChildren<QWidget*>())
            w->show();
        // Two controls for the date, 13 results and three for the outcome: 18 stops. The labels
        // are shown as well by the loop above but take no Tab focus, so they do not appear.
        QStringList expected {correction::kDateEdit, correction::kLoadBaseRowButton};
        for (int k = 1; k <= 13; ++k)
            expected << correction::resultSelector(k);
        expected << correction::kCorrectButton << correction::kCorrectedList << correction::kBackButton;
        QCOMPARE(tabChain(control<QWidget>(correction::kDateEdit)), expected);
        QCOMPARE(
            control<QWidget>(correction::resultSelector(1))->accessibleName(), QString("Resultat match 1"));
        QCOMPARE(
            control<QWidget>(correction::resultSelector(13))->accessibleName(), QString("Resultat match 13"));
        QCOMPARE(control<QWidget>(correction::kDateEdit)->accessibleName(), QString("Datum på filen"));
        // No base row has been loaded here, yet the label follows the selector: End goes to the
        // last position, "2".
        auto result = control<QScrollBar>(correction::resultSelector(2));
        QTest::keyClick(result, Qt::Key_End);
        QCOMPARE(control<QLabel>(correction::resultLabel(2))->text(), QString("2"));
    }

    void informationWindowTabReachesTillbaka()
    {
        nav->showInformation();
        // Only the button's own willingness to take Tab is tested, not its place in the order.
        QVERIFY(control<QPushButton>(info::kBackButton)->focusPolicy() & Qt::TabFocus);
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests. The moc include
// below is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
