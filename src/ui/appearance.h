#pragma once

#include <array>

class QColor;
class QIcon;
class QLabel;
class QWidget;

namespace brolvax::ui {

// The sizes in pixels at which the program's icon is drawn.
inline constexpr std::array kProgramIconSizes {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, the coupon drawn on a square, at each of the sizes above.
QIcon programIcon();

// The same look on every desktop: the Fusion style with check boxes that
// show on any window, the program's icon as every window's icon, and a
// focus frame that can be seen on the control with the keyboard focus.
void applyAppearance();

// A label with a single border and centred text, as the sign and count labels have.
void giveSingleBorder(QLabel* label);

// Fills the control's background with the colour and writes its text in
// black or white, whichever reads better on it, whatever the palette.
void setBackground(QWidget* control, const QColor& colour);

}  // namespace brolvax::ui
