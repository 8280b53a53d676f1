/*
 * Tallies the rows' signs match by match and scales each tally to per cent of the number of rows
 * given.
 */
#include "value/own_row_signs.h"

#include "chance/outcomes.h"

namespace brolvax {

RowSignShares rowSignShares(std::span<const int> rowCodes)
{
    std::array<std::array<long long, kSignCount>, kMatchCount> counts {};
    for (const int code : rowCodes) {
        for (int i = 0; i < kMatchCount; ++i)
            ++counts[i][signCodeOfOutcome(code, i)];
    }
    RowSignShares shares {};
    // Leaving before the division keeps the shares at 0, where 0 / 0 would give NaN.
    if (rowCodes.empty())
        return shares;
    const double rows = static_cast<double>(rowCodes.size());
    for (int i = 0; i < kMatchCount; ++i) {
        for (int sign = 0; sign < kSignCount; ++sign)
            shares[i][sign] = 100.0 * static_cast<double>(counts[i][sign]) / rows;
    }
    return shares;
}

}  // namespace brolvax
