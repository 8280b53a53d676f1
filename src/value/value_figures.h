#pragma once

#include "chance/per_cent.h"
#include "value/other_winners.h"
#include "value/own_row_counts.h"
#include "value/pool.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brolvax {

// What a set of rows is worth in kronor over every outcome of the round,
// each outcome by the player's chances, given that the round's other rows
// follow the public's shares match by match. In every outcome the number
// of other rows that share a level's pot is random (see other_winners.h);
// every kronor figure is its expectation over that number.
struct ValueFigures {
    // Väntad vinst of 13, 12, 11 and 10 right, in kronor.
    ExactLevels expectedWin {};
    double expectedWinTotal = 0;
    // Insats, and Väntat netto: the expected win less the stake.
    double stake = 0;
    double expectedNet = 0;
    // Återbetalning: the expected win over the stake.
    double returned = 0;
    // Chans till vinst: some row is paid. Chans att få tillbaka insatsen:
    // the rows are paid at least the stake together. Both count the prizes
    // at the expected number of other winners in each outcome.
    double winChance = 0;
    double stakeBackChance = 0;
    // The chance that some row has 13 right, and the average prize of 13
    // right over those outcomes; nothing when 13 right has no chance.
    double thirteenChance = 0;
    std::optional<double> prizeWhenThirteen;
};

// One point of the chance of winning at least a sum: the rows together win
// at least `kronor` with `chance`. The points of a curve rise in kronor
// and fall in chance; the first is at the lowest prize, the last at the
// largest sum any outcome brings. Between two points the chance is that of
// the higher one: for a sum above point i and up to point i + 1, the
// chance is that of point i + 1 (a step line).
struct WinCurvePoint {
    double kronor = 0;
    double chance = 0;
};

// The figures, each row's own expected winnings, and the curve, from one
// pass over the outcomes.
struct ValueReading {
    ValueFigures figures;
    // By row, in the order the rows were given: the row's expected
    // winnings, the sum over the outcomes where it has 13, 12, 11 or 10
    // right of the outcome's chance times its prize there. A row given
    // twice is worth what its twin is; the values add up to the expected
    // win (rows outside the row codes are worth 0).
    std::vector<double> rowValues;
    // What the rows win in an outcome is the outcome's expected winnings;
    // the chance of at least X kr, for X from the lowest prize on. Empty
    // when no outcome brings the lowest prize.
    std::vector<WinCurvePoint> winCurve;
};

// Everything of a set of rows that needs neither chances nor kronor, built
// once: how many of the rows have 13, 12, 11 and 10 right in every outcome.
// The figures are then one pass over the outcomes for any chances, shares
// and kronor.
class RowSetValue {
public:
    // What one own row is paid at each level in each outcome of one high
    // part, times the outcome's chance, level by level.
    using BlockWeights = std::array<double, kPrizeRightCount * kLowPartCount>;

    explicit RowSetValue(std::span<const int> rowCodes);

    int rowCount() const { return counts_.rowCount(); }
    // The row codes as given, in their order.
    const std::vector<int>& rowCodes() const { return rowCodes_; }
    long long stake() const { return static_cast<long long>(rowCount()) * kRowPriceKronor; }

    // Own chances of the outcomes (givenResults for those that agree with
    // a round so far), the public's shares, the round's kronor. Nothing when
    // the turnover is under the stake or there are no rows.
    std::optional<ValueFigures> figures(
        const SignChances& ownChances, const SignChances& publicShares, const RoundMoney& money) const;
    // The same with every row's value and the curve.
    std::optional<ValueReading> reading(
        const SignChances& ownChances, const SignChances& publicShares, const RoundMoney& money) const;

private:
    std::optional<ValueReading> pass(const SignChances& ownChances, const SignChances& publicShares,
        const RoundMoney& money, bool withRows) const;

    bool addToRowValues(
        std::vector<double>& valuesByHigh, BlockWeights& block, int high, double highChance) const;

    OwnRowCounts counts_;
    std::vector<int> rowCodes_;
    // The rows by the high part of their code (matches 7-13), for the rows'
    // values: the places rowStartOfHigh_[h] .. rowStartOfHigh_[h + 1] - 1
    // hold the rows whose high part is h, each by its index and low part.
    std::vector<int> rowStartOfHigh_;
    // The outcomes in which some row has 10 right or more, by high part:
    // the low parts lowsOfHigh_[lowStartOfHigh_[h] .. lowStartOfHigh_[h + 1]).
    std::vector<int> lowStartOfHigh_;
    std::vector<std::int16_t> lowsOfHigh_;
    std::vector<int> rowOfPlace_;
    std::vector<std::int16_t> lowOfRow_;
    // For each high part, how many weights its block's rows read one by one,
    // and the high parts up to three matches away that have rows, each as
    // high part * 4 + how many matches away: nearOfHigh_[nearStartOfHigh_[h]
    // .. nearStartOfHigh_[h + 1]).
    std::vector<int> readsOfHigh_;
    std::vector<int> nearStartOfHigh_;
    std::vector<std::uint16_t> nearOfHigh_;
};

}  // namespace brolvax
