#include "value/value_figures.h"

#include "value/other_winners.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace brolvax {

namespace {

// The high parts (matches 7-13) that differ from one in at most three
// matches, by how many: 1 the same, 14 one apart, 84 two, 280 three.
constexpr int kHighMatches = kMatchCount - kLowPartMatches;
constexpr std::array<int, kPrizeRightCount + 1> kHighNeighbourStart = {0, 1, 15, 99, 379};
constexpr int kHighNeighbourCount = kHighNeighbourStart.back();

const std::vector<std::int16_t>& highNeighbours()
{
    static const std::vector<std::int16_t> table = [] {
        std::vector<std::int16_t> neighbours;
        neighbours.reserve(static_cast<std::size_t>(kHighPartCount) * kHighNeighbourCount);
        const auto withOtherSign = [](int high, int match, int step) {
            const int power = powerOfThree(match);
            const int sign = high / power % kSignCount;
            return high + ((sign + step) % kSignCount - sign) * power;
        };
        for (int high = 0; high < kHighPartCount; ++high) {
            neighbours.push_back(static_cast<std::int16_t>(high));
            for (int a = 0; a < kHighMatches; ++a) {
                for (int sa = 1; sa < kSignCount; ++sa)
                    neighbours.push_back(static_cast<std::int16_t>(withOtherSign(high, a, sa)));
            }
            for (int a = 0; a < kHighMatches; ++a) {
                for (int b = a + 1; b < kHighMatches; ++b) {
                    for (int sa = 1; sa < kSignCount; ++sa) {
                        for (int sb = 1; sb < kSignCount; ++sb)
                            neighbours.push_back(
                                static_cast<std::int16_t>(withOtherSign(withOtherSign(high, a, sa), b, sb)));
                    }
                }
            }
            for (int a = 0; a < kHighMatches; ++a) {
                for (int b = a + 1; b < kHighMatches; ++b) {
                    for (int c = b + 1; c < kHighMatches; ++c) {
                        for (int sa = 1; sa < kSignCount; ++sa) {
                            for (int sb = 1; sb < kSignCount; ++sb) {
                                for (int sc = 1; sc < kSignCount; ++sc)
                                    neighbours.push_back(static_cast<std::int16_t>(withOtherSign(
                                        withOtherSign(withOtherSign(high, a, sa), b, sb), c, sc)));
                            }
                        }
                    }
                }
            }
        }
        return neighbours;
    }();
    return table;
}

// What one own row with 13 - level right is paid, times the outcome's
// chance, for the four levels of each outcome of one high part.
using LevelWeights = std::array<double, kPrizeRightCount>;

// Over the low part's six matches, the weights of every outcome move to the
// outcomes around it: afterwards block[low][d] is the sum over the outcomes
// o of the block, and over the levels k, of the weight of level k at o where
// o is k - d matches away from low in matches 1-6. A row whose high part is
// d matches away from the block's then needs block[its low part][d] alone.
// It is the counting of the own rows (own_row_counts.cpp) run backwards.
void gatherOverLowMatches(std::vector<LevelWeights>& block)
{
    for (int match = 0; match < kLowPartMatches; ++match) {
        const int stride = powerOfThree(match);
        for (int start = 0; start < kLowPartCount; start += kSignCount * stride) {
            for (int j = start; j < start + stride; ++j) {
                LevelWeights& a = block[static_cast<std::size_t>(j)];
                LevelWeights& b = block[static_cast<std::size_t>(j + stride)];
                LevelWeights& c = block[static_cast<std::size_t>(j + 2 * stride)];
                for (int d = 0; d + 1 < kPrizeRightCount; ++d) {
                    const double x = a[d + 1];
                    const double y = b[d + 1];
                    const double z = c[d + 1];
                    a[d] += y + z;
                    b[d] += x + z;
                    c[d] += x + y;
                }
            }
        }
    }
}

// The chance of each sum the rows win in an outcome, in narrow bins: a
// bin is an exponent and the top six bits of the mantissa, under 1.6 % wide.
class WinCurveBins {
public:
    void add(double winnings, double chance)
    {
        if (winnings < kLowestPrizeKronor)
            return;
        const auto bits = std::bit_cast<std::uint64_t>(winnings);
        const auto bin = static_cast<std::size_t>((bits >> kMantissaShift) - kFirstKey);
        if (bin >= bins_.size())
            bins_.resize(bin + 1);
        Bin& b = bins_[bin];
        b.chance += chance;
        b.lowest = b.chance == chance ? winnings : std::min(b.lowest, winnings);
        if (winnings > largest_) {
            largest_ = winnings;
            largestChance_ = 0;
        }
        if (winnings == largest_)
            largestChance_ += chance;
    }

