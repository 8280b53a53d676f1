#pragma once

#include <span>

class QWidget;

namespace brolvax::ui {

// A grid of boxes that is one stop for Tab: Tab enters it at the box last
// used (at first the first one) and leaves it for the next control; inside
// it the arrow keys move, Up and Down by a line, Left and Right to the box
// before or after once the caret is at the start or the end of the text.
// The boxes are given in reading order, `columns` a line. Each box still
// takes the focus by a click.
void makeOneTabStop(std::span<QWidget* const> boxes, int columns);

}  // namespace brolvax::ui
