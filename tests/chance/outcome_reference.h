#pragma once

// Outcomes taken the plain way, for the chance tests to count against: rows
// held as their 13 signs, and two outcomes compared match by match.

#include "chance/outcomes.h"

#include <span>

namespace brolvax::test {

// The rows of 13 signs 1, X or 2 as outcome codes, in their order; the others
// left out and counted.
inline ChanceRows chanceRowsOfSigns(std::span<const Signs> rows)
{
    ChanceRows chanceRows;
    for (const Signs& signs : rows) {
        if (const std::optional<int> code = rowCodeOf(signs))
            chanceRows.codes.push_back(*code);
        else
            ++chanceRows.leftOut;
    }
    return chanceRows;
}

// The number of matches at which two outcomes differ.
inline int differingMatches(int a, int b)
{
    int differing = 0;
    for (int i = 0; i < kMatchCount; ++i)
        differing += signCodeOfOutcome(a, i) != signCodeOfOutcome(b, i);
    return differing;
}

}  // namespace brolvax::test