    // From the lowest prize up: the chance of at least each bin's lowest
    // sum, and of the largest sum.
    std::vector<WinCurvePoint> points() const
    {
        std::vector<WinCurvePoint> curve;
        double above = 0;
        for (auto bin = bins_.rbegin(); bin != bins_.rend(); ++bin) {
            if (bin->chance == 0)
                continue;
            above += bin->chance;
            curve.push_back({bin->lowest, above});
        }
        if (curve.empty())
            return curve;
        std::reverse(curve.begin(), curve.end());
        if (curve.back().kronor < largest_)
            curve.push_back({largest_, largestChance_});
        if (curve.front().kronor > kLowestPrizeKronor)
            curve.insert(curve.begin(), {static_cast<double>(kLowestPrizeKronor), curve.front().chance});
        return curve;
    }

private:
    struct Bin {
        double chance = 0;
        double lowest = 0;
    };
    static constexpr int kMantissaShift = 52 - 6;
    static constexpr std::uint64_t kFirstKey
        = std::bit_cast<std::uint64_t>(static_cast<double>(kLowestPrizeKronor)) >> kMantissaShift;
    std::vector<Bin> bins_ = std::vector<Bin>(64 * 30);
    double largest_ = 0;
    double largestChance_ = 0;
};

// The sums of one pass, each outcome's terms weighted by its chance.
struct ValueSums {
    LevelFigures win {};
    double paid = 0;
    double stakeBack = 0;
    double thirteen = 0;
    double thirteenPrize = 0;
};

// What stays the same over a pass.
struct Pool {
    PrizePots pots {};
    long long otherRows = 0;
    double stake = 0;
};

}  // namespace

RowSetValue::RowSetValue(std::span<const int> rowCodes)
    : counts_(rowCodes)
    , rowCodes_(rowCodes.begin(), rowCodes.end())
    , rowStartOfHigh_(kHighPartCount + 1, 0)
{
    for (const int code : rowCodes_) {
        if (code >= 0 && code < kRowCodeCount)
            ++rowStartOfHigh_[static_cast<std::size_t>(code / kLowPartCount + 1)];
    }
    for (int high = 0; high < kHighPartCount; ++high)
        rowStartOfHigh_[static_cast<std::size_t>(high + 1)] += rowStartOfHigh_[static_cast<std::size_t>(high)];
    rowsOfHigh_.resize(static_cast<std::size_t>(rowStartOfHigh_.back()));
    std::vector<int> next(rowStartOfHigh_.begin(), rowStartOfHigh_.end() - 1);
    for (int row = 0; row < static_cast<int>(rowCodes_.size()); ++row) {
        const int code = rowCodes_[static_cast<std::size_t>(row)];
        if (code >= 0 && code < kRowCodeCount)
            rowsOfHigh_[static_cast<std::size_t>(next[static_cast<std::size_t>(code / kLowPartCount)]++)]
                = {row, code % kLowPartCount};
    }
}

std::optional<ValueFigures> RowSetValue::figures(
    const SignChances& ownChances, const SignChances& publicShares, const RoundMoney& money) const
{
    std::optional<ValueReading> reading = pass(ownChances, publicShares, money, false);
    if (!reading)
        return std::nullopt;
    return reading->figures;
}

std::optional<ValueReading> RowSetValue::reading(
    const SignChances& ownChances, const SignChances& publicShares, const RoundMoney& money) const
{
    return pass(ownChances, publicShares, money, true);
}

