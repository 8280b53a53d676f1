#pragma once

// The seven changes of one attempt, written once for every form a working row
// takes. A row form offers holds(i, code) (does match i have that sign now)
// and set(i, code). The random source is a template parameter so that the run
// can call the engine without a virtual call per draw.

#include "core/signs.h"
#include "generation/random_source.h"

#include <array>
#include <type_traits>

namespace brolvax {

// The blocks drawn for the three extra changes of one attempt (slumptalet_grupp
// of each), in the order they were made.
using ExtraBlocks = std::array<int, 3>;

namespace sevenchanges {

// A draw in 1..n: floor(u * n) + 1 for a fresh u, kept inside 1..n whatever
// a test's scripted source hands out; the engine's numbers always are in [0, 1).
template <class Source> int draw(Source& random, int n)
{
    const double u = random.next();
    if constexpr (!std::is_same_v<Source, EngineRandomSource>) {
        if (!(u > 0.0))  // also catches NaN
            return 1;
        if (u >= 1.0)
            return n;
    }
    return static_cast<int>(u * n) + 1;  // u * n >= 0, so the cut is floor
}

// A sign draw: floor(u * 3), read as a sign code.
template <class Source> int drawSign(Source& random)
{
    return draw(random, kSignCount) - 1;
}

// One change in a block: a position and a sign, both drawn anew while the sign
// is the one the match has now or the match has been changed in this attempt.
template <class Row, class Source>
void changeInBlock(int block, Row& row, std::array<int, kMatchCount>& andrad, Source& random)
{
    const int size = blockSize(block);
    for (;;) {
        const int i = matchIndexInBlock(block, draw(random, size));
        const int sign = drawSign(random);
        if (row.holds(i, sign))
            continue;
        if (andrad[i] == 1)
            continue;
        row.set(i, sign);
        andrad[i] = 1;
        return;
    }
}

// The first changes in blocks 1..4, then three extra changes; each extra
// block (slumptalet_grupp) is drawn again while it equals forra_grupp.
template <class Row, class Source>
void makeSevenChanges(
    Row& row, std::array<int, kMatchCount>& andrad, Source& random, ExtraBlocks& extraBlocks)
{
    for (int block = 1; block <= kBlockCount; ++block)
        changeInBlock(block, row, andrad, random);

    int forra_grupp = 0;
    for (int extra = 0; extra < 3; ++extra) {
        int slumptalet_grupp = draw(random, kBlockCount);
        while (slumptalet_grupp == forra_grupp)
            slumptalet_grupp = draw(random, kBlockCount);
        changeInBlock(slumptalet_grupp, row, andrad, random);
        forra_grupp = slumptalet_grupp;
        extraBlocks[extra] = slumptalet_grupp;
    }
}

}  // namespace sevenchanges
}  // namespace brolvax
