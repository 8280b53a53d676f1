#pragma once

#include "core/signs.h"
#include "generation/random_source.h"

#include <array>

namespace brolvax {

// The blocks drawn for the three extra changes of one attempt (slumptalet_grupp
// of each), in the order they were made.
using ExtraBlocks = std::array<int, 3>;

// The seven changes of one attempt, on provrad freshly copied from grundrad
// with andrad all 0: a first change in blocks 1, 2, 3 and 4, then three extra
// changes in drawn blocks, each extra block differing from the one before it.
void makeSevenChanges(Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random);
// The same, telling which blocks the extra changes fell in.
void makeSevenChanges(
    Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random, ExtraBlocks& extraBlocks);

}  // namespace brolvax
