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

}  // namespace brolvax
