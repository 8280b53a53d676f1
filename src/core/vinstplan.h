#pragma once

#include "core/prize_levels.h"

#include <array>

namespace brolvax {

// Vinstplan: what of a round's turnover (omsättning) goes back as prizes and
// how it is split between the prize levels, 13, 12, 11 and 10 right: the
// per cent of the turnover paid back, and each level's per cent of that.
inline constexpr int kReturnedPerCent = 65;
inline constexpr std::array<int, kPrizeRightCount> kLevelSharePerCent = {40, 15, 12, 25};
// Jackpottfonden: the rest of what goes back, kept for the jackpots of
// later rounds; no prize of this round is paid from it.
inline constexpr int kJackpotFundPerCent
    = 100 - kLevelSharePerCent[0] - kLevelSharePerCent[1] - kLevelSharePerCent[2] - kLevelSharePerCent[3];
static_assert(kJackpotFundPerCent == 8);

// Lägsta utdelning: a level whose prize per row would be under this pays
// nothing in that outcome; exactly this much pays.
inline constexpr int kLowestPrizeKronor = 15;

// The most the boxes Omsättning and Jackpott take, so that no pot reaches
// a milliard kronor.
inline constexpr long long kMostTurnoverKronor = 999'999'999;
inline constexpr long long kMostJackpotKronor = 99'999'999;

// What one row costs.
inline constexpr int kRowPriceKronor = 1;

}  // namespace brolvax
