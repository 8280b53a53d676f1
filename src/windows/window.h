#pragma once

#include "ui/form.h"

#include <memory>

namespace brolvax {

// A window of the program: one object from its first opening to the end of
// the program. Opening builds its controls afresh and runs its Load; closing
// destroys the controls; what the object holds outside them stays.
class Window {
public:
    virtual ~Window();

    // Opens the window as the one window of the program that is open.
    void open();
    // Opens the window over another open window, which stays as it is: the
    // window system keeps this one above it, and it takes no input until
    // this one closes again.
    void openOver(const Window& under);
    void close();

    bool isOpen() const { return form_ != nullptr; }
    ui::Form* form() const { return form_.get(); }

    // Builds the controls in their opening state, without Load.
    virtual std::unique_ptr<ui::Form> buildForm() = 0;

    void setOnCloseControl(std::function<void()> handler) { onCloseControl_ = std::move(handler); }

protected:
    // Connects the controls of a freshly built form to the window's handlers.
    virtual void connectForm() { }
    virtual void load() { }
    // Gives the focus to the control the user starts with, once the window shows.
    virtual void focusAtOpening() { }
    // Cuts the open form's controls off from the window's handlers. A window
    // whose handlers read its own data calls it in its destructor: the form
    // goes after that data, and a box that takes its text as it loses the
    // focus would otherwise reach the data once it is gone.
    void disconnectControls();

private:
    void openForm(const Window* under);

    std::unique_ptr<ui::Form> form_;
    std::function<void()> onCloseControl_;
};

// A window whose controls are a form of its own class, built afresh at every
// opening. The form's header is needed where controls() is used.
template <typename F> class FormWindow : public Window {
public:
    std::unique_ptr<ui::Form> buildForm() override { return std::make_unique<F>(); }
    // The open window's controls; null while the window is closed.
    F* controls() const { return static_cast<F*>(form()); }
};

}  // namespace brolvax
