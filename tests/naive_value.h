#pragma once

// The kronor figures of a set of rows the slow way, for the value tests and
// the benchmark alike: every outcome taken one by one, each row's right
// count by comparing its 13 signs, the public's chances of 13, 12, 11 and 10
// right by direct sums.

#include "chance/outcomes.h"
#include "chance/per_cent.h"
#include "core/vinstplan.h"
#include "value/pool.h"

#include <array>
#include <optional>
#include <vector>

namespace brolvax::test {

using OutcomeSigns = std::array<int, kMatchCount>;

inline OutcomeSigns signsOfOutcome(int outcome)
{
    OutcomeSigns signs {};
    for (int i = 0; i < kMatchCount; ++i)
        signs[i] = signCodeOfOutcome(outcome, i);
    return signs;
}

// For every set of up to three wrong matches, the product of the 13 shares
// of its signs: the share of the outcome's sign where right, the rest where
// wrong.
inline ExactLevels publicRightChancesBySubsets(const SignChances& shares, const OutcomeSigns& outcome)
{
    ExactLevels chances {};
    const auto product = [&](int a, int b, int c) {
        double p = 1;
        for (int i = 0; i < kMatchCount; ++i) {
            const double right = shares[i][outcome[i]];
            p *= i == a || i == b || i == c ? 1.0 - right : right;
        }
        return p;
    };
    constexpr int kNone = -1;
    chances[0] = product(kNone, kNone, kNone);
    for (int a = 0; a < kMatchCount; ++a) {
        chances[1] += product(a, kNone, kNone);
        for (int b = a + 1; b < kMatchCount; ++b) {
            chances[2] += product(a, b, kNone);
            for (int c = b + 1; c < kMatchCount; ++c)
                chances[3] += product(a, b, c);
        }
    }
    return chances;
}

// The same chances match by match: the chance of 0 to 3 wrong so far.
inline WrongTerms publicRightChancesMatchByMatch(const SignChances& shares, const OutcomeSigns& outcome)
{
    WrongTerms wrong = {1, 0, 0, 0};
    for (int i = 0; i < kMatchCount; ++i) {
        const double right = shares[i][outcome[i]];
        for (int w = 3; w > 0; --w)
            wrong[w] = wrong[w] * right + wrong[w - 1] * (1 - right);
        wrong[0] *= right;
    }
    return wrong;
}

struct NaiveValue {
    ExactLevels win {};
    double total = 0;
    double returned = 0;
    double winChance = 0;
    double stakeBackChance = 0;
    double thirteenChance = 0;
    std::optional<double> prizeWhenThirteen;
};

// What the rows are paid in one outcome: the rows with 13 - level right
// and what each of them gets.
struct NaiveOutcome {
    std::array<int, kPrizeRightCount> rows {};
    ExactLevels prize {};
};

template <typename PublicChances>
NaiveOutcome naiveOutcome(const std::vector<OutcomeSigns>& rows, const OutcomeSigns& signs,
    const SignChances& publicShares, const RoundMoney& money, PublicChances publicChancesOf)
{
    NaiveOutcome paid;
    for (const OutcomeSigns& row : rows) {
        int right = 0;
        for (int i = 0; i < kMatchCount; ++i)
            right += row[i] == signs[i];
        if (right >= kPrizeRights.back())
            ++paid.rows[kMatchCount - right];
    }
    const ExactLevels publicChances = publicChancesOf(publicShares, signs);
    const double others = static_cast<double>(money.turnover - static_cast<long long>(rows.size()));
    for (int level = 0; level < kPrizeRightCount; ++level) {
        double pot = money.turnover * (kReturnedPerCent / 100.0) * (kLevelSharePerCent[level] / 100.0);
        if (level == 0)
            pot += money.jackpot;
        const double prize = pot / (others * publicChances[level] + paid.rows[level]);
        paid.prize[level] = paid.rows[level] > 0 && prize >= kLowestPrizeKronor ? prize : 0.0;
    }
    return paid;
}

template <typename PublicChances>
NaiveValue naiveValue(const std::vector<int>& rowCodes, const SignChances& ownChances,
    const SignChances& publicShares, const RoundMoney& money, PublicChances publicChancesOf)
{
    std::vector<OutcomeSigns> rows;
    for (const int code : rowCodes)
        rows.push_back(signsOfOutcome(code));
    NaiveValue value;
    double thirteenPrize = 0;
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        const OutcomeSigns signs = signsOfOutcome(outcome);
        double chance = 1;
        for (int i = 0; i < kMatchCount; ++i)
            chance *= ownChances[i][signs[i]];
        if (chance == 0)
            continue;
        const NaiveOutcome paid = naiveOutcome(rows, signs, publicShares, money, publicChancesOf);
        double total = 0;
        for (int level = 0; level < kPrizeRightCount; ++level) {
            value.win[level] += chance * paid.rows[level] * paid.prize[level];
            total += paid.rows[level] * paid.prize[level];
        }
        value.winChance += total > 0 ? chance : 0.0;
        value.stakeBackChance += total > 0 && total >= static_cast<double>(rows.size()) ? chance : 0.0;
        if (paid.rows[0] > 0) {
            value.thirteenChance += chance;
            thirteenPrize += chance * paid.prize[0];
        }
    }
    for (const double win : value.win)
        value.total += win;
    value.returned = value.total / static_cast<double>(rows.size());
    if (value.thirteenChance > 0)
        value.prizeWhenThirteen = thirteenPrize / value.thirteenChance;
    return value;
}

}  // namespace brolvax::test
