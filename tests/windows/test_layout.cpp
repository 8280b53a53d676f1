// No text is clipped: at the platform's default font and the layout scale
// the program computes, every label and button of every window shows its
// whole text, and the longest texts the program puts there fit as well.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QMenuBar>

using namespace brolvax;

class TestLayout : public WindowFixture {
    Q_OBJECT

    void checkEveryText(QWidget* top)
    {
        // Hidden controls are measured too: every stage of the window counts.
        const auto controls = top->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* control : controls) {
            if (ui::twipsGeometry(control).isEmpty())
                continue;
            ++checked;
            QVERIFY2(ui::textFits(control), qPrintable(top->objectName() + "/" + control->objectName()));
            QVERIFY2(ui::longestTextFits(control),
                qPrintable(top->objectName() + "/" + control->objectName() + " (longest text)"));
        }
        QVERIFY(checked > 0);
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void scaleIsAtLeastOne()
    {
        qInfo("layout scale %.2f", ui::layoutScale());
        QVERIFY(ui::layoutScale() >= 1.0);
    }

    void clippedTextIsCaught()
    {
        QWidget client;
        auto label = new QLabel(QStringLiteral("Antal ettor i varje rad"), &client);
        ui::place(label, 0, 0, 300, 255);
        QVERIFY(!ui::textFits(label));
        label->setText(QStringLiteral("1"));
        QVERIFY(ui::textFits(label));
        ui::setLongestText(label, QStringLiteral("Antal ettor i varje rad"));
        QVERIFY(!ui::longestTextFits(label));
        QVERIFY(ui::scaleNeededFor(&client) > 2.0);
    }

    void mainWindow()
    {
        checkEveryText(form());
        QMenuBar* bar = form()->menuBar();
        QVERIFY(bar->sizeHint().width() <= form()->client()->width());
    }

    void createdRowsFitTheList()
    {
        pressGrundradOk();
        click("Command1");
        auto list = control<QListWidget>("List1");
        const int widest = list->fontMetrics().horizontalAdvance(list->item(0)->text());
        QVERIFY2(widest <= list->viewport()->width(),
            qPrintable(QString("%1 > %2").arg(widest).arg(list->viewport()->width())));
    }

    void informationWindow()
    {
        nav->showInformation();
        checkEveryText(nav->current()->form());
    }

    void correctionWindow()
    {
        nav->showCorrection();
        checkEveryText(nav->current()->form());
    }

    // The widest window: its texts and pictures fit, and at the layout
    // scale the whole window fits a 1366x768 screen with a title bar.
    void statisticsWindow()
    {
        nav->showStatistics();
        QWidget* top = nav->current()->form();
        checkEveryText(top);
        const QSize size = top->sizeHint();
        QVERIFY2(size.width() <= 1366 && size.height() <= 768 - 48,
            qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
