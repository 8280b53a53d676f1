#include "value/value_figures.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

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

using BlockWeights = RowSetValue::BlockWeights;

constexpr std::size_t laneAt(int lane, int low)
{
    return static_cast<std::size_t>(lane * kLowPartCount + low);
}

// Over the low part's six matches, the weights of every outcome move to the
// outcomes around it: afterwards lane d at low is the sum over the outcomes
// o of the block, and the levels k, of the weight of level k at o where o is
// k - d matches away from low in matches 1-6. A row whose high part is d
// matches away from the block's then needs lane d at its low part alone.
// It is the counting of the own rows (own_row_counts.cpp) run backwards.
template <int Stride> void gatherOverMatch(BlockWeights& block)
{
    // Lane d takes from lane d + 1 before that one changes.
    for (int d = 0; d + 1 < kPrizeRightCount; ++d) {
        double* to = block.data() + laneAt(d, 0);
        const double* from = block.data() + laneAt(d + 1, 0);
        for (int start = 0; start < kLowPartCount; start += kSignCount * Stride) {
            for (int j = start; j < start + Stride; ++j) {
                const double x = from[j];
                const double y = from[j + Stride];
                const double z = from[j + 2 * Stride];
                to[j] += y + z;
                to[j + Stride] += x + z;
                to[j + 2 * Stride] += x + y;
            }
        }
    }
}

void gatherOverLowMatches(BlockWeights& block)
{
    static_assert(kLowPartMatches == 6);
    gatherOverMatch<1>(block);
    gatherOverMatch<3>(block);
    gatherOverMatch<9>(block);
    gatherOverMatch<27>(block);
    gatherOverMatch<81>(block);
    gatherOverMatch<243>(block);
}

// For every low part, the places in a block of the low parts up to three
// matches away, each as lane (its distance) and low part, nearest first:
// 1 at distance 0, 12 at 1, 60 at 2, 160 at 3.
constexpr std::array<int, kPrizeRightCount + 1> kLowNeighbourStart = {0, 1, 13, 73, 233};
constexpr int kLowNeighbourCount = kLowNeighbourStart.back();

const std::vector<std::int16_t>& lowNeighbours()
{
    static const std::vector<std::int16_t> table = [] {
        std::vector<std::int16_t> places;
        places.reserve(static_cast<std::size_t>(kLowPartCount) * kLowNeighbourCount);
        for (int low = 0; low < kLowPartCount; ++low) {
            for (int apart = 0; apart < kPrizeRightCount; ++apart) {
                for (int other = 0; other < kLowPartCount; ++other) {
                    int differ = 0;
                    for (int i = 0; i < kLowPartMatches; ++i)
                        differ += low / powerOfThree(i) % kSignCount != other / powerOfThree(i) % kSignCount;
                    if (differ == apart)
                        places.push_back(static_cast<std::int16_t>(laneAt(apart, other)));
                }
            }
        }
        return places;
    }();
    return table;
}

// Below this many reads of weights for a block's rows, the rows read the
// weights one by one; above it the block is gathered first (some 13000
// additions), and each row reads one place.
constexpr int kMostSparseReads = 6000;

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
        // Outcomes one after the other often fall in one bin: taking turns
        // between a few copies of it keeps each sum from waiting on the last.
        const std::size_t at = bin * kCopies + (turn_++ % kCopies);
        if (at >= bins_.size())
            bins_.resize((bin + 1) * kCopies);
        Bin& b = bins_[at];
        b.chance += chance;
        b.lowest = std::min(b.lowest, winnings);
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
        for (std::size_t end = bins_.size(); end > 0; end -= kCopies) {
            double chance = 0;
            double lowest = std::numeric_limits<double>::infinity();
            for (std::size_t copy = end - kCopies; copy < end; ++copy) {
                chance += bins_[copy].chance;
                lowest = std::min(lowest, bins_[copy].lowest);
            }
            if (lowest == std::numeric_limits<double>::infinity())
                continue;
            above += chance;
            curve.push_back({lowest, above});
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
        double lowest = std::numeric_limits<double>::infinity();
    };
    static constexpr int kMantissaShift = 52 - 6;
    static constexpr std::uint64_t kFirstKey
        = std::bit_cast<std::uint64_t>(static_cast<double>(kLowestPrizeKronor)) >> kMantissaShift;
    static constexpr std::size_t kCopies = 4;
    std::vector<Bin> bins_ = std::vector<Bin>(64 * 30 * kCopies);
    std::size_t turn_ = 0;
    double largest_ = 0;
    double largestChance_ = 0;
};

