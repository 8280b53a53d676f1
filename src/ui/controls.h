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

// Escape anywhere in the button's window presses it: the way back of a window.
void pressOnEscape(QPushButton* button);

// Top of the line of match k (1..13) when the first line lies at firstTop:
// 240 twips a match and 120 more between the match blocks.
int matchLineTop(int firstTop, int match);

}  // namespace brolvax::ui
