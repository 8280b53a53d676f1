#pragma once

#include "chance/per_cent.h"
#include "value/own_row_counts.h"
#include "value/pool.h"

#include <optional>
#include <span>

namespace brolvax {

// What a set of rows is worth in kronor over every outcome of the round,
// each outcome by the player's chances, given that the round's other rows
// follow the public's shares match by match.
struct ValueFigures {
    // Väntad vinst of 13, 12, 11 and 10 right, in kronor.
    ExactLevels expectedWin {};
    double expectedWinTotal = 0;
    // Återbetalning: the expected win over the stake.
    double returned = 0;
    // Chans till vinst: some row is paid. Chans att få tillbaka insatsen:
    // the rows are paid at least the stake together.
    double winChance = 0;
    double stakeBackChance = 0;
    // The chance that some row has 13 right, and the average prize of 13
    // right over those outcomes; nothing when 13 right has no chance.
    double thirteenChance = 0;
    std::optional<double> prizeWhenThirteen;
};

// Everything of a set of rows that needs neither chances nor kronor, built
// once: how many of the rows have 13, 12, 11 and 10 right in every outcome.
// The figures are then one pass over the outcomes for any chances, shares
// and kronor.
class RowSetValue {
public:
    explicit RowSetValue(std::span<const int> rowCodes);

    int rowCount() const { return counts_.rowCount(); }
    long long stake() const { return static_cast<long long>(rowCount()) * kRowPriceKronor; }

    // Own chances of the outcomes (givenResults for those that agree with
    // a round so far), the public's shares, the round's kronor. Nothing when
    // the turnover is under the stake or there are no rows.
    std::optional<ValueFigures> figures(
        const SignChances& ownChances, const SignChances& publicShares, const RoundMoney& money) const;

private:
    OwnRowCounts counts_;
};

}  // namespace brolvax
