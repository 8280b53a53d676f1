// Keyboard and screen-reader access: Tab walks the controls in the order of
// the window, the selectors move with the arrow keys, buttons press with
// Space, and every selector and lock box has a name a screen reader can say.
#include "window_fixture.h"

#include "windows/correction_window.h"

using namespace brolvax;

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
private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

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
