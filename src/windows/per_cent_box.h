#pragma once

#include "chance/per_cent.h"

#include <QString>

#include <array>

class QDoubleSpinBox;
class QWidget;

namespace brolvax {

// A box of a match's per cent, as Vinstchans and Värde have them: one
// decimal, 0 to 100, typed only, read once its number is typed in whole.
QDoubleSpinBox* makePerCentBox(QWidget* parent, const QString& objectName, const QString& accessibleName);

// The three numbers a match's boxes hold, 1 X 2.
MatchPerCent boxesPerCent(const std::array<QDoubleSpinBox*, kSignCount>& boxes);

// The boxes of every match, 1 X 2 for each, as Vinstchans and Värde have them.
using PerCentBoxes = std::array<std::array<QDoubleSpinBox*, kSignCount>, kMatchCount>;

// The per cent shown in the boxes, without the boxes telling of the change.
void showPerCent(const PerCentBoxes& boxes, const PerCent& perCent);

// A match's boxes once typed: their numbers are the match's per cent, but
// three zeros are told and the boxes show the earlier numbers again. True
// when the per cent changed.
bool takeTypedMatch(PerCent& perCent, const PerCentBoxes& boxes, int match);

// "Klistra in procent" into a grid: a text that is no 39 per cent is told
// and changes nothing; otherwise the per cent are taken, a match of three
// zeros is told and keeps its numbers, and the boxes show the result. True
// when the per cent were taken.
bool pastePerCent(PerCent& perCent, const PerCentBoxes& boxes, const QString& text);

}  // namespace brolvax
