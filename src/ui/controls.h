#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace brolvax::ui {

// Controls placed at their twips geometry with the program's object names.
QLabel* makeLabel(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);
QPushButton* makeButton(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);

// Whether a value label has the single border of the sign and count labels.
enum class ValueBorder { Single, None };

// A label that shows a value (a sign, a count, a row): a screen reader says
// it with what the value is, "valueName: value" (often the text of the
// caption beside it), and the layout leaves room for the longest value it
// will ever show. It is empty until the window shows a value.
QLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& valueName, const QString& longest,
    int left, int top, int width, int height, ValueBorder border = ValueBorder::Single);

// Escape anywhere in the button's window presses it: the way back of a window.
// A list open over the window is closed instead, and the window stays.
void pressOnEscape(QPushButton* button);

// Top of the line of match k (1..13) when the first line lies at firstTop:
// 240 twips a match and 120 more between the match blocks.
int matchLineTop(int firstTop, int match);

}  // namespace brolvax::ui
