#pragma once

#include "core/signs.h"

#include <array>

namespace brolvax {

// The counts of right that win a prize: 13, 12, 11 and 10, highest first.
inline constexpr int kPrizeRightCount = 4;
inline constexpr std::array<int, kPrizeRightCount> kPrizeRights
    = {kMatchCount, kMatchCount - 1, kMatchCount - 2, kMatchCount - 3};

}  // namespace brolvax
