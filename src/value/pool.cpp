#include "value/pool.h"

#include "chance/outcomes.h"

namespace brolvax {

namespace {

constexpr int kPerCentOfPerCent = 100 * 100;

// Match by match, the chance of 0, 1, 2 and 3 wrong over the part's matches
// so far: a match right keeps the count, a match wrong raises it by one.
std::vector<LevelFigures> partWrong(const SignChances& shares, int first, int count)
{
    std::vector<LevelFigures> terms(static_cast<std::size_t>(powerOfThree(count)));
    for (int part = 0; part < powerOfThree(count); ++part) {
        LevelFigures wrong = {1.0, 0.0, 0.0, 0.0};
        for (int j = 0; j < count; ++j) {
            const double right = shares[first + j][signCodeOfOutcome(part, j)];
            for (int w = kPrizeRightCount - 1; w > 0; --w)
                wrong[w] = wrong[w] * right + wrong[w - 1] * (1.0 - right);
            wrong[0] *= right;
        }
        terms[part] = wrong;
    }
    return terms;
}

}  // namespace

PrizePots prizePots(const RoundMoney& money)
{
    PrizePots pots {};
    for (int level = 0; level < kPrizeRightCount; ++level) {
        // Whole kronor times whole per cent is exact; one division rounds it.
        const long long hundredths = money.turnover * kReturnedPerCent * kLevelSharePerCent[level];
        pots[level] = static_cast<double>(hundredths) / kPerCentOfPerCent;
    }
    pots[0] += static_cast<double>(money.jackpot);
    return pots;
}

PublicRightChances::PublicRightChances(const SignChances& shares)
    : low_(partWrong(shares, 0, kLowPartMatches))
    , high_(partWrong(shares, kLowPartMatches, kHighPartMatches))
{
}

LevelFigures PublicRightChances::inOutcome(int outcome) const
{
    const LevelFigures& lowTerms = low(outcome % kLowPartCount);
    const LevelFigures& highTerms = high(outcome / kLowPartCount);
    LevelFigures chances {};
    for (int level = 0; level < kPrizeRightCount; ++level)
        chances[level] = wrongInBoth(lowTerms, highTerms, level);
    return chances;
}

}  // namespace brolvax
