#include "value/pool.h"

#include "chance/outcomes.h"

namespace brolvax {

namespace {

constexpr int kPerCentOfPerCent = 100 * 100;

// Match by match, the chance of 0, 1, 2 and 3 wrong over the part's matches
// so far: a match right keeps the count, a match wrong raises it by one.
std::vector<WrongTerms> partWrong(const SignChances& shares, int first, int count)
{
    std::vector<WrongTerms> terms(static_cast<std::size_t>(powerOfThree(count)));
    for (int part = 0; part < powerOfThree(count); ++part) {
        WrongTerms wrong = {1.0, 0.0, 0.0, 0.0};
        for (int j = 0; j < count; ++j)
            addMatch(wrong, shares[first + j][signCodeOfOutcome(part, j)]);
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

}  // namespace brolvax