// The sums of one pass, each outcome's terms weighted by its chance.
struct ValueSums {
    ExactLevels win {};
    double paid = 0;
    double stakeBack = 0;
    double thirteen = 0;
    double thirteenPrize = 0;
};

// One block's outcomes that count at one level, each by its low part, its
// own rows, the public's chance and the two prizes.
struct BlockLevel {
    std::array<int, kLowPartCount> low {};
    std::array<double, kLowPartCount> rows {};
    std::array<double, kLowPartCount> chance {};
    std::array<double, kLowPartCount> expected {};
    std::array<double, kLowPartCount> atExpected {};
};

// Every level's, and by low part the sums over the levels.
struct BlockSums {
    std::array<BlockLevel, kPrizeRightCount> levels {};
    std::array<double, kLowPartCount> winnings {};
    std::array<double, kLowPartCount> paidAtMean {};
    BlockWeights weights {};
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
        rowStartOfHigh_[static_cast<std::size_t>(high + 1)]
            += rowStartOfHigh_[static_cast<std::size_t>(high)];
    rowOfPlace_.resize(static_cast<std::size_t>(rowStartOfHigh_.back()));
    lowOfRow_.resize(rowOfPlace_.size());
    std::vector<int> nextOfHigh(rowStartOfHigh_.begin(), rowStartOfHigh_.end() - 1);
    for (int row = 0; row < static_cast<int>(rowCodes_.size()); ++row) {
        const int code = rowCodes_[static_cast<std::size_t>(row)];
        if (code >= 0 && code < kRowCodeCount) {
            const auto place
                = static_cast<std::size_t>(nextOfHigh[static_cast<std::size_t>(code / kLowPartCount)]++);
            rowOfPlace_[place] = row;
            lowOfRow_[place] = static_cast<std::int16_t>(code % kLowPartCount);
        }
    }
    // Every low part is written and the next place taken only where it
    // counts: no branch to guess for each outcome.
    lowStartOfHigh_.reserve(static_cast<std::size_t>(kHighPartCount) + 1);
    lowsOfHigh_.resize(static_cast<std::size_t>(kRowCodeCount));
    const std::uint64_t* table = counts_.table().data();
    std::size_t next = 0;
    for (int high = 0; high < kHighPartCount; ++high) {
        lowStartOfHigh_.push_back(static_cast<int>(next));
        const std::uint64_t* counts = table + static_cast<std::ptrdiff_t>(high) * kLowPartCount;
        for (int low = 0; low < kLowPartCount; ++low) {
            lowsOfHigh_[next] = static_cast<std::int16_t>(low);
            next += counts[low] != 0 ? 1 : 0;
        }
    }
    lowStartOfHigh_.push_back(static_cast<int>(next));
    lowsOfHigh_.resize(next);
    lowsOfHigh_.shrink_to_fit();
    const std::vector<std::int16_t>& neighbours = highNeighbours();
    readsOfHigh_.assign(static_cast<std::size_t>(kHighPartCount), 0);
    nearStartOfHigh_.reserve(static_cast<std::size_t>(kHighPartCount) + 1);
    for (int high = 0; high < kHighPartCount; ++high) {
        nearStartOfHigh_.push_back(static_cast<int>(nearOfHigh_.size()));
        const std::int16_t* near
            = neighbours.data() + static_cast<std::ptrdiff_t>(high) * kHighNeighbourCount;
        long long reads = 0;
        for (int apart = 0; apart < kPrizeRightCount; ++apart) {
            for (int i = kHighNeighbourStart[apart]; i < kHighNeighbourStart[apart + 1]; ++i) {
                const auto rowHigh = static_cast<std::size_t>(near[i]);
                const int rows = rowStartOfHigh_[rowHigh + 1] - rowStartOfHigh_[rowHigh];
                if (rows == 0)
                    continue;
                reads += static_cast<long long>(rows) * kLowNeighbourStart[kPrizeRightCount - apart];
                nearOfHigh_.push_back(static_cast<std::uint16_t>(near[i] * kPrizeRightCount + apart));
            }
        }
        readsOfHigh_[static_cast<std::size_t>(high)] = static_cast<int>(std::min<long long>(reads, 1 << 30));
    }
    nearStartOfHigh_.push_back(static_cast<int>(nearOfHigh_.size()));
}

