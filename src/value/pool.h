#pragma once

#include "chance/chance_figures.h"
#include "chance/outcome_parts.h"
#include "chance/per_cent.h"
#include "core/vinstplan.h"

#include <array>
#include <vector>

namespace brolvax {

static_assert(kPrizeRightCount == kChanceLevelCount);

// What the round brings in and adds, in whole kronor.
struct RoundMoney {
    // Omsättning: every row of the round at 1 kr, the player's own included.
    long long turnover = 0;
    // Jackpott: added to the pot of 13 right.
    long long jackpot = 0;
};

// The pot of each level, 13, 12, 11 and 10 right, in kronor: the turnover's
// returned share times the level's share, the jackpot on 13 right.
using PrizePots = std::array<double, kPrizeRightCount>;
PrizePots prizePots(const RoundMoney& money);

// The chance that a row drawn match by match by the public's shares has
// exactly 13, 12, 11 and 10 right in an outcome: the terms of 0 to 3 wrong
// of the product over the matches of (right + wrong). Each part keeps its
// own terms; an outcome's are the product of its two parts' up to 3 wrong.
class PublicRightChances {
public:
    explicit PublicRightChances(const SignChances& shares);

    const WrongTerms& low(int lowPart) const { return low_[static_cast<std::size_t>(lowPart)]; }
    const WrongTerms& high(int highPart) const { return high_[static_cast<std::size_t>(highPart)]; }

private:
    std::vector<WrongTerms> low_;
    std::vector<WrongTerms> high_;
};

// The chance of exactly 0 to 3 wrong when both parts are put together.
inline double wrongInBoth(const WrongTerms& low, const WrongTerms& high, int wrong)
{
    double chance = 0;
    for (int w = 0; w <= wrong; ++w)
        chance += low[w] * high[wrong - w];
    return chance;
}

}  // namespace brolvax
