#pragma once

#include "core/signs.h"

#include <QString>

#include <array>

namespace brolvax {

// The counts of right that win a prize: 13, 12, 11 and 10, highest first.
inline constexpr int kPrizeRightCount = 4;
inline constexpr std::array<int, kPrizeRightCount> kPrizeRights
    = {kMatchCount, kMatchCount - 1, kMatchCount - 2, kMatchCount - 3};

// The counts that win as a text lists them: "13, 12, 11 och 10"; with
// atLeast "13, minst 12, 11 och 10", where every count but 13 is a least.
QString prizeRightsList(bool atLeast = false);

}  // namespace brolvax
