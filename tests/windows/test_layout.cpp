// No text is clipped: at the platform's default font and the layout scale
// the program computes, every label and button of every window shows its
// whole text, and the longest texts the program puts there fit as well.
// And at any layout scale every window fits the screen with every control
// within reach.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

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
            QVERIFY2(ui::wholeTextFits(control, control->size()),
                qPrintable(top->objectName() + "/" + control->objectName()));
        }
        QVERIFY(checked > 0);
    }

    // Scrolls as a user would to see the part of the client area: whole, or
    // from its start where it is larger than the view.
    static void scrollTo(QScrollArea* area, const QRect& part)
    {
        auto along = [](QScrollBar* bar, int start, int length, int view) {
            if (length >= view || start < bar->value())
                bar->setValue(start);
            else if (start + length > bar->value() + view)
                bar->setValue(start + length - view);
        };
        const QSize view = area->viewport()->size();
        along(area->horizontalScrollBar(), part.left(), part.width(), view.width());
        along(area->verticalScrollBar(), part.top(), part.height(), view.height());
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    // The program lays its windows out at the scale they need, never below
    // the twips table's own sizes.
    void scaleIsAtLeastOne()
    {
        const double scale = nav->neededLayoutScale();
        qInfo("layout scale %.2f", scale);
        QVERIFY(scale >= 1.0);
        QCOMPARE(ui::px(1500), qRound(100 * scale));
    }

    void clippedTextIsCaught()
    {
        QWidget client;
        auto label = new QLabel(QStringLiteral("Antal ettor i varje rad"), &client);
        ui::place(label, 0, 0, 300, 255);
        QVERIFY(!ui::wholeTextFits(label, label->size()));
        label->setText(QStringLiteral("1"));
        QVERIFY(ui::wholeTextFits(label, label->size()));
        ui::setLongestText(label, QStringLiteral("Antal ettor i varje rad"));
        QVERIFY(!ui::wholeTextFits(label, label->size()));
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
        auto list = control<QAbstractItemView>("List1");
        const int widest = list->fontMetrics().horizontalAdvance(listLines().at(0));
        QVERIFY2(widest <= list->viewport()->width(),
            qPrintable(QString("%1 > %2").arg(widest).arg(list->viewport()->width())));
    }

    void informationWindow()
    {
        nav->showInformation();
        checkEveryText(nav->current()->form());
    }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("scale");  // 0: as the program computes it
        for (const char* window : {"Start", "m_visa", "M_ratta", "Statistik"}) {
            QTest::addRow("%s, computed scale", window) << QString(window) << 0.0;
            QTest::addRow("%s, scale 3", window) << QString(window) << 3.0;
        }
    }
    void everyWindowFitsTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(double, scale);
        if (scale > 0)
            ui::setLayoutScale(scale);
        // Built afresh at that scale.
        nav->showInformation();
        if (window == QLatin1String("Start"))
            nav->showStart();
        else if (window == QLatin1String("M_ratta"))
            nav->showCorrection();
        else if (window == QLatin1String("Statistik"))
            nav->showStatistics();
        ui::Form* form = topForm();
        QCOMPARE(form->objectName(), window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QRect screen = form->screen()->availableGeometry();
        QVERIFY2(screen.contains(form->frameGeometry()), qPrintable(window));

        // Each control, shown or not yet, can be scrolled to.
        QScrollArea* area = form->scrollArea();
        for (QWidget* control : form->client()->findChildren<QWidget*>()) {
            if (ui::twipsGeometry(control).isEmpty())
                continue;
            scrollTo(area, QRect(control->mapTo(form->client(), QPoint(0, 0)), control->size()));
            const QRect where(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            const QRect view = area->viewport()->rect();
            QVERIFY2(view.intersected(where).size() == where.size().boundedTo(view.size()),
                qPrintable(QString("%1/%2 at %3,%4 %5x%6 in view %7x%8")
                               .arg(window, control->objectName())
                               .arg(where.x())
                               .arg(where.y())
                               .arg(where.width())
                               .arg(where.height())
                               .arg(view.width())
                               .arg(view.height())));
        }
    }

    void correctionWindow()
    {
        nav->showCorrection();
        checkEveryText(nav->current()->form());
    }

    // The widest window: its texts and pictures fit, and at the layout
    // scale the whole window fits a 1024x768 screen with a title bar
    // without scrolling.
    void statisticsWindow()
    {
        nav->showStatistics();
        QWidget* top = topForm();
        checkEveryText(top);
        const QSize size = top->sizeHint();
        QVERIFY2(size.width() <= 1024 && size.height() <= 768 - 48,
            qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
