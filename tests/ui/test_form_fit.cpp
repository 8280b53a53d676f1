// A window fits the screen's free area at any layout scale: where its client
// area fits it is shown whole and bare; where it does not, the client area
// keeps its size and scrolls, and the focused control is scrolled into view.
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace brolvax::ui;

namespace {

// Checks a size calculation by table, and then real windows for their viewport, scroll bars, focus
// and flags. Where a window has to overflow, its size comes from freeArea() and goes through
// twips() into a Form, so it is too large whatever the screen. initTestCase() has to run first,
// since twips() takes no account of the layout scale set there. The focus tests build the
// controls, show and activate the window, and only then move the focus and read the scroll
// position.
QSize freeArea()
{
    return QApplication::primaryScreen()->availableGeometry().size();
}

// Twips that make the given number of pixels at layout scale 1.
int twips(int pixels)
{
    return int(pixels * kTwipsPerPixel);
}

}  // namespace

class TestFormFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyAppearance();
        // At another scale the client area would not come back to the pixels that
        // windowTooLargeScrolls() put into twips(), and its exact size comparison would fail.
        setLayoutScale(1.0);
    }

    // Qt Test calls this before fitClientArea() and runs that once per row; the column names and
    // types have to match its QFETCH lines.
    void fitClientArea_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        const QSize room(600, 400);
        QTest::newRow("fits") << QSize(300, 400) << room << QSize(300, 400) << false << false;
        QTest::newRow("fits to the pixel") << QSize(600, 400) << room << QSize(600, 400) << false << false;
        // 500 > 400 brings the bar at the side, and 300 + 14 still fits in 600, so the viewport
        // keeps the full client width and takes the height of the room.
        QTest::newRow("too high") << QSize(300, 500) << room << QSize(300, 400) << false << true;
        // One bar forces the other: 500 > 400 needs the bar at the side, which leaves 600 - 14 =
        // 586 across, less than 590. The bar below then leaves 400 - 14 = 386 down.
        QTest::newRow("too high, no room for the bar beside")
            << QSize(590, 500) << room << QSize(586, 386) << true << true;
        QTest::newRow("too wide") << QSize(700, 300) << room << QSize(600, 300) << true << false;
        QTest::newRow("too wide, no room for the bar below")
            << QSize(700, 395) << room << QSize(586, 386) << true << true;
        QTest::newRow("too wide and too high") << QSize(900, 900) << room << QSize(586, 386) << true << true;
    }
    void fitClientArea()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, room);
        QFETCH(QSize, viewport);
        QFETCH(bool, across);
        QFETCH(bool, down);
        // Qualified because this slot has the same name and would be found first. The 14 is what a
        // bar takes from the room, as in 600 - 14 = 586.
        const FormFit fit = brolvax::ui::fitClientArea(client, room, 14);
        QCOMPARE(fit.viewport, viewport);
        QCOMPARE(fit.scrollsAcross, across);
        QCOMPARE(fit.scrollsDown, down);
    }

    void windowThatFitsShowsItsWholeClientArea()
    {
        Form form(QStringLiteral("Start"), QStringLiteral("Brolvax ver 3.1"), 4440, 6030, MenuBar::Shown);
        form.menuBar()->addAction(QStringLiteral("Avsluta"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.client()->size(), QSize(px(4440), px(6030)));
        QCOMPARE(form.scrollAreaForTesting()->viewport()->size(), form.client()->size());
        QVERIFY(!form.scrollAreaForTesting()->horizontalScrollBar()->isVisibleTo(&form));
        QVERIFY(!form.scrollAreaForTesting()->verticalScrollBar()->isVisibleTo(&form));
        QCOMPARE(form.size(), form.client()->size() + QSize(0, form.menuBar()->height()));
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void windowTooLargeScrolls_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        const QSize free = freeArea();
        QTest::newRow("too high") << QSize(300, free.height() + 200) << false << true;
        QTest::newRow("too wide") << QSize(free.width() + 200, 200) << true << false;
        QTest::newRow("both") << free + QSize(200, 200) << true << true;
    }
    void windowTooLargeScrolls()
    {
        QFETCH(QSize, client);
        QFETCH(bool, across);
        QFETCH(bool, down);
        Form form(QStringLiteral("Start"), QStringLiteral("Brolvax ver 3.1"), twips(client.width()),
            twips(client.height()), MenuBar::Shown);
        form.menuBar()->addAction(QStringLiteral("Avsluta"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY2(QApplication::primaryScreen()->availableGeometry().contains(form.frameGeometry()),
            qPrintable(
                QString("%1x%2").arg(form.frameGeometry().width()).arg(form.frameGeometry().height())));
        QCOMPARE(form.client()->size(), client);
        QCOMPARE(form.scrollAreaForTesting()->horizontalScrollBar()->isVisibleTo(&form), across);
        QCOMPARE(form.scrollAreaForTesting()->verticalScrollBar()->isVisibleTo(&form), down);
        // The whole client area can be scrolled through.
        const QSize view = form.scrollAreaForTesting()->viewport()->size();
        // Where the client area is as wide as the viewport the range is 0; otherwise it ends at
        // the part left out. A 1000 wide client in a 900 wide view scrolls to 100.
        QCOMPARE(
            form.scrollAreaForTesting()->horizontalScrollBar()->maximum(), client.width() - view.width());
        QCOMPARE(
            form.scrollAreaForTesting()->verticalScrollBar()->maximum(), client.height() - view.height());
        // The menu bar stays above the scrolled part.
        QVERIFY(!form.scrollAreaForTesting()->isAncestorOf(form.menuBar()));
    }

    // Tab, or a step that moves the focus itself, brings the control to view.
    void focusedControlIsScrolledIntoView()
    {
        const int height = freeArea().height() * 2;
        Form form(QStringLiteral("M_ratta"), QStringLiteral("Rätta dina rader utifrån sparad fil"), 8280,
            twips(height), MenuBar::None);
        // Made before the button because Tab follows the order of creation by default.
        auto top = new QLineEdit(form.client());
        place(top, 120, 120, 975, 285);
        auto bottom = new QPushButton(QStringLiteral("Tillbaka"), form.client());
        place(bottom, 120, twips(height) - 500, 3255, 375);
        form.show();
        // hasFocus() is true only in the active window, so the keys and focus checks below wait
        // for activation.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Maps the control into viewport coordinates and asks for its whole rectangle, so a
        // control cut off at an edge counts as out of view.
        auto onView = [&](QWidget* control) {
            const QRect where(
                control->mapTo(form.scrollAreaForTesting()->viewport(), QPoint(0, 0)), control->size());
            return form.scrollAreaForTesting()->viewport()->rect().contains(where);
        };
        top->setFocus();
        QVERIFY(onView(top));
        QVERIFY(!onView(bottom));
        QTest::keyClick(top, Qt::Key_Tab);
        QVERIFY(bottom->hasFocus());
        QVERIFY(onView(bottom));
        top->setFocus();
        QVERIFY(onView(top));
    }

    // A window opens on its top left. Its first focus stays where it is in
    // view there; one that is not gives way to the first control in reading
    // order that is.
    void opensOnItsTopLeft_data()
    {
        QTest::addColumn<bool>("firstInView");
        QTest::newRow("the first focus out of view, at the right") << false;
        QTest::newRow("the first focus in view") << true;
    }
    void opensOnItsTopLeft()
    {
        QFETCH(bool, firstInView);
        const QSize free = freeArea();
        Form form(QStringLiteral("Varde"), QStringLiteral("Värde"), twips(free.width() * 2),
            twips(free.height() * 2), MenuBar::None);
        auto lower = new QPushButton(QStringLiteral("Jämna"), form.client());
        place(lower, 120, 1200, 1500, 375);
        // Made after the button, yet above it (600 against 1200) and further right: reading order
        // goes by height first, not by creation or by the left edge.
        auto upper = new QLineEdit(form.client());
        place(upper, 2000, 600, 975, 285);
        // Higher up than the other two, so first by height alone, but beyond the first view at the
        // right: it has to be passed over.
        auto right = new QLineEdit(form.client());
        place(right, twips(free.width() * 2) - 1200, 120, 975, 285);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* first = firstInView ? static_cast<QWidget*>(lower) : right;
        // Focus on the control at the right scrolls the form there, so the zeros below show that
        // showFromTopLeft() brought it back.
        first->setFocus(Qt::OtherFocusReason);
        form.showFromTopLeft();
        QCOMPARE(form.scrollAreaForTesting()->horizontalScrollBar()->value(), 0);
        QCOMPARE(form.scrollAreaForTesting()->verticalScrollBar()->value(), 0);
        QCOMPARE(QApplication::focusWidget(), firstInView ? static_cast<QWidget*>(lower) : upper);
    }

    // A click on a control at the view's lower edge leaves the form where it
    // is, so that a second click lands on the same control; Tab to it then
    // brings it into view.
    void clickedControlStaysUnderThePointer()
    {
        const int height = freeArea().height() * 2;
        Form form(QStringLiteral("M_ratta"), QStringLiteral("Rätta dina rader utifrån sparad fil"), 8280,
            twips(height), MenuBar::None);
        auto top = new QLineEdit(form.client());
        place(top, 120, 120, 975, 285);
        auto edge = new QPushButton(QStringLiteral("Tillbaka"), form.client());
        place(edge, 120, 600, 3255, 375);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        top->setFocus();
        // Its top 10 pixels on view.
        edge->move(edge->x(), form.scrollAreaForTesting()->viewport()->height() - 10);
        QScrollBar* down = form.scrollAreaForTesting()->verticalScrollBar();
        QCOMPARE(down->value(), 0);

        // 5 pixels down lies within the 10 on view.
        QTest::mouseClick(edge, Qt::LeftButton, {}, QPoint(edge->width() / 2, 5));
        QVERIFY(edge->hasFocus());
        QCOMPARE(down->value(), 0);

        // Takes the focus off the button first, or Tab would move on from it instead of to it.
        top->setFocus();
        QTest::keyClick(top, Qt::Key_Tab);
        QVERIFY(edge->hasFocus());
        QVERIFY(down->value() > 0);
    }

    void fixedWindowOffersNoMaximise()
    {
        Form form(QStringLiteral("m_visa"), QStringLiteral("Information"), 6945, 6900, MenuBar::None);
        const Qt::WindowFlags flags = form.windowFlags();
        // The hints are read from the Form as built, without showing it.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
    }
};

QTEST_MAIN(TestFormFit)
#include "test_form_fit.moc"
