#pragma once

// The seven changes on provrad's texts, as the row arrays hold them, and
// their single steps, so that tests can script the draws of one step: a
// draw, a sign draw and one change in a block.

#include "core/signs.h"
#include "generation/random_source.h"
#include "generation/seven_changes.h"

#include <array>
#include <vector>

namespace brolvax::test {

// provrad and andrad as the seven changes see them. A text that is no sign
// equals no drawn sign. The row also notes the block of every change, in
// the order they were made.
struct ProvradRow {
    Signs& provrad;
    std::array<int, kMatchCount>& andrad;
    std::vector<int> changedBlocks = {};
    bool canChange(int i, int code) const { return codeOfSign(provrad[i]) != code && andrad[i] != 1; }
    void change(int i, int code)
    {
        provrad[i] = signFromCode(code);
        andrad[i] = 1;
        changedBlocks.push_back(blockOfMatch(i + 1));
    }
};

// The blocks drawn for the three extra changes of one attempt (slumptalet_grupp
// of each), in the order they were made.
using ExtraBlocks = std::array<int, kExtraChangeCount>;

// A draw in 1..n: floor(u * n) + 1 for a fresh u.
inline int drawInRange(RandomSource& random, int n)
{
    return sevenchanges::draw(random, n);
}

// A sign draw: floor(u * 3) for a fresh u, read as a sign code (0 "1", 1 "X", 2 "2").
inline int drawSignCode(RandomSource& random)
{
    return sevenchanges::drawSign(random);
}

// One change in block b (1..4): draw a position in the block and a sign, and
// draw both anew while the sign is the one the match has now or the match has
// been changed already in this attempt; then set the sign and mark the match
// in andrad.
inline void makeChangeInBlock(
    int block, Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    ProvradRow row {provrad, andrad};
    sevenchanges::changeInBlock(block, row, random);
}

// The seven changes of one attempt on provrad freshly copied from grundrad
// with andrad all 0: a first change in blocks 1, 2, 3 and 4, then three
// extra changes in drawn blocks, each differing from the one before it.
inline void makeSevenChanges(
    Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random, ExtraBlocks& extraBlocks)
{
    ProvradRow row {provrad, andrad};
    sevenchanges::makeSevenChanges(row, random);
    // The first four changes are one in each block; the extra ones follow.
    for (std::size_t extra = 0; extra < extraBlocks.size(); ++extra)
        extraBlocks[extra] = row.changedBlocks.at(kBlockCount + extra);
}

inline void makeSevenChanges(Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    ExtraBlocks unused;
    makeSevenChanges(provrad, andrad, random, unused);
}

}  // namespace brolvax::test
