/*
 * Counts how many of the rows play each sign at every match, turns the counts into per cent, and
 * formats a single share as text.
 */
#include "value/own_row_shares.h"

#include "chance/outcomes.h"
#include "core/number_text.h"

namespace brolvax {

PerCent ownRowShares(std::span<const int> rowCodes)
{
    PerCent shares {};
    std::array<std::array<long long, kSignCount>, kMatchCount> counts {};
    long long rows = 0;
    for (const int code : rowCodes) {
        if (code < 0 || code >= kRowCodeCount)
            continue;
        // Skipped codes stay out of the divisor too, so a match's three shares still add up to
        // 100, apart from rounding.
        ++rows;
        for (int i = 0; i < kMatchCount; ++i)
            ++counts[i][signCodeOfOutcome(code, i)];
    }
    if (rows == 0)
        return shares;
    for (int i = 0; i < kMatchCount; ++i) {
        for (int sign = 0; sign < kSignCount; ++sign)
            shares[i][sign] = 100.0 * static_cast<double>(counts[i][sign]) / static_cast<double>(rows);
    }
    return shares;
}

QString rowShareText(double perCent)
{
    return decimalCommaText(perCent, 1);
}

}  // namespace brolvax
