#pragma once

// The kronor figures of a set of rows the slow way, for the value tests and
// the benchmark alike: every outcome taken one by one, each row's right
// count by comparing its 13 signs, the public's chances of 13, 12, 11 and 10
// right by direct sums, and a prize summed over every number of other
// winners that has a chance.

#include "chance/outcomes.h"
#include "chance/per_cent.h"
#include "core/vinstplan.h"
#include "value/pool.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// pot · E[1 / (W + own); pot / (W + own) >= 15 kr] for W ~ Binomial(others,
// chance), term by term: every chance in proportion to that of W's most
// likely value, each from the one beside it, out to where they are under
// 10^-40 of it; then the sum of them all is W's whole chance.
inline double naiveExpectedPrize(double pot, long long others, double chance, int own)
{
    if (own <= 0)
        return 0;
    const auto n = static_cast<double>(others);
    const auto paid = [&](double w) {
        const double prize = pot / (w + own);
        return prize >= kLowestPrizeKronor ? prize : 0.0;
    };
    if (others == 0 || chance <= 0)
        return paid(0);
    if (chance >= 1)
        return paid(n);
    const double odds = chance / (1 - chance);
    const double mode = std::floor((n + 1) * chance);
    double whole = 1;
    double sum = paid(mode);
    double term = 1;
    for (double w = mode; w < n && term > 1e-40; ++w) {
        term *= (n - w) / (w + 1) * odds;
        whole += term;
        sum += term * paid(w + 1);
    }
    term = 1;
    for (double w = mode; w > 0 && term > 1e-40; --w) {
        term *= w / (n - w + 1) / odds;
        whole += term;
        sum += term * paid(w - 1);
    }
    return sum / whole;
}

struct NaiveValue {
    ExactLevels win {};
    double total = 0;
    double returned = 0;
    double winChance = 0;
    double stakeBackChance = 0;
    double thirteenChance = 0;
    std::optional<double> prizeWhenThirteen;
    // By row, its expected winnings.
    std::vector<double> rowValues;
    // Every outcome's expected winnings with its chance, from the lowest
    // prize up, in no order.
    std::vector<std::pair<double, double>> winnings;
};

// What the rows are paid in one outcome: the rows with 13 - level right,
// what each of them gets on average, and what each would get at the
// expected number of other winners.
struct NaiveOutcome {
    std::array<int, kPrizeRightCount> rows {};
    ExactLevels prize {};
    ExactLevels prizeAtMean {};
    // By row, its level in the outcome; none below 10 right.
    std::vector<int> levelOfRow;
};

inline constexpr int kNoLevel = -1;

template <typename PublicChances>
NaiveOutcome naiveOutcome(const std::vector<OutcomeSigns>& rows, const OutcomeSigns& signs,
    const SignChances& publicShares, const RoundMoney& money, PublicChances publicChancesOf)
{
    NaiveOutcome paid;
    for (const OutcomeSigns& row : rows) {
        int right = 0;
        for (int i = 0; i < kMatchCount; ++i)
            right += row[i] == signs[i];
        paid.levelOfRow.push_back(right >= kPrizeRights.back() ? kMatchCount - right : kNoLevel);
        if (right >= kPrizeRights.back())
            ++paid.rows[kMatchCount - right];
    }
    const ExactLevels publicChances = publicChancesOf(publicShares, signs);
    const long long others = money.turnover - static_cast<long long>(rows.size());
    for (int level = 0; level < kPrizeRightCount; ++level) {
        double pot = money.turnover * (kReturnedPerCent / 100.0) * (kLevelSharePerCent[level] / 100.0);
        if (level == 0)
            pot += money.jackpot;
        const double atMean = pot / (static_cast<double>(others) * publicChances[level] + paid.rows[level]);
        paid.prizeAtMean[level] = paid.rows[level] > 0 && atMean >= kLowestPrizeKronor ? atMean : 0.0;
        paid.prize[level] = naiveExpectedPrize(pot, others, publicChances[level], paid.rows[level]);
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
    value.rowValues.assign(rows.size(), 0.0);
    double thirteenPrize = 0;
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        const OutcomeSigns signs = signsOfOutcome(outcome);
        double chance = 1;
        for (int i = 0; i < kMatchCount; ++i)
            chance *= ownChances[i][signs[i]];
        if (chance == 0)
            continue;
        // Outcomes where no row has 10 right pay nothing.
        bool near = false;
        for (const OutcomeSigns& row : rows) {
            int wrong = 0;
            for (int i = 0; i < kMatchCount && wrong < kPrizeRightCount; ++i)
                wrong += row[i] != signs[i];
            near = near || wrong < kPrizeRightCount;
        }
        if (!near)
            continue;
        const NaiveOutcome paid = naiveOutcome(rows, signs, publicShares, money, publicChancesOf);
        double total = 0;
        double totalAtMean = 0;
        for (int level = 0; level < kPrizeRightCount; ++level) {
            value.win[level] += chance * paid.rows[level] * paid.prize[level];
            total += paid.rows[level] * paid.prize[level];
            totalAtMean += paid.rows[level] * paid.prizeAtMean[level];
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (paid.levelOfRow[row] != kNoLevel)
                value.rowValues[row] += chance * paid.prize[paid.levelOfRow[row]];
        }
        if (total >= kLowestPrizeKronor)
            value.winnings.emplace_back(total, chance);
        value.winChance += totalAtMean > 0 ? chance : 0.0;
        value.stakeBackChance
            += totalAtMean > 0 && totalAtMean >= static_cast<double>(rows.size()) ? chance : 0.0;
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
