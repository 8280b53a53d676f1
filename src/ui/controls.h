#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace brolvax::ui {

// Controls placed at their twips geometry with the program's object names:
// a place of the window's twips table, or its left, top, width and height.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips);
QLabel* makeLabel(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& twips);
QPushButton* makeButton(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);

// Whether a value label has the single border of the sign and count labels.
enum class ValueBorder { Single, None };

// A label that shows a value (a sign, a count, a row): a screen reader says
// it with what the value is, "valueName: value" (often the text of the
// caption beside it), and the layout leaves room for the longest value it
// will ever show. It is empty until the window shows a value.
QLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& valueName, const QString& longest,
    const QRect& twips, ValueBorder border = ValueBorder::Single);
QLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& valueName, const QString& longest,
    int left, int top, int width, int height, ValueBorder border = ValueBorder::Single);

// Escape anywhere in the button's window presses it: the way back of a window.
void pressOnEscape(QPushButton* button);

// The place of a control on the line of match k (1..13), given its place on
// the line of match 1: 240 twips lower a match and 120 more between the match
// blocks.
QRect atMatchLine(const QRect& firstLine, int match);

}  // namespace brolvax::ui
