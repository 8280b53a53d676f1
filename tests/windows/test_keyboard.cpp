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

namespace {
const QDate kSaveDay(2004, 5, 14);
}  // namespace

class TestKeyboard : public WindowFixture {
    Q_OBJECT

    // The controls Tab reaches from the first one, in order, until it wraps.
    QStringList tabChain(QWidget* first)
    {
        QStringList names;
        QWidget* w = first;
        do {
            if (w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                names << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != first && names.size() < 200);
        return names;
    }

    QWidget* openForm() { return topForm(); }
    QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == openForm() ? focus->objectName() : QString();
    }

    // Brings the program to a stage of the work, with the window active so
    // that keys and the focus behave as on a desktop.
    void reach(const QString& stage)
    {
        start().setClockForTesting([] { return kSaveDay; });
        nav->correctionWindow().setClockForTesting([] { return kSaveDay; });
        const bool correction = stage.startsWith("correction");
        const bool rows = stage == "rows" || stage == "statistics" || correction;
        if (stage == "big count" || stage == "refused")
            setCountText("20000");
        if (stage == "settings" || stage == "refused" || rows)
            pressGrundradOk();
        // A good count typed after the refusal: the base row is still not taken.
        if (stage == "refused")
            setCountText("30");
        if (rows)
            click("Command1");
        if (correction)
            click("Command2");
        if (stage == "information")
            nav->showInformation();
        if (stage == "statistics")
            nav->showStatistics();
        if (correction) {
            nav->showCorrection();
            control<QLineEdit>("indatum")->setText(
                stage == "correction missing" ? "01-01-2000" : "05-14-2004");
        }
        if (stage == "correction loaded")
            click("C_datum");
        messages.clear();
        messageKinds.clear();
        QTRY_COMPARE(QApplication::activeWindow(), openForm());
    }

    // A button pressed by its letter goes down and is clicked a moment later.
    bool buttonHeldDown()
    {
        for (const QPushButton* button : openForm()->findChildren<QPushButton*>()) {
            if (button->isDown())
                return true;
        }
        return false;
    }

    // One thing a key should have done, written "Label1=X" (a label's or
    // button's text), "shown NAME", "hidden NAME", "window NAME", "selected
    // NAME=TEXT", "rows N", "file NAME", "warning" (the last message), "end".
    void checkEffect(const QString& effect)
    {
        const QString what = effect.section(' ', 1);
        if (effect == "end") {
            QCOMPARE(endCalls, 1);
        } else if (effect == "warning") {
            QVERIFY(!messageKinds.isEmpty());
            QCOMPARE(messageKinds.last(), ui::MessageKind::Warning);
        } else if (effect.startsWith("window ")) {
            QVERIFY(openForm());
            QCOMPARE(openForm()->objectName(), what);
        } else if (effect.startsWith("shown ")) {
            QVERIFY2(shown(what), qPrintable(effect));
        } else if (effect.startsWith("hidden ")) {
            QVERIFY2(!shown(what), qPrintable(effect));
        } else if (effect.startsWith("selected ")) {
            auto edit = control<QLineEdit>(what.section('=', 0, 0));
            QVERIFY(edit);
            QCOMPARE(edit->selectedText(), what.section('=', 1));
        } else if (effect.startsWith("rows ")) {
            QCOMPARE(listLines().size(), what.toInt());
        } else if (effect.startsWith("file ")) {
            QVERIFY2(QFile::exists(what), qPrintable(effect));
        } else {
            auto label = control<QWidget>(effect.section('=', 0, 0));
            QVERIFY2(label, qPrintable(effect));
            QCOMPARE(label->property("text").toString(), effect.section('=', 1));
        }
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void focusAtOpening_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("focus");
        QTest::newRow("main window") << "start"
                                     << "HScroll1";
        QTest::newRow("correction window") << "correction"
                                           << "indatum";
        QTest::newRow("information window") << "information"
                                            << "Command1";
    }
    void focusAtOpening()
    {
        QFETCH(QString, stage);
        QFETCH(QString, focus);
        reach(stage);
        QTRY_COMPARE(focusName(), focus);
    }

    // Each key rule: in a stage of the work, with the focus on a control, a
    // key does what the table says and leaves the focus where it says (no
    // focus when the program has ended).
    void keyRules_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<QString>("then");

        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        const int keypad = Qt::KeypadModifier;
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

