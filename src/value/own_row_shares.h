#pragma once

#include "chance/per_cent.h"

#include <QString>

#include <span>

namespace brolvax {

// Dina rader: at every match, the per cent of the rows that play 1, X and
// 2 (by sign code); a row given twice counts twice. All 0 without rows.
PerCent ownRowShares(std::span<const int> rowCodes);

// A share as Dina rader shows it, with one decimal: "28,0".
QString rowShareText(double perCent);

}  // namespace brolvax
