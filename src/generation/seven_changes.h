#pragma once

// The seven changes of one attempt, written once for every form a working row
// takes. A row form offers canChange(i, code): the match at index i has not
// been changed in this attempt (andrad) and does not hold that sign now; and
// change(i, code), which sets the sign and marks the match as changed. The
// random source is a template parameter so that the run can draw without a
// virtual call per draw.

#include "core/run_limits.h"
#include "core/signs.h"
#include "generation/random_source.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace brolvax {

namespace sevenchanges {

// The engine's numbers always are in [0, 1); another source's (a test's
// script) are kept inside the range of each draw.
template <class Source>
inline constexpr bool kDrawsInUnitInterval
    = std::is_same_v<Source, EngineRandomSource> || std::is_same_v<Source, EngineDraws>;

// floor(u * n) as a draw's cut computes it: the product rounded to a double,
// then cut to a whole number (u * n >= 0, so the cut is floor).
constexpr int cutByProduct(double u, int n)
{
    return static_cast<int>(u * n);
}

// The least draw of the engine (a multiple of 2^-53 in [0, 1)) whose cut by
// the product for n reaches m: a search over the 2^53 draws, made by the
// compiler. The cut grows with the draw, so it is m or more exactly from here.
constexpr double leastDrawWithCut(int n, int m)
{
    std::uint64_t low = 0;
    std::uint64_t high = std::uint64_t(1) << 53;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (cutByProduct(static_cast<double>(middle) * 0x1.0p-53, n) >= m)
            high = middle;
        else
            low = middle + 1;
    }
    return static_cast<double>(low) * 0x1.0p-53;
}

// For n of 2, 3 and 4, the least draws with cut 1, 2 and 3, as the bits of
// the doubles (which for numbers of 0 and up are in the same order as the
// numbers); all bits (no draw) where n has no such cut.
constexpr std::uint64_t kNoDraw = ~std::uint64_t(0);
inline constexpr std::array<std::array<std::uint64_t, 3>, 5> kLeastDrawsWithCut = {{
    {kNoDraw, kNoDraw, kNoDraw},
    {kNoDraw, kNoDraw, kNoDraw},
    {std::bit_cast<std::uint64_t>(leastDrawWithCut(2, 1)), kNoDraw, kNoDraw},
    {std::bit_cast<std::uint64_t>(leastDrawWithCut(3, 1)),
        std::bit_cast<std::uint64_t>(leastDrawWithCut(3, 2)), kNoDraw},
    {std::bit_cast<std::uint64_t>(leastDrawWithCut(4, 1)),
        std::bit_cast<std::uint64_t>(leastDrawWithCut(4, 2)),
        std::bit_cast<std::uint64_t>(leastDrawWithCut(4, 3))},
}};

// The cut of an engine's draw for n of 2, 3 or 4, by comparing the draw with
// the least draws of each cut: equal to the cut by the product for every draw
// the engine can give, without the multiplication and the conversion, and
// compared as whole numbers, which is quicker than comparing doubles.
[[gnu::always_inline]] inline int cutByComparison(double u, int n)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(u);
    const std::array<std::uint64_t, 3>& least = kLeastDrawsWithCut[n];
    return int(bits >= least[0]) + int(bits >= least[1]) + int(bits >= least[2]);
}

// A draw in 1..n: floor(u * n) + 1 for a fresh u.
template <class Source> [[gnu::always_inline]] inline int draw(Source& random, int n)
{
    const double u = random.next();
    if constexpr (kDrawsInUnitInterval<Source>) {
        return cutByComparison(u, n) + 1;
    } else {
        if (!(u > 0.0))  // also catches NaN
            return 1;
        if (u >= 1.0)
            return n;
        return cutByProduct(u, n) + 1;
    }
}

// A sign draw: floor(u * 3), read as a sign code.
template <class Source> [[gnu::always_inline]] inline int drawSign(Source& random)
{
    return draw(random, kSignCount) - 1;
}

// One change in a block: a position and a sign, both drawn anew while the sign
// is the one the match has now or the match has been changed in this attempt.
template <class Row, class Source>
[[gnu::always_inline]] inline void changeInBlock(int block, Row& row, Source& random)
{
    const int size = blockSize(block);
    for (;;) {
        const int i = matchIndexInBlock(block, draw(random, size));
        const int sign = drawSign(random);
        if (row.canChange(i, sign)) {
            row.change(i, sign);
            return;
        }
    }
}

// The first changes in blocks 1..4, then three extra changes; each extra
// block (slumptalet_grupp) is drawn again while it equals forra_grupp.
template <class Row, class Source>
[[gnu::always_inline]] inline void makeSevenChanges(Row& row, Source& random)
{
    for (int block = 1; block <= kBlockCount; ++block)
        changeInBlock(block, row, random);

    int forra_grupp = 0;
    for (int extra = 0; extra < kExtraChangeCount; ++extra) {
        int slumptalet_grupp = draw(random, kBlockCount);
        while (slumptalet_grupp == forra_grupp)
            slumptalet_grupp = draw(random, kBlockCount);
        changeInBlock(slumptalet_grupp, row, random);
        forra_grupp = slumptalet_grupp;
    }
}

}  // namespace sevenchanges
}  // namespace brolvax
