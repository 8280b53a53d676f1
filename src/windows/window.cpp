#include "windows/window.h"

namespace brolvax {

Window::~Window() = default;

void Window::open()
{
    if (form_)
        return;
    form_ = buildForm();
    form_->setOnCloseControl([this] {
        if (onCloseControl_)
            onCloseControl_();
    });
    connectForm();
    load();
    form_->show();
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
