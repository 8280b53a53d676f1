#pragma once

// One outcome's prizes and the codes of kept rows, for the tests and the
// benchmarks, which ask for them one at a time; the program asks a level's
// LevelPrize for both prizes of every outcome at once.

#include "value/other_winners.h"

#include <span>
#include <vector>

// The prize one of ownRows own rows is paid on average in one outcome where
// each of the other rows has the level with `chance` (LevelPrize::both).
inline double expectedPrize(double pot, long long otherRows, double chance, int ownRows)
{
    return brolvax::LevelPrize(pot, otherRows).both(chance, ownRows).expected;
}

// The prize at the expected number of other winners in that outcome.
inline double prizeAtExpectedWinners(double pot, long long otherRows, double chance, int ownRows)
{
    return brolvax::LevelPrize(pot, otherRows).atExpectedWinners(chance, ownRows);
}

// The rows of a set at the given indices, in that order.
inline std::vector<int> rowsAt(std::span<const int> rowCodes, std::span<const int> indices)
{
    std::vector<int> rows;
    rows.reserve(indices.size());
    for (const int index : indices)
        rows.push_back(rowCodes[static_cast<std::size_t>(index)]);
    return rows;
}
