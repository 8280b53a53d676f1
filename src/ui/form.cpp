#include "ui/form.h"

#include "ui/layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace brolvax::ui {

namespace {

// The frame the window manager last put around one of the program's
// windows: a window about to be shown for the first time has none yet, and
// the next one will most likely get the same.
QMargins g_lastFrame;

// A window opened over another, modal (Statistik, Vinstchans), is a dialog
// to a screen reader, which then keeps the reading inside it; the windows
// the player moves between stay as Qt offers them.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form)
    {
    }
    QAccessible::Role role() const override
    {
        return isOver() ? QAccessible::Dialog : QAccessibleWidget::role();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isOver())
            state.modal = true;
        return state;
    }

private:
    bool isOver() const { return widget()->windowModality() != Qt::NonModal; }
};

QAccessibleInterface* formAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("brolvax::ui::Form") && object && object->isWidgetType())
        return new FormAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

FormFit fitClientArea(QSize client, QSize room, int scrollBarExtent)
{
    FormFit fit;
    fit.scrollsAcross = client.width() > room.width();
    fit.scrollsDown = client.height() > room.height();
    // A scroll bar one way takes room the other way.
    if (fit.scrollsDown && !fit.scrollsAcross)
        fit.scrollsAcross = client.width() + scrollBarExtent > room.width();
    if (fit.scrollsAcross && !fit.scrollsDown)
        fit.scrollsDown = client.height() + scrollBarExtent > room.height();
    const QSize bars(fit.scrollsDown ? scrollBarExtent : 0, fit.scrollsAcross ? scrollBarExtent : 0);
    fit.viewport = client.boundedTo(room - bars);
    return fit;
}

Form::Form(const QString& objectName, const QString& title, int clientWidthTwips, int clientHeightTwips,
    MenuBar menu)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(objectName);
    setWindowTitle(title);
    // A window of fixed size has nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (menu == MenuBar::Shown) {
        menuBar_ = new QMenuBar(this);
        // A menu bar of direct commands; it never moves into a global menu.
        menuBar_->setNativeMenuBar(false);
        layout->setMenuBar(menuBar_);
    }
    client_ = new QWidget;
    client_->setObjectName(objectName + QStringLiteral("_client"));
    client_->setFixedSize(px(clientWidthTwips), px(clientHeightTwips));

    // Where the window fits, the scroll area has no frame and no scroll
    // bars, and the window looks as the bare client area would.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(objectName + QStringLiteral("_scroll"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setWidget(client_);
    // Tab goes from control to control; the scrolled area follows the focus.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scrollArea_);

    // Tab, and every step that moves the focus itself, may land on a control
    // scrolled out of view (eventFilter).
    qApp->installEventFilter(this);
    fitToScreen();
}

QMargins Form::expectedFrame() const
{
    const QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    return frame.isNull() ? g_lastFrame : frame;
}

void Form::fitToScreen()
{
    const QScreen* where = screen();
    if (!where)
        return;
    const QMargins frame = expectedFrame();
    const QSize free = where->availableGeometry().size()
        - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const int extent = scrollArea_->verticalScrollBar()->sizeHint().width();

    // The menu bar is as high as its entries need at the window's width.
    auto menuHeight = [this](int width) { return menuBar_ ? menuBar_->heightForWidth(width) : 0; };
    FormFit fit = fitClientArea(client_->size(), free - QSize(0, menuHeight(client_->width())), extent);
    int width = fit.viewport.width() + (fit.scrollsDown ? extent : 0);
    fit = fitClientArea(client_->size(), free - QSize(0, menuHeight(width)), extent);
    width = fit.viewport.width() + (fit.scrollsDown ? extent : 0);
    const int height = fit.viewport.height() + (fit.scrollsAcross ? extent : 0) + menuHeight(width);

    fittedFrame_ = frame;
    // Scroll bars exactly where the fit needs them: left to themselves they
    // may stay on from a larger fit tried before the frame was known.
    auto policy = [](bool needed) { return needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    scrollArea_->setHorizontalScrollBarPolicy(policy(fit.scrollsAcross));
    scrollArea_->setVerticalScrollBarPolicy(policy(fit.scrollsDown));
    setFixedSize(width, height);
}

void Form::showEvent(QShowEvent* event)
{
    fitToScreen();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &Form::fitToScreen, Qt::UniqueConnection);
    QWidget::showEvent(event);
}

