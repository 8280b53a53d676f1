#pragma once

#include <QRect>

class QWidget;

namespace brolvax::ui {

// How wide the keyboard focus frame is, in pixels.
inline constexpr int kFocusFrameWidth = 2;

// From now on a frame of kFocusFrameWidth pixels in focusFrameColour()
// marks whichever selector, button, check box, text or number box or list has the
// keyboard focus. It is drawn over the control's own edge, on top of its
// neighbours, so no control moves or changes size and a neighbour that
// overlaps the control cannot hide it; it takes no clicks and no focus, and
// screen readers do not see it.
void showFocusFrames();

// Whether the control is one that the frame marks.
bool takesFocusFrame(const QWidget* control);

// Where the frame of the control lies, in its parent's coordinates: round
// the control, round a check box's box, or just outside a radio button.
QRect focusFrameRect(const QWidget* control);

}  // namespace brolvax::ui
