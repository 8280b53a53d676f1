#pragma once

class QColor;
class QLabel;
class QWidget;

namespace brolvax::ui {

// The same look on every desktop: the Fusion style, and the coupon picture
// of the main window as every window's icon.
void applyAppearance();

// A label with a single border and centred text, as the sign and count labels have.
void giveSingleBorder(QLabel* label);

// Fills the control's background with the colour and writes its text in
// black or white, whichever reads better on it, whatever the palette.
void setBackground(QWidget* control, const QColor& colour);

}  // namespace brolvax::ui
