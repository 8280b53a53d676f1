#pragma once

#include "core/vinstplan.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brolvax {

// For every outcome of a round, how many of a set of rows have exactly 13,
// 12, 11 and 10 right in it; a row given twice counts twice. Built once for a
// set of rows (12.8 MB); every kronor figure is then one pass over it.
class OwnRowCounts {
public:
    // The most rows a table holds: each count takes 16 bits.
    static constexpr int kMostRows = 0xffff;

    // Row codes outside 0 .. 3^13 - 1 are not counted.
    explicit OwnRowCounts(std::span<const int> rowCodes);

    int rowCount() const { return rowCount_; }
    // For every outcome its four counts, 16 bits each, 13 right lowest: the
    // rows with 13 - level right in the outcome are lane `level`.
    std::span<const std::uint64_t> table() const { return packed_; }

    static constexpr int kLaneBits = 16;
    static constexpr std::uint64_t kLaneMask = 0xffff;

private:
    std::vector<std::uint64_t> packed_;
    int rowCount_ = 0;
};

}  // namespace brolvax
