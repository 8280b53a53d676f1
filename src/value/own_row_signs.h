#pragma once

#include "core/signs.h"

#include <array>
#include <span>

namespace brolvax {

// Dina rader: for every match, the share in per cent of the own rows that
// play 1, X and 2 there (by sign code), so the player sees beside the
// public's per cent which signs the rows play more or less than everyone
// else. A row given twice counts twice; no rows play no sign.
using RowSignShares = std::array<std::array<double, kSignCount>, kMatchCount>;
RowSignShares rowSignShares(std::span<const int> rowCodes);

}  // namespace brolvax
