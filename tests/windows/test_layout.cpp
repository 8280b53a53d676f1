// No text is clipped: at the platform's default font and the layout scale
// the program computes, every label and button of every window shows its
// whole text, and the longest texts the program puts there fit as well.
// And at any layout scale every window fits the screen with every control
// within reach.
#include "window_fixture.h"

#include "windows/value_window.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace brolvax;
using namespace brolvax::test;

class TestLayout : public WindowFixture {
    Q_OBJECT

    [[nodiscard]] bool everyTextFits(QWidget* top)
    {
        // Hidden controls are measured too: every stage of the window counts.
        const auto controls = top->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* control : controls) {
            if (ui::twipsGeometry(control).isEmpty())
                continue;
            ++checked;
            STEP_VERIFY2(ui::wholeTextFits(control, control->size()),
                qPrintable(top->objectName() + "/" + control->objectName()));
        }
        STEP_VERIFY(checked > 0);
        return true;
    }

    // Scrolls as a user would to see the part of the client area: whole, or
    // from its start where it is larger than the view.
    // Opens the window of that object name, the main window's or one it leads to.
    [[nodiscard]] bool show(const QString& window)
    {
        if (window == correction::kWindow)
            nav->showCorrection();
        else if (window == info::kWindow)
            nav->showInformation();
        STEP_VERIFY(topForm());
        STEP_COMPARE(topForm()->objectName(), window);
        return true;
    }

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
    void init() { QVERIFY(startProgram()); }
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
        QVERIFY(everyTextFits(form()));
        QMenuBar* bar = form()->menuBar();
        QVERIFY(bar->sizeHint().width() <= form()->client()->width());
    }

    void createdRowsFitTheList()
    {
        QVERIFY(pressGrundradOk());
        QVERIFY(click(start::kCreateRowsButton));
        auto list = control<QAbstractItemView>(start::kRowList);
        const int widest = list->fontMetrics().horizontalAdvance(listLines().at(0));
        QVERIFY2(widest <= list->viewport()->width(),
            qPrintable(QString("%1 > %2").arg(widest).arg(list->viewport()->width())));
    }

    void informationWindow()
    {
        nav->showInformation();
        QVERIFY(everyTextFits(nav->currentForTesting()->form()));
    }

    // Each window opens at its client size, in twips, at the layout scale.
    void clientSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("main window") << start::kWindow << QSize(4440, 6030);
        QTest::newRow("correction window") << correction::kWindow << QSize(8280, 4845);
        QTest::newRow("information window") << info::kWindow << QSize(6945, 6900);
    }
    void clientSizes()
    {
        QFETCH(QString, window);
        QFETCH(QSize, twips);
        QVERIFY(show(window));
        QCOMPARE(topForm()->client()->size(), ui::twipsRect(0, 0, twips.width(), twips.height()).size());
    }

    // The places of the correction and the information window, control by
    // control, as their twips tables give them (the main window's are in
    // test_start_window).
    void twipsPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const auto row = [](const QString& window, const QString& name, const QRect& twips) {
            QTest::addRow("%s %s", qPrintable(window), qPrintable(name)) << window << name << twips;
        };
        const QString m = correction::kWindow;
        row(m, correction::kDateCaption, {120, 240, 3975, 255});
        row(m, correction::kDateEdit, {4320, 200, 975, 285});
        row(m, correction::kLoadBaseRowButton, {3240, 600, 3255, 375});
        row(m, correction::kResultCaption, {1200, 720, 1335, 390});
        row(m, correction::kBaseRowHeading, {120, 840, 975, 255});
        row(m, correction::kCorrectButton, {3240, 1080, 3255, 375});
        // The match lines: the first, the first of blocks 2, 3 and 4, the last.
        row(m, correction::baseLabel(1), {240, 1200, 615, 255});
        row(m, correction::resultSelector(1), {1080, 1200, 615, 255});
        row(m, correction::resultLabel(1), {1920, 1200, 615, 255});
        row(m, correction::baseLabel(4), {240, 2040, 615, 255});
        row(m, correction::resultSelector(7), {1080, 2880, 615, 255});
        row(m, correction::resultLabel(10), {1920, 3720, 615, 255});
        row(m, correction::baseLabel(13), {240, 4440, 615, 255});
        row(m, correction::resultSelector(13), {1080, 4440, 615, 255});
        row(m, correction::resultLabel(13), {1920, 4440, 615, 255});
        row(m, correction::kRowCountCaption, {3240, 1560, 1935, 255});
        row(m, correction::kRowCountLabel, {5760, 1560, 735, 255});
        row(m, correction::kBaseCorrectCaption, {3240, 1920, 1815, 255});
        row(m, correction::kBaseCorrectLabel, {5760, 1920, 735, 255});
        row(m, correction::kUnfinishedCaption, {3240, 2280, 2175, 255});
        row(m, correction::kUnfinishedLabel, {5760, 2280, 735, 255});
        row(m, correction::kBestCaption, {3240, 2640, 1935, 255});
        row(m, correction::kBestLabel, {5760, 2640, 735, 255});
        row(m, correction::kReachableCaption, {3240, 3000, 2175, 255});
        row(m, correction::kReachableLabel, {5760, 3000, 735, 255});
        row(m, correction::kBestRowCaption, {3240, 3360, 3195, 390});
        row(m, correction::kBestRowLabel, {3240, 3840, 3255, 255});
        row(m, correction::kBackButton, {3240, 4320, 3255, 375});
        row(m, correction::kCorrectedList, {6600, 240, 1575, 4350});

        const QString i = info::kWindow;
        row(i, info::kWhatTheProgramDoesText, {120, 480, 6615, 495});
        row(i, info::kHowRowsAreChangedText, {120, 1080, 6495, 615});
        row(i, info::kSixRightIsFixedText, {120, 1920, 6255, 255});
        row(i, info::kChanceOfThirteenText, {120, 2280, 6255, 390});
        row(i, info::kHandingInText, {120, 2880, 6375, 615});
        row(i, info::kNoResponsibilityText, {120, 3600, 6495, 495});
        row(i, info::kSavedFileNamesText, {120, 4320, 6375, 495});
        row(i, info::kFolderCaption, {120, 4920, 6375, 255});
        row(i, info::kFolderEdit, {120, 5220, 6615, 285});
        row(i, info::kOpenFolderButton, {480, 5640, 2775, 375});
        row(i, info::kBackButton, {480, 6240, 5655, 495});
    }
    void twipsPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QVERIFY(show(window));
        QWidget* w = control(name);
        QVERIFY(w);
        QCOMPARE(ui::twipsGeometry(w), twips);
        QCOMPARE(w->geometry(), ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("scale");  // 0: as the program computes it
        for (const QString& window :
            {start::kWindow, info::kWindow, correction::kWindow, statistics::kWindow, value::kWindow}) {
            QTest::addRow("%s, computed scale", qPrintable(window)) << window << 0.0;
            QTest::addRow("%s, scale 3", qPrintable(window)) << window << 3.0;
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
        if (window == start::kWindow)
            nav->showStart();
        else if (window == correction::kWindow)
            nav->showCorrection();
        else if (window == statistics::kWindow)
            nav->showStatistics();
        else if (window == value::kWindow) {
            nav->showChance();
            nav->showValue();
        }
        ui::Form* form = window == value::kWindow ? nav->valueWindowForTesting().form() : topForm();
        QCOMPARE(form->objectName(), window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QRect screen = form->screen()->availableGeometry();
        QVERIFY2(screen.contains(form->frameGeometry()), qPrintable(window));

        // Each control, shown or not yet, can be scrolled to.
        QScrollArea* area = form->scrollAreaForTesting();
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
        QVERIFY(everyTextFits(nav->currentForTesting()->form()));
    }

    // The widest window: its texts and pictures fit, and at the layout
    // scale the whole window fits a 1024x768 screen with a title bar
    // without scrolling.
    void statisticsWindow()
    {
        nav->showStatistics();
        QWidget* top = topForm();
        QVERIFY(everyTextFits(top));
        const QSize size = top->sizeHint();
        QVERIFY2(size.width() <= 1024 && size.height() <= 768 - 48,
            qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
