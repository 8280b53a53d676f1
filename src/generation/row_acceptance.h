#pragma once

#include "core/count_limits.h"
#include "core/tipsrad.h"

namespace brolvax {

// Each count between its minimum and its maximum, both included. Compared in
// this order, the first failing comparison failing the test: ettor, kryss and
// tvåor against their minimums, then against their maximums.
bool passesCountLimits(const SignCounts& counts, const CountLimits& limits);

// A set of matches: bit i for the match at index i (match i + 1).
using MatchBits = unsigned;

// The lock test of a candidate made by the seven changes, from the matches it
// changed and the locked ones. Every change gives its match a sign other than
// its base sign, and lasta_tecken holds base signs, so the row keeps every
// locked sign exactly when it changed no locked match.
constexpr bool passesLockTest(MatchBits changed, MatchBits locked)
{
    return (changed & locked) == 0;
}

}  // namespace brolvax
