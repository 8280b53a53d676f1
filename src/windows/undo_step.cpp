#include "windows/undo_step.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace brolvax {

UndoStep::UndoStep(QWidget* form)
    : QObject(form)
    , form_(form)
{
    // The key goes to whichever control has the focus, so it is seen on its
    // way there.
    qApp->installEventFilter(this);
}

UndoStep::~UndoStep() = default;

void UndoStep::keep(std::function<void()> takeBack)
{
    takeBack_ = std::move(takeBack);
}

void UndoStep::forget()
{
    takeBack_ = nullptr;
}

bool UndoStep::takeBack()
{
    if (!takeBack_)
        return false;
    // The step is gone before it runs: taking back is not itself a step.
    const std::function<void()> step = std::exchange(takeBack_, nullptr);
    step();
    return true;
}

bool UndoStep::isInForm(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    // The window's own controls: a message box over it is a window of its own.
    return static_cast<QWidget*>(watched)->window() == form_;
}

bool UndoStep::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    if (!isKept() || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) || !isInForm(watched))
        return false;
    // A text box asks first whether the key is its own; it is the window's.
    // Accepted here, the key comes back as a key press, which takes the step
    // back wherever the focus is.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    takeBack();
    return true;
}

}  // namespace brolvax
