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

// The boxes of every match, 1 X 2 for each, as Vinstchans and Värde have them.
using PerCentBoxes = std::array<std::array<QDoubleSpinBox*, kSignCount>, kMatchCount>;

// The per cent shown in the boxes, without the boxes telling of the change,
// and none of them marked.
void showPerCent(const PerCentBoxes& boxes, const PerCent& perCent);

// A match's boxes as they are typed: their numbers are the match's per cent,
// but while they are three zeros the per cent stay as they were and the
// boxes are marked. True when the per cent changed.
bool takeTypedMatch(PerCent& perCent, const PerCentBoxes& boxes, int match);

// A match's box left: three zeros are told, and the boxes show the match's
// earlier numbers again.
void leaveTypedMatch(const PerCent& perCent, const PerCentBoxes& boxes, int match);

// "Klistra in procent" into a grid: a text that is no 39 per cent of
// matches adding up to about 100 is told and changes nothing; otherwise the
// per cent are taken and the boxes show them. True when the per cent were
// taken.
bool pastePerCent(PerCent& perCent, const PerCentBoxes& boxes, const QString& text);

}  // namespace brolvax