std::optional<ValueReading> RowSetValue::pass(const SignChances& ownChances, const SignChances& publicShares,
    const RoundMoney& money, bool withRows) const
{
    if (rowCount() == 0 || money.turnover < stake())
        return std::nullopt;
    const Pool pool {prizePots(money), (money.turnover - stake()) / kRowPriceKronor, static_cast<double>(stake())};
    const PublicRightChances publicChances(publicShares);
    const std::vector<double> lowChances = lowPartChances(ownChances);
    const std::vector<double> highChances = highPartChances(ownChances);
    const std::vector<std::int16_t>& neighbours = highNeighbours();

    ValueReading reading;
    if (withRows)
        reading.rowValues.assign(rowCodes_.size(), 0.0);
    WinCurveBins curve;
    ValueSums sums;
    std::vector<LevelWeights> block(static_cast<std::size_t>(kLowPartCount));
    for (int high = 0; high < kHighPartCount; ++high) {
        // Outcomes against a finished match have no chance.
        if (highChances[static_cast<std::size_t>(high)] == 0)
            continue;
        const std::uint64_t* counts = counts_.table().data() + static_cast<std::ptrdiff_t>(high) * kLowPartCount;
        const LevelFigures& highPublic = publicChances.high(high);
        ValueSums part;
        if (withRows)
            std::fill(block.begin(), block.end(), LevelWeights {});
        for (int low = 0; low < kLowPartCount; ++low) {
            const std::uint64_t packed = counts[low];
            const double lowChance = lowChances[static_cast<std::size_t>(low)];
            if (packed == 0 || lowChance == 0)
                continue;
            const LevelFigures& lowPublic = publicChances.low(low);
            double winnings = 0;
            double paidAtMean = 0;
            bool anyPaidAtMean = false;
            for (int level = 0; level < kPrizeRightCount; ++level) {
                const int rows = static_cast<int>(packed >> (OwnRowCounts::kLaneBits * level) & OwnRowCounts::kLaneMask);
                if (rows == 0)
                    continue;
                const double publicChance = wrongInBoth(lowPublic, highPublic, level);
                const double pot = pool.pots[static_cast<std::size_t>(level)];
                const double prize = expectedPrize(pot, pool.otherRows, publicChance, rows);
                const double atMean = prizeAtExpectedWinners(pot, pool.otherRows, publicChance, rows);
                winnings += rows * prize;
                part.win[level] += lowChance * rows * prize;
                if (withRows)
                    block[static_cast<std::size_t>(low)][static_cast<std::size_t>(level)] = lowChance * prize;
                if (atMean > 0) {
                    paidAtMean += rows * atMean;
                    anyPaidAtMean = true;
                }
                if (level == 0) {
                    part.thirteen += lowChance;
                    part.thirteenPrize += lowChance * prize;
                }
            }
            part.paid += anyPaidAtMean ? lowChance : 0.0;
            part.stakeBack += anyPaidAtMean && paidAtMean >= pool.stake ? lowChance : 0.0;
            curve.add(winnings, lowChance * highChances[static_cast<std::size_t>(high)]);
        }
        const double highChance = highChances[static_cast<std::size_t>(high)];
        for (int level = 0; level < kPrizeRightCount; ++level)
            sums.win[level] += highChance * part.win[level];
        sums.paid += highChance * part.paid;
        sums.stakeBack += highChance * part.stakeBack;
        sums.thirteen += highChance * part.thirteen;
        sums.thirteenPrize += highChance * part.thirteenPrize;
        if (!withRows)
            continue;
        gatherOverLowMatches(block);
        const std::int16_t* near = neighbours.data() + static_cast<std::ptrdiff_t>(high) * kHighNeighbourCount;
        for (int apart = 0; apart < kPrizeRightCount; ++apart) {
            for (int i = kHighNeighbourStart[apart]; i < kHighNeighbourStart[apart + 1]; ++i) {
                const auto rowHigh = static_cast<std::size_t>(near[i]);
                for (int at = rowStartOfHigh_[rowHigh]; at < rowStartOfHigh_[rowHigh + 1]; ++at) {
                    const auto [row, low] = rowsOfHigh_[static_cast<std::size_t>(at)];
                    reading.rowValues[static_cast<std::size_t>(row)]
                        += highChance * block[static_cast<std::size_t>(low)][static_cast<std::size_t>(apart)];
                }
            }
        }
    }

    ValueFigures& figures = reading.figures;
    figures.expectedWin = sums.win;
    for (const double win : sums.win)
        figures.expectedWinTotal += win;
    figures.stake = pool.stake;
    figures.expectedNet = figures.expectedWinTotal - pool.stake;
    figures.returned = figures.expectedWinTotal / pool.stake;
    figures.winChance = sums.paid;
    figures.stakeBackChance = sums.stakeBack;
    figures.thirteenChance = sums.thirteen;
    if (sums.thirteen > 0)
        figures.prizeWhenThirteen = sums.thirteenPrize / sums.thirteen;
    reading.winCurve = curve.points();
    return reading;
}

}  // namespace brolvax
