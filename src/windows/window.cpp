#include "windows/window.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace brolvax {

namespace {

// Centres the window over the one under it, as far as the screen allows.
void placeOver(QWidget& window, const QWidget& under)
{
    const QRect below = under.frameGeometry();
    const QScreen* screen = under.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    QPoint topLeft = below.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - size.width())));
    topLeft.setY(std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - size.height())));
    window.move(topLeft);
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
}

void Window::close()
{
    if (!form_)
        return;
    // The handler that closes the window may be running inside one of its
    // controls, so the controls are hidden now and destroyed once it returns.
    ui::Form* closing = form_.release();
    closing->setOnCloseControl({});
    closing->hide();
    closing->deleteLater();
}

}  // namespace brolvax