        // The main window: a base row as 13 keys, then Return all the way.
        row("sign 1 moves on") << "start"
                               << "HScroll1" << int(Qt::Key_1) << "1" << none << QStringList {"Label1=1"}
                               << "HScroll2";
        row("sign x") << "start"
                      << "HScroll1" << int(Qt::Key_X) << "x" << none << QStringList {"Label1=X"}
                      << "HScroll2";
        row("sign X") << "start"
                      << "HScroll5" << int(Qt::Key_X) << "X" << shift << QStringList {"Label5=X"}
                      << "HScroll6";
        row("sign 2 at match 13") << "start"
                                  << "HScroll13" << int(Qt::Key_2) << "2" << none << QStringList {"Label13=2"}
                                  << "Command3";
        row("arrow keeps the focus") << "start"
                                     << "HScroll3" << int(Qt::Key_Right) << "" << none
                                     << QStringList {"Label3=X"} << "HScroll3";
        row("End keeps the focus") << "start"
                                   << "HScroll3" << int(Qt::Key_End) << "" << none << QStringList {"Label3=2"}
                                   << "HScroll3";
        row("typed sign runs the change rule")
            << "settings"
            << "HScroll2" << int(Qt::Key_X) << "x" << none
            << QStringList {"Label2=X", "hidden Command1", "hidden t_antal_rader"} << "HScroll3";
        row("Return on Grundrad OK") << "start"
                                     << "Command3" << int(Qt::Key_Return) << "" << none
                                     << QStringList {"shown Command1", "selected t_antal_rader=28"}
                                     << "t_antal_rader";
        row("Enter on Grundrad OK") << "start"
                                    << "Command3" << int(Qt::Key_Enter) << "" << keypad
                                    << QStringList {"shown Command1", "selected t_antal_rader=28"}
                                    << "t_antal_rader";
        row("refused count: the box again") << "big count"
                                            << "Command3" << int(Qt::Key_Return) << "" << none
                                            << QStringList {"hidden Command1", "warning"} << "t_antal_rader";
        row("Return in the row count") << "settings"
                                       << "t_antal_rader" << int(Qt::Key_Return) << "" << none
                                       << QStringList {"rows 28", "shown Command2"} << "Command2";
        row("Enter in the row count") << "settings"
                                      << "t_antal_rader" << int(Qt::Key_Enter) << "" << keypad
                                      << QStringList {"rows 28", "shown Command2"} << "Command2";
        row("Return in the row count, no run offered")
            << "refused"
            << "t_antal_rader" << int(Qt::Key_Return) << "" << none
            << QStringList {"rows 0", "hidden Command1", "hidden Command2"} << "t_antal_rader";
        row("Return on Skapa rader") << "settings"
                                     << "Command1" << int(Qt::Key_Return) << "" << none
                                     << QStringList {"rows 28"} << "Command2";
        row("Return on Spara") << "rows"
                               << "Command2" << int(Qt::Key_Return) << "" << none
                               << QStringList {"file g05-14-2004.txt", "file s05-14-2004.txt"} << "Command2";
        row("Alt+R") << "start"
                     << "HScroll1" << int(Qt::Key_R) << "r" << alt << QStringList {"window M_ratta"}
                     << "indatum";
        row("Alt+I") << "start"
                     << "HScroll4" << int(Qt::Key_I) << "i" << alt << QStringList {"window m_visa"}
                     << "Command1";
        row("Alt+A") << "settings"
                     << "t_antal_rader" << int(Qt::Key_A) << "a" << alt << QStringList {"end"} << "";
        row("Ctrl+Q in the main window")
            << "start"
            << "HScroll1" << int(Qt::Key_Q) << "\x11" << ctrl << QStringList {"end"} << "";
        row("Ctrl+Q in the correction window")
            << "correction"
            << "indatum" << int(Qt::Key_Q) << "\x11" << ctrl << QStringList {"end"} << "";
        row("Ctrl+Q in the information window")
            << "information"
            << "Command1" << int(Qt::Key_Q) << "\x11" << ctrl << QStringList {"end"} << "";