void Form::moveEvent(QMoveEvent* event)
{
    // The window manager's frame is known once the window is on the screen;
    // fit again if it is not the frame the window was fitted with.
    if (const QWindow* window = windowHandle()) {
        const QMargins frame = window->frameMargins();
        if (!frame.isNull()) {
            g_lastFrame = frame;
            if (frame != fittedFrame_)
                fitToScreen();
        }
    }
    QWidget::moveEvent(event);
}

// The whole control, with a margin round it where the view has room: for a
// text box ensureWidgetVisible() brings only its text cursor into view,
// which leaves the rest of a box that lies at an edge out of sight. A
// control larger than the view (a list, a table) brings its current line
// or cell into view instead, as ensureWidgetVisible() does.
void Form::scrollControlIntoView(QWidget* control)
{
    constexpr int kMargin = 50;
    const QRect place(control->mapTo(client_, QPoint(0, 0)), control->size());
    const QSize view = scrollArea_->viewport()->size();
    if (place.width() > view.width() || place.height() > view.height()) {
        scrollArea_->ensureWidgetVisible(control);
        return;
    }
    scrollArea_->ensureVisible(place.center().x(), place.center().y(),
        place.width() / 2 + std::min(kMargin, (view.width() - place.width()) / 2),
        place.height() / 2 + std::min(kMargin, (view.height() - place.height()) / 2));
}

bool Form::isInView(const QWidget* control) const
{
    const QRect place(control->mapTo(scrollArea_->viewport(), QPoint(0, 0)), control->size());
    return scrollArea_->viewport()->rect().contains(place);
}

void Form::showFromTopLeft()
{
    const auto toTopLeft = [this] {
        scrollArea_->horizontalScrollBar()->setValue(scrollArea_->horizontalScrollBar()->minimum());
        scrollArea_->verticalScrollBar()->setValue(scrollArea_->verticalScrollBar()->minimum());
    };
    toTopLeft();
    QWidget* focus = focusWidget();
    if (!focus || !client_->isAncestorOf(focus) || isInView(focus))
        return;
    // The first in reading order: the highest, and of those the leftmost.
    QWidget* first = nullptr;
    const auto place = [this](const QWidget* w) { return w->mapTo(client_, QPoint(0, 0)); };
    for (QWidget* control : client_->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(this) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
            || control->focusProxy() || !isInView(control))
            continue;
        const QPoint at = place(control);
        if (!first || std::pair(at.y(), at.x()) < std::pair(place(first).y(), place(first).x()))
            first = control;
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    // Taking the focus may have moved the view by a margin.
    toTopLeft();
}

// A control that takes the focus by the keyboard or by a step of the
// program is scrolled into view. One that takes it by a click is on view
// where it was clicked, and stays there: scrolled, the form would move
// under the pointer, and a second click on a selector's arrow would land on
// the next match's.
bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The focus coming back with the window is on view where it was: a
    // window opening has just put its first focus in view from its top left
    // (showFromTopLeft), and a window coming back is where it was left.
    const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && reason() != Qt::MouseFocusReason
        && reason() != Qt::ActiveWindowFocusReason) {
        QWidget* control = static_cast<QWidget*>(watched);
        if (client_->isAncestorOf(control))
            scrollControlIntoView(control);
    }
    return QWidget::eventFilter(watched, event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A copy: the handler ends the program and may clear the hook meanwhile.
    const std::function<void()> handler = onCloseControl_;
    if (handler)
        handler();
}

}  // namespace brolvax::ui