// Each row's share of a block: over the high parts up to three matches
// away from the block's, the weights at its own low part and around it.
// The values are summed in the order of the places, one run for each high
// part, and put in the rows' order at the end. True when the block was
// gathered.
bool RowSetValue::addToRowValues(
    std::vector<double>& valuesByHigh, BlockWeights& block, int high, double highChance) const
{
    const bool sparse = readsOfHigh_[static_cast<std::size_t>(high)] <= kMostSparseReads;
    if (!sparse)
        gatherOverLowMatches(block);
    const std::int16_t* around = lowNeighbours().data();
    double* values = valuesByHigh.data();
    const std::int16_t* lows = lowOfRow_.data();
    const auto highAt = static_cast<std::size_t>(high);
    for (int i = nearStartOfHigh_[highAt]; i < nearStartOfHigh_[highAt + 1]; ++i) {
        const int near = nearOfHigh_[static_cast<std::size_t>(i)];
        const int apart = near % kPrizeRightCount;
        const auto rowHigh = static_cast<std::size_t>(near / kPrizeRightCount);
        const double* lane = block.data() + laneAt(apart, 0);
        const int end = rowStartOfHigh_[rowHigh + 1];
        if (sparse) {
            const int places = kLowNeighbourStart[kPrizeRightCount - apart];
            for (int at = rowStartOfHigh_[rowHigh]; at < end; ++at) {
                const std::int16_t* place
                    = around + static_cast<std::ptrdiff_t>(lows[at]) * kLowNeighbourCount;
                double value = 0;
                for (int k = 0; k < places; ++k)
                    value += lane[place[k]];
                values[at] += highChance * value;
            }
        } else {
            for (int at = rowStartOfHigh_[rowHigh]; at < end; ++at)
                values[at] += highChance * lane[lows[at]];
        }
    }
    return !sparse;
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
    const PrizePots pots = prizePots(money);
    const long long otherRows = (money.turnover - stake()) / kRowPriceKronor;
    const std::array<LevelPrize, kPrizeRightCount> prizes {LevelPrize(pots[0], otherRows),
        LevelPrize(pots[1], otherRows), LevelPrize(pots[2], otherRows), LevelPrize(pots[3], otherRows)};
    const auto stakeKronor = static_cast<double>(stake());
    const PublicRightChances publicChances(publicShares);
    const std::vector<double> lowChances = lowPartChances(ownChances);
    const std::vector<double> highChances = highPartChances(ownChances);
    const auto lowPublic = [&publicChances](std::size_t low) -> const WrongTerms& {
        return publicChances.low(static_cast<int>(low));
    };
    ValueReading reading;
    std::vector<double> valuesByHigh(withRows ? rowOfPlace_.size() : 0, 0.0);
    WinCurveBins curve;
    ValueSums sums;
    BlockSums block;
    for (int high = 0; high < kHighPartCount; ++high) {
        const double highChance = highChances[static_cast<std::size_t>(high)];
        const auto highAt = static_cast<std::size_t>(high);
        // Outcomes against a finished match have no chance.
        if (highChance == 0)
            continue;
        const std::uint64_t* counts
            = counts_.table().data() + static_cast<std::ptrdiff_t>(high) * kLowPartCount;
        const WrongTerms& highPublic = publicChances.high(high);
        const int first = lowStartOfHigh_[highAt];
        const int last = lowStartOfHigh_[highAt + 1];
        ValueSums part;
        // Level by level, the outcomes of the block in which own rows have
        // the level and which have a chance, their prizes taken together.
        std::array<std::size_t, kPrizeRightCount> taken {};
        for (int at = first; at < last; ++at) {
            const int low = lowsOfHigh_[static_cast<std::size_t>(at)];
            if (lowChances[static_cast<std::size_t>(low)] == 0)
                continue;
            const std::uint64_t packed = counts[low];
            const WrongTerms& lowTerms = lowPublic(static_cast<std::size_t>(low));
            for (int level = 0; level < kPrizeRightCount; ++level) {
                const auto rows
                    = static_cast<int>(packed >> (OwnRowCounts::kLaneBits * level) & OwnRowCounts::kLaneMask);
                BlockLevel& of = block.levels[static_cast<std::size_t>(level)];
                const std::size_t next = taken[static_cast<std::size_t>(level)];
                of.low[next] = low;
                of.rows[next] = rows;
                of.chance[next] = wrongInBoth(lowTerms, highPublic, level);
                taken[static_cast<std::size_t>(level)] = next + (rows != 0 ? 1 : 0);
            }
        }
        for (int level = 0; level < kPrizeRightCount; ++level) {
            BlockLevel& of = block.levels[static_cast<std::size_t>(level)];
            const std::size_t count = taken[static_cast<std::size_t>(level)];
            prizes[static_cast<std::size_t>(level)].bothOfMany(
                std::span<const double>(of.chance.data(), count),
                std::span<const double>(of.rows.data(), count), std::span<double>(of.expected.data(), count),
                std::span<double>(of.atExpected.data(), count));
            double win = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const auto low = static_cast<std::size_t>(of.low[i]);
                const double lowChance = lowChances[low];
                const double rows = of.rows[i];
                const double prize = of.expected[i];
                block.winnings[low] += rows * prize;
                win += lowChance * rows * prize;
                block.weights[laneAt(level, of.low[i])] = lowChance * prize;
                block.paidAtMean[low] += rows * of.atExpected[i];
                if (level == 0) {
                    part.thirteen += lowChance;
                    part.thirteenPrize += lowChance * prize;
                }
            }
            part.win[level] = win;
        }
        for (int at = first; at < last; ++at) {
            const auto low = static_cast<std::size_t>(lowsOfHigh_[static_cast<std::size_t>(at)]);
            const double lowChance = lowChances[low];
            const double paidAtMean = block.paidAtMean[low];
            const double winnings = block.winnings[low];
            block.paidAtMean[low] = 0;
            block.winnings[low] = 0;
            // A prize paid is at least the lowest prize, so some row is paid
            // exactly when the sum is above 0.
            part.paid += paidAtMean > 0 ? lowChance : 0.0;
            part.stakeBack += paidAtMean > 0 && paidAtMean >= stakeKronor ? lowChance : 0.0;
            if (withRows && winnings >= kLowestPrizeKronor && lowChance != 0)
                curve.add(winnings, lowChance * highChance);
        }
        for (int level = 0; level < kPrizeRightCount; ++level)
            sums.win[level] += highChance * part.win[level];
        sums.paid += highChance * part.paid;
        sums.stakeBack += highChance * part.stakeBack;
        sums.thirteen += highChance * part.thirteen;
        sums.thirteenPrize += highChance * part.thirteenPrize;
        if (!withRows)
            continue;
        // The weights are left all 0 for the next block: where they were
        // written, or all over once they were gathered.
        if (addToRowValues(valuesByHigh, block.weights, high, highChance)) {
            block.weights.fill(0.0);
        } else {
            for (int at = first; at < last; ++at) {
                for (int level = 0; level < kPrizeRightCount; ++level)
                    block.weights[laneAt(level, lowsOfHigh_[static_cast<std::size_t>(at)])] = 0;
            }
        }
    }
    if (withRows) {
        reading.rowValues.assign(rowCodes_.size(), 0.0);
        for (std::size_t place = 0; place < rowOfPlace_.size(); ++place)
            reading.rowValues[static_cast<std::size_t>(rowOfPlace_[place])] = valuesByHigh[place];
    }

    ValueFigures& figures = reading.figures;
    figures.expectedWin = sums.win;
    for (const double win : sums.win)
        figures.expectedWinTotal += win;
    figures.stake = stakeKronor;
    figures.expectedNet = figures.expectedWinTotal - stakeKronor;
    figures.returned = figures.expectedWinTotal / stakeKronor;
    figures.winChance = sums.paid;
    figures.stakeBackChance = sums.stakeBack;
    figures.thirteenChance = sums.thirteen;
    if (sums.thirteen > 0)
        figures.prizeWhenThirteen = sums.thirteenPrize / sums.thirteen;
    reading.winCurve = curve.points();
    return reading;
}

}  // namespace brolvax