        // The correction window: the date, Return, 13 results, Return.
        row("Return in indatum") << "correction"
                                 << "indatum" << int(Qt::Key_Return) << "" << none
                                 << QStringList {"shown Command1", "shown HScroll1"} << "HScroll1";
        row("Return in indatum, no such file")
            << "correction missing"
            << "indatum" << int(Qt::Key_Return) << "" << none
            << QStringList {"hidden Command1", "warning", "selected indatum=01-01-2000"} << "indatum";
        row("result e") << "correction loaded"
                        << "HScroll1" << int(Qt::Key_E) << "e" << none << QStringList {"Label4=E"}
                        << "HScroll2";
        row("result E") << "correction loaded"
                        << "HScroll2" << int(Qt::Key_E) << "E" << shift << QStringList {"Label5=E"}
                        << "HScroll3";
        row("result 1") << "correction loaded"
                        << "HScroll1" << int(Qt::Key_1) << "1" << none << QStringList {"Label4=1"}
                        << "HScroll2";
        row("result x") << "correction loaded"
                        << "HScroll7" << int(Qt::Key_X) << "x" << none << QStringList {"Label10=X"}
                        << "HScroll8";
        row("result X") << "correction loaded"
                        << "HScroll8" << int(Qt::Key_X) << "X" << shift << QStringList {"Label11=X"}
                        << "HScroll9";
        row("result 2 at match 13") << "correction loaded"
                                    << "HScroll13" << int(Qt::Key_2) << "2" << none
                                    << QStringList {"Label16=2"} << "Command1";
        row("result arrow keeps the focus")
            << "correction loaded"
            << "HScroll6" << int(Qt::Key_Right) << "" << none << QStringList {"Label9=1"} << "HScroll6";
        row("Return on the correction")
            << "correction loaded"
            << "Command1" << int(Qt::Key_Return) << "" << none
            << QStringList {"shown antalrader", "file r05-14-2004.txt"} << "Command1";
        row("Escape in the correction window")
            << "correction loaded"
            << "HScroll3" << int(Qt::Key_Escape) << "" << none << QStringList {"window Start"} << "HScroll1";
        row("Return on Tillbaka") << "correction"
                                  << "C_tillbaka" << int(Qt::Key_Return) << "" << none
                                  << QStringList {"window Start"} << "HScroll1";
        row("Return on a result runs the correction")
            << "correction loaded"
            << "HScroll7" << int(Qt::Key_Return) << "" << none
            << QStringList {"shown antalrader", "file r05-14-2004.txt"} << "HScroll7";
        row("Enter on the last result")
            << "correction loaded"
            << "HScroll13" << int(Qt::Key_Enter) << "" << keypad
            << QStringList {"shown antalrader", "file r05-14-2004.txt"} << "HScroll13";
        row("Alt+L") << "correction"
                     << "indatum" << int(Qt::Key_L) << "l" << alt
                     << QStringList {"shown Command1", "shown HScroll1"} << "HScroll1";
        row("Alt+R in the correction window")
            << "correction loaded"
            << "HScroll4" << int(Qt::Key_R) << "r" << alt
            << QStringList {"shown antalrader", "file r05-14-2004.txt"} << "HScroll4";
        row("Alt+R before the base row is loaded")
            << "correction"
            << "indatum" << int(Qt::Key_R) << "r" << alt
            << QStringList {"hidden antalrader", "window M_ratta"} << "indatum";
        row("Alt+T") << "correction loaded"
                     << "HScroll2" << int(Qt::Key_T) << "t" << alt << QStringList {"window Start"}
                     << "HScroll1";
        row("Alt+S in the correction window")
            << "correction loaded"
            << "HScroll2" << int(Qt::Key_S) << "s" << alt << QStringList {"window Statistik"} << "kopiera";

        // Vinstchans, over the window it came from, the focus on the choice
        // of rows: before a correction only the created rows are there.
        row("Alt+V in the correction window")
            << "correction loaded"
            << "HScroll2" << int(Qt::Key_V) << "v" << alt << QStringList {"window Vinstchans"} << "skapade";
        row("Alt+V") << "rows"
                     << "Command2" << int(Qt::Key_V) << "v" << alt << QStringList {"window Vinstchans"}
                     << "skapade";

        // The statistics window, over the main window.
        row("Alt+S") << "rows"
                     << "Command2" << int(Qt::Key_S) << "s" << alt << QStringList {"window Statistik"}
                     << "kopiera";
        row("Escape in the statistics window") << "statistics"
                                               << "kopiera" << int(Qt::Key_Escape) << "" << none
                                               << QStringList {"window Start", "rows 28"} << "Command2";
        row("Return on the statistics Tillbaka") << "statistics"
                                                 << "tillbaka" << int(Qt::Key_Return) << "" << none
                                                 << QStringList {"window Start", "rows 28"} << "Command2";
        row("Alt+T in the statistics window") << "statistics"
                                              << "kopiera" << int(Qt::Key_T) << "t" << alt
                                              << QStringList {"window Start", "rows 28"} << "Command2";
        row("Alt+K in the statistics window")
            << "statistics"
            << "tillbaka" << int(Qt::Key_K) << "k" << alt
            << QStringList {"window Statistik", "kopierat=Statistiken finns nu som text i urklipp."}
            << "tillbaka";
        row("Ctrl+Q in the statistics window")
            << "statistics"
            << "kopiera" << int(Qt::Key_Q) << "\x11" << ctrl << QStringList {"end"} << "";

