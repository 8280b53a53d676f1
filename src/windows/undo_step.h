#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace brolvax {

// The one change of a window that can be taken back: the last one that set
// many boxes at once (a paste, "Jämna …", the odds, kept rows). The window
// keeps how to take it back before it makes the change; a later such change
// replaces it, and Ctrl+Z anywhere in the window takes it back once.
//
// Ctrl+Z is the window's before it is a text box's: a box that has the focus
// would otherwise take the key for its own undo of typing (a shortcut of the
// window does not win over that). While nothing is kept, the key is left to
// the box.
//
// The step lives on the window's form, so that each window has its own and
// it goes when the window closes.
class UndoStep final : public QObject {
    Q_OBJECT
public:
    explicit UndoStep(QWidget* form);
    ~UndoStep() override;

    // Keeps how to take back the change about to be made, in place of any
    // step kept before.
    void keep(std::function<void()> takeBack);
    void forget();
    bool isKept() const { return static_cast<bool>(takeBack_); }

    // Takes the kept change back and forgets it; false when none is kept.
    bool takeBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInForm(QObject* watched) const;

    QWidget* form_;
    std::function<void()> takeBack_;
};

}  // namespace brolvax
