#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace brolvax::ui {

// Positions and sizes are given in twips: 1440 an inch, 15 a pixel at 96 dpi.
inline constexpr double kTwipsPerPixel = 15.0;

// One factor by which the whole layout is scaled so that the platform's
// default font fits every text; 1.0 until set.
void setLayoutScale(double scale);

int px(int twips);
QRect twipsRect(int left, int top, int width, int height);

// Places a control at its twips geometry and remembers that geometry on the
// control, so the layout can be checked against the font later. A window's
// twips table is a table of such places, one QRect for each control.
void place(QWidget* control, int left, int top, int width, int height);
void place(QWidget* control, const QRect& twips);

// Records the longest text a label or button will ever show (a count, a
// result text), so the layout scale leaves room for it too.
void setLongestText(QWidget* control, const QString& text);

// The twips geometry recorded by place(), or an empty rect.
QRect twipsGeometry(const QWidget* control);

// Whether a placed label or button shows its whole text in a box of the
// given pixel size, and the longest text recorded for it as well, or a
// placed picture gets its least size there.
bool wholeTextFits(QWidget* control, QSize size);

// The smallest layout scale (in steps of 0.05, at least 1.0) at which every
// label and button of the form shows its whole text, wrapped where the
// control wraps, and every picture (ui::Chart) gets its least size.
double scaleNeededFor(QWidget* form);

}  // namespace brolvax::ui