        // The information window.
        row("Escape in the information window")
            << "information"
            << "Command1" << int(Qt::Key_Escape) << "" << none << QStringList {"window Start"} << "HScroll1";
        row("Return on the information Tillbaka")
            << "information"
            << "Command1" << int(Qt::Key_Return) << "" << none << QStringList {"window Start"} << "HScroll1";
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

        reach(stage);
        QWidget* target = control(focus);
        QVERIFY(target);
        target->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(focusName(), focus);

        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        if (openForm())
            QTRY_VERIFY(!buttonHeldDown());

        for (const QString& effect : effects)
            checkEffect(effect);
        if (then.isEmpty())
            QVERIFY(!openForm());
        else
            QTRY_COMPARE(focusName(), then);
    }

    void mainWindowTabOrder()
    {
        pressGrundradOk();
        click("Command1");
        QStringList expected;
        for (int k = 1; k <= 13; ++k)
            expected << QString("HScroll%1").arg(k) << QString("Check%1").arg(k);
        expected << "Command3"
                 << "HScroll14"
                 << "HScroll17"
                 << "HScroll15"
                 << "HScroll18"
                 << "HScroll16"
                 << "HScroll19"
                 << "t_antal_rader"
                 << "Command1"
                 << "List1"
                 << "Command2";
        QCOMPARE(tabChain(control<QWidget>("HScroll1")), expected);
    }

    void arrowKeysMoveSelectors()
    {
        auto bar = control<QScrollBar>("HScroll4");
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(control<QLabel>("Label4")->text(), QString("X"));
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);  // stays at its maximum
        QCOMPARE(control<QLabel>("Label4")->text(), QString("2"));
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(control<QLabel>("Label4")->text(), QString("X"));
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(control<QLabel>("Label4")->text(), QString("1"));
    }

    void spacePressesButtons()
    {
        QTest::keyClick(control<QPushButton>("Command3"), Qt::Key_Space);
        QVERIFY(shown("Command1"));
        QTest::keyClick(control<QPushButton>("Command1"), Qt::Key_Space);
        QCOMPARE(listLines().size(), 28);
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("HScroll1") << "HScroll1"
                                  << "Match 1";
        QTest::newRow("HScroll13") << "HScroll13"
                                   << "Match 13";
        QTest::newRow("Check1") << "Check1"
                                << "Lås match 1";
        QTest::newRow("Check12") << "Check12"
                                 << "Lås match 12";
        QTest::newRow("HScroll14") << "HScroll14"
                                   << "Minsta antal ettor";
        QTest::newRow("HScroll15") << "HScroll15"
                                   << "Minsta antal kryss";
        QTest::newRow("HScroll16") << "HScroll16"
                                   << "Minsta antal tvåor";
        QTest::newRow("HScroll17") << "HScroll17"
                                   << "Högsta antal ettor";
        QTest::newRow("HScroll18") << "HScroll18"
                                   << "Högsta antal kryss";
        QTest::newRow("HScroll19") << "HScroll19"
                                   << "Högsta antal tvåor";
        QTest::newRow("t_antal_rader") << "t_antal_rader"
                                       << "Antal rader";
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
        auto form = nav->current()->form();
        // Show every stage's controls: the order holds whatever is shown.
        for (QWidget* w : form->findChildren<QWidget*>())
            w->show();
        QStringList expected {"indatum", "C_datum"};
        for (int k = 1; k <= 13; ++k)
            expected << QString("HScroll%1").arg(k);
        expected << "Command1"
                 << "List1"
                 << "C_tillbaka";
        QCOMPARE(tabChain(control<QWidget>("indatum")), expected);
        QCOMPARE(control<QWidget>("HScroll1")->accessibleName(), QString("Resultat match 1"));
        QCOMPARE(control<QWidget>("HScroll13")->accessibleName(), QString("Resultat match 13"));
        QCOMPARE(control<QWidget>("indatum")->accessibleName(), QString("Datum på filen"));
        auto result = control<QScrollBar>("HScroll2");
        QTest::keyClick(result, Qt::Key_End);
        QCOMPARE(control<QLabel>("Label5")->text(), QString("2"));
    }

    void informationWindowTabReachesTillbaka()
    {
        nav->showInformation();
        QVERIFY(control<QPushButton>("Command1")->focusPolicy() & Qt::TabFocus);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
