#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brolvax {

// For every outcome, the fewest matches at which it differs from any of the
// rows: its best count is 13 less that. One byte an outcome (1.6 MB), built
// once for a set of rows; every figure of the rows is a count or a weighted
// sum over it.
class NearestRowTable {
public:
    // What the table holds for every outcome when there are no rows.
    static constexpr std::uint8_t kNoRow = 0xff;

    explicit NearestRowTable(std::span<const int> rowCodes);

    std::span<const std::uint8_t> distances() const { return distances_; }

private:
    std::vector<std::uint8_t> distances_;
};

}  // namespace brolvax
