#pragma once

#include "core/signs.h"
#include "generation/random_source.h"

#include <array>

namespace brolvax {

// A draw in 1..n: floor(u * n) + 1 for a fresh u.
int drawInRange(RandomSource& random, int n);
// A sign draw: floor(u * 3) for a fresh u, read as a sign code (0 "1", 1 "X", 2 "2").
int drawSignCode(RandomSource& random);

// One change in block b (1..4): draw a position in the block and a sign, and
// draw both anew while the sign is the one the match has now or the match has
// been changed already in this attempt; then set the sign and mark the match
// in andrad.
void makeChangeInBlock(int block, Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random);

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
