#include "windows/window.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace brolvax {

namespace {

// Centres the window over the one under it, frames included, as far as the
// screen allows. The new window has no frame yet; it will get one like the
// window under it. A window about as large as the screen is left to the
// window manager, which fits it whole: a pixel of a frame guessed wrong
// would put its edge off the screen.
void placeOver(QWidget& window, const QWidget& under)
{
    const QScreen* screen = under.screen();
    if (!screen)
        return;
    constexpr int kMargin = 8;
    const QRect below = under.frameGeometry();
    const QPoint frameOffset = under.geometry().topLeft() - below.topLeft();
    const QSize frameSize = window.size() + (below.size() - under.geometry().size());
    const QRect room = screen->availableGeometry().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (frameSize.width() > room.width() || frameSize.height() > room.height())
        return;
    QPoint frameTopLeft = below.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    frameTopLeft.setX(std::clamp(frameTopLeft.x(), room.left(), room.right() + 1 - frameSize.width()));
    frameTopLeft.setY(std::clamp(frameTopLeft.y(), room.top(), room.bottom() + 1 - frameSize.height()));
    window.move(frameTopLeft + frameOffset);
}

}  // namespace

Window::~Window() = default;

void Window::open()
{
    openForm(nullptr);
}

void Window::openOver(const Window& under)
{
    openForm(&under);
}

void Window::openForm(const Window* under)
{
    if (form_)
        return;
    form_ = buildForm();
    if (under && under->form()) {
        // Modal, so that what it shows of the window under it stays true
        // while it is open; a transient of that window, so that the window
        // manager keeps it above that one and gives that one the focus back.
        form_->setWindowModality(Qt::ApplicationModal);
        form_->winId();
        if (QWindow* below = under->form()->windowHandle())
            form_->windowHandle()->setTransientParent(below);
        placeOver(*form_, *under->form());
    }
    form_->setOnCloseControl([this] {
        if (onCloseControl_)
            onCloseControl_();
    });
    connectForm();
    load();
    form_->show();
    // A window over another takes the keyboard from it at once.
    if (under)
        form_->activateWindow();
    focusAtOpening();
    form_->showFromTopLeft();
}

void Window::disconnectControls()
{
    if (!form_)
        return;
    for (QObject* control : form_->findChildren<QObject*>())
        QObject::disconnect(control, nullptr, form_.get(), nullptr);
}

void Window::close()
{
    if (!form_)
        return;
    // A box that takes typed text when it is hidden or loses the focus (a
    // number box) takes it as the form is hidden, so the form is hidden while
    // the window still has its controls. The handler that closes the window
    // may be running inside one of them, so they are destroyed once it returns.
    form_->setOnCloseControl({});
    form_->hide();
    form_.release()->deleteLater();
}

}  // namespace brolvax
