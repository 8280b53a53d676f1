#pragma once

#include "chance/per_cent.h"

#include <QString>

#include <array>

class QDoubleSpinBox;
class QWidget;

namespace brolvax {

// A box of a match's per cent, as Vinstchans and Värde have them: one
// decimal, 0 to 100, typed only. It says it has a new number at every key
// that leaves a number of 0 to 100 in it, so the figures follow the typing;
// while it holds no such number (it is empty, or "12," is half typed) it is
// marked, and the figures stay as they were. Left so, it shows its last
// number again.
QDoubleSpinBox* makePerCentBox(QWidget* parent, const QString& objectName, const QString& accessibleName);

// What a marked box says to a screen reader while it holds no number.
inline const QString kNoPerCentYet = QStringLiteral("Rutan har inget tal än; skriv ett tal från 0 till 100.");

// The three numbers a match's boxes hold, 1 X 2.
MatchPerCent boxesPerCent(const std::array<QDoubleSpinBox*, kSignCount>& boxes);

}  // namespace brolvax
