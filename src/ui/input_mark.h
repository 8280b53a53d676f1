#pragma once

#include <QString>

class QWidget;

namespace brolvax::ui {

// Marks a box whose text the program cannot take, or clears the mark when
// the hint is empty. The box keeps its text; the program's style draws its
// outline in the warning colour, and a screen reader hears the hint with the
// box, so the mark does not rest on colour alone.
void markWrongInput(QWidget* box, const QString& hint);

// Whether the box carries the mark.
bool isMarkedWrong(const QWidget* box);

}  // namespace brolvax::ui
