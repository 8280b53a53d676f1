#include "value/value_figures.h"

#include <vector>

namespace brolvax {

namespace {

// The sums of one pass, each outcome's terms weighted by its chance.
struct ValueSums {
    ExactLevels win {};
    double paid = 0;
    double stakeBack = 0;
    double thirteen = 0;
    double thirteenPrize = 0;

    void add(const ValueSums& part, double weight)
    {
        for (int level = 0; level < kPrizeRightCount; ++level)
            win[level] += weight * part.win[level];
        paid += weight * part.paid;
        stakeBack += weight * part.stakeBack;
        thirteen += weight * part.thirteen;
        thirteenPrize += weight * part.thirteenPrize;
    }
};

// What stays the same over a pass.
struct Pool {
    PrizePots pots {};
    double otherRows = 0;
    double stake = 0;
};

// One outcome: each level's own rows share its pot with the other rows
// expected to have as many right, and are paid when a row's prize is at
// least the lowest prize.
void addOutcome(ValueSums& sums, std::uint64_t counts, double chance, const WrongTerms& lowPublic,
    const WrongTerms& highPublic, const Pool& pool)
{
    double paid = 0;
    bool anyPaid = false;
    for (int level = 0; level < kPrizeRightCount; ++level) {
        const auto rows
            = static_cast<double>(counts >> (OwnRowCounts::kLaneBits * level) & OwnRowCounts::kLaneMask);
        if (rows == 0)
            continue;
        const double others = pool.otherRows * wrongInBoth(lowPublic, highPublic, level);
        const double prize = pool.pots[level] / (others + rows);
        const bool pays = prize >= kLowestPrizeKronor;
        if (pays) {
            paid += rows * prize;
            sums.win[level] += chance * rows * prize;
            anyPaid = true;
        }
        if (level == 0) {
            sums.thirteen += chance;
            sums.thirteenPrize += pays ? chance * prize : 0.0;
        }
    }
    sums.paid += anyPaid ? chance : 0.0;
    sums.stakeBack += anyPaid && paid >= pool.stake ? chance : 0.0;
}

// The outcomes of one high part, by the chances of their low parts; the
// caller weighs the sums by the high part's chance.
ValueSums highPartSums(const std::uint64_t* counts, const std::vector<double>& lowChances,
    const PublicRightChances& publicChances, int high, const Pool& pool)
{
    ValueSums sums;
    const WrongTerms& highPublic = publicChances.high(high);
    for (int low = 0; low < kLowPartCount; ++low) {
        if (counts[low] == 0 || lowChances[low] == 0)
            continue;
        addOutcome(sums, counts[low], lowChances[low], publicChances.low(low), highPublic, pool);
    }
    return sums;
}

}  // namespace

RowSetValue::RowSetValue(std::span<const int> rowCodes)
    : counts_(rowCodes)
{
}

std::optional<ValueFigures> RowSetValue::figures(
    const SignChances& ownChances, const SignChances& publicShares, const RoundMoney& money) const
{
    if (rowCount() == 0 || money.turnover < stake())
        return std::nullopt;
    const Pool pool {prizePots(money), static_cast<double>(money.turnover - stake()) / kRowPriceKronor,
        static_cast<double>(stake())};
    const PublicRightChances publicChances(publicShares);
    const std::vector<double> lowChances = lowPartChances(ownChances);
    const std::vector<double> highChances = highPartChances(ownChances);
    ValueSums sums;
    const std::uint64_t* table = counts_.table().data();
    for (int high = 0; high < kHighPartCount; ++high) {
        // Outcomes against a finished match have no chance.
        if (highChances[high] == 0)
            continue;
        sums.add(highPartSums(table + static_cast<std::ptrdiff_t>(high) * kLowPartCount, lowChances,
                     publicChances, high, pool),
            highChances[high]);
    }
    ValueFigures figures;
    figures.expectedWin = sums.win;
    for (const double win : sums.win)
        figures.expectedWinTotal += win;
    figures.returned = figures.expectedWinTotal / pool.stake;
    figures.winChance = sums.paid;
    figures.stakeBackChance = sums.stakeBack;
    figures.thirteenChance = sums.thirteen;
    if (sums.thirteen > 0)
        figures.prizeWhenThirteen = sums.thirteenPrize / sums.thirteen;
    return figures;
}

}  // namespace brolvax
