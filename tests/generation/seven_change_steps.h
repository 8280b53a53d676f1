#pragma once

// The single steps of the seven changes on provrad, so that tests can script
// the draws of one step: a draw, a sign draw and one change in a block.

#include "core/signs.h"
#include "generation/random_source.h"
#include "generation/seven_changes.h"

#include <array>

namespace brolvax::test {

// A draw in 1..n: floor(u * n) + 1 for a fresh u.
inline int drawInRange(RandomSource& random, int n)
{
    return sevenchanges::draw(random, n);
}

// A sign draw: floor(u * 3) for a fresh u, read as a sign code (0 "1", 1 "X", 2 "2").
inline int drawSignCode(RandomSource& random)
{
    return sevenchanges::draw(random, 3) - 1;
}

// One change in block b (1..4): draw a position in the block and a sign, and
// draw both anew while the sign is the one the match has now or the match has
// been changed already in this attempt; then set the sign and mark the match
// in andrad.
inline void makeChangeInBlock(
    int block, Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    sevenchanges::ProvradRow row {provrad};
    sevenchanges::changeInBlock(block, row, andrad, random);
}

}  // namespace brolvax::test
