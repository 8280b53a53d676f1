#pragma once

#include "core/prize_levels.h"

#include <array>
#include <cstddef>

namespace brolvax {

// A figure for each count that wins, 13, 12, 11 and 10 right, in that order,
// in one of two senses: the chance or the number of at least that many right
// (13 right, at least 12, ...), or of exactly that many.
using AtLeastLevels = std::array<double, kPrizeRightCount>;
using ExactLevels = std::array<double, kPrizeRightCount>;

// The chances of 0, 1, 2 and 3 wrong matches, over some of the matches: the
// terms that make exactly 13, 12, 11 and 10 right once all matches are in.
using WrongTerms = std::array<double, kPrizeRightCount>;

// One more match in the chances of w wrong matches so far, w = 0 .. N - 1,
// given the chance that the match is right: w wrong stays w where it is
// right and becomes w + 1 where it is not. Start from {1, 0, ...}; after
// every match the chances of more wrong than N - 1 are left out.
template <std::size_t N> constexpr void addMatch(std::array<double, N>& wrong, double right)
{
    for (std::size_t w = N - 1; w > 0; --w)
        wrong[w] = wrong[w] * right + wrong[w - 1] * (1.0 - right);
    wrong[0] *= right;
}

}  // namespace brolvax
