#pragma once

#include <span>
#include <vector>

namespace brolvax {

// Raderna efter värde: the indices of the rows, best value first. Rows of
// equal value keep their own order (the created order, or the order of the
// row file); values that differ only in the last bits of their arithmetic
// are equal.
std::vector<int> rowsByValue(std::span<const double> rowValues);

// The rows "Behåll raderna" keeps: the first `keep` rows of the ranking,
// as indices in their own order. All of them when keep is the ranking's
// size or more, none when it is 0 or less.
std::vector<int> bestRows(std::span<const int> ranking, int keep);

}  // namespace brolvax
