#include "chance/nearest_row_table.h"

#include "chance/outcome_parts.h"

#include <algorithm>

namespace brolvax {

namespace {

// Larger than any distance, small enough that adding 1 stays in a byte.
constexpr std::uint8_t kFar = 100;

// A third of the low matches: the codes of three matches, 27 of them.
constexpr int kTripleMatches = 3;
constexpr int kTripleCount = powerOfThree(kTripleMatches);
// The low part of an outcome code, matches 1-6, is two triples: blocks of
// 729 outcomes that agree at matches 7-13.
static_assert(kLowPartMatches == 2 * kTripleMatches);

// How many of three matches two codes of them differ at.
constexpr auto kTripleDiffering = [] {
    std::array<std::array<std::uint8_t, kTripleCount>, kTripleCount> differing {};
    for (int a = 0; a < kTripleCount; ++a) {
        for (int b = 0; b < kTripleCount; ++b) {
            for (int i = 0; i < kTripleMatches; ++i)
                differing[a][b] += signCodeOfOutcome(a, i) != signCodeOfOutcome(b, i);
        }
    }
    return differing;
}();

// Over matches 1-6 the distances are written straight from the rows: each
// row makes its block of 729 outcomes at most its own differences over
// those matches away. A block without a row stays far.
void nearOverLowMatches(std::vector<std::uint8_t>& d, int row)
{
    std::uint8_t* block = d.data() + row / kLowPartCount * kLowPartCount;
    const int low = row % kLowPartCount;
    const auto& first = kTripleDiffering[low % kTripleCount];  // matches 1-3
    const auto& second = kTripleDiffering[low / kTripleCount];  // matches 4-6
    for (int upper = 0; upper < kTripleCount; ++upper) {
        std::uint8_t* line = block + upper * kTripleCount;
        for (int lower = 0; lower < kTripleCount; ++lower)
            line[lower] = std::min(line[lower], static_cast<std::uint8_t>(first[lower] + second[upper]));
    }
}

// One match's step over a block of outcomes: an outcome is at most one
// differing match further from the rows than the nearest of the three
// outcomes that differ from it at this match only. The three of a group lie
// stride apart.
void relaxMatch(std::span<std::uint8_t> outcomes, int stride)
{
    const std::size_t group = static_cast<std::size_t>(kSignCount * stride);
    for (std::size_t start = 0; start < outcomes.size(); start += group) {
        std::uint8_t* a = outcomes.data() + start;
        std::uint8_t* b = a + stride;
        std::uint8_t* c = b + stride;
        for (int j = 0; j < stride; ++j) {
            const std::uint8_t step = static_cast<std::uint8_t>(std::min({a[j], b[j], c[j]}) + 1);
            a[j] = std::min(a[j], step);
            b[j] = std::min(b[j], step);
            c[j] = std::min(c[j], step);
        }
    }
}

// The steps of matches first .. first + count - 1 (0-based), done block by
// block of 3^(first + count) outcomes, so that each block stays in the cache
// for all of its steps.
void relaxMatches(std::vector<std::uint8_t>& d, int first, int count)
{
    const int block = powerOfThree(first + count);
    const std::span<std::uint8_t> outcomes(d);
    for (int begin = 0; begin < kOutcomeCount; begin += block) {
        for (int i = first; i < first + count; ++i)
            relaxMatch(outcomes.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(block)),
                powerOfThree(i));
    }
}

}  // namespace

// The distance to the nearest row is a sum of one term per match, minimised
// over the rows, so it is found one match at a time: once the steps of
// matches 1..k are done, every outcome holds the fewest differences from a
// row over those matches alone, among the rows that agree with it at the
// other matches. Matches 1-6 come straight from the rows; 7-13 are one pass
// each, in place of a search that visits the 26 neighbours of every outcome.
NearestRowTable::NearestRowTable(std::span<const int> rowCodes)
    : distances_(kOutcomeCount, kFar)
{
    bool hasRows = false;
    for (const int code : rowCodes) {
        if (code >= 0 && code < kOutcomeCount) {
            nearOverLowMatches(distances_, code);
            hasRows = true;
        }
    }
    if (!hasRows) {
        std::fill(distances_.begin(), distances_.end(), kNoRow);
        return;
    }
    // Matches 7-10 in blocks of 59049 outcomes, then 11-13 over the whole table.
    relaxMatches(distances_, kLowPartMatches, 4);
    relaxMatches(distances_, kLowPartMatches + 4, kHighPartMatches - 4);
}

}  // namespace brolvax
