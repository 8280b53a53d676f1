#include "value/own_row_counts.h"

#include "core/row_arrays.h"
#include "core/signs.h"

namespace brolvax {

static_assert(kRaderCapacity <= OwnRowCounts::kMostRows);
static_assert(kPrizeRightCount * OwnRowCounts::kLaneBits == 64);

namespace {

// One match's step over the outcomes [begin, begin + size): the three
// outcomes of a group differ at this match only, stride apart. A row that
// agrees with one of them here and is d wrong elsewhere is d + 1 wrong for
// the other two. Shifting the packed counts by one lane moves "d wrong" to
// "d + 1 wrong"; 3 wrong shifts out, as it is no prize. No lane carries into
// the next: a lane never counts more than all the rows.
void spreadMatch(std::uint64_t* begin, int size, int stride)
{
    const int group = kSignCount * stride;
    for (int start = 0; start < size; start += group) {
        std::uint64_t* a = begin + start;
        std::uint64_t* b = a + stride;
        std::uint64_t* c = b + stride;
        for (int j = 0; j < stride; ++j) {
            const std::uint64_t x = a[j];
            const std::uint64_t y = b[j];
            const std::uint64_t z = c[j];
            a[j] = x + ((y + z) << OwnRowCounts::kLaneBits);
            b[j] = y + ((x + z) << OwnRowCounts::kLaneBits);
            c[j] = z + ((x + y) << OwnRowCounts::kLaneBits);
        }
    }
}

// The steps of matches first .. first + count - 1 (0-based), block by block
// of 3^(first + count) outcomes, so that a block stays in the cache for all
// of its steps.
void spreadMatches(std::vector<std::uint64_t>& table, int first, int count)
{
    const int block = powerOfThree(first + count);
    for (int begin = 0; begin < kRowCodeCount; begin += block) {
        for (int i = first; i < first + count; ++i)
            spreadMatch(table.data() + begin, block, powerOfThree(i));
    }
}

}  // namespace

// Every row starts as 13 right in its own outcome. Once the steps of
// matches 1..k are done, an outcome counts the rows that agree with it at
// matches k+1..13, by how many of matches 1..k they differ at; after all 13
// steps, by how many matches in all.
OwnRowCounts::OwnRowCounts(std::span<const int> rowCodes)
    : packed_(kRowCodeCount, 0)
{
    for (const int code : rowCodes) {
        if (code >= 0 && code < kRowCodeCount && rowCount_ < kMostRows) {
            ++packed_[static_cast<std::size_t>(code)];
            ++rowCount_;
        }
    }
    if (rowCount_ == 0)
        return;
    // Matches 1-9 in blocks of 19683 outcomes (154 kB), then 10-13 over the table.
    constexpr int kBlockedMatches = 9;
    spreadMatches(packed_, 0, kBlockedMatches);
    spreadMatches(packed_, kBlockedMatches, kMatchCount - kBlockedMatches);
}

}  // namespace brolvax
