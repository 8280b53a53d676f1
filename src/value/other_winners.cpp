#include "value/other_winners.h"

#include "core/vinstplan.h"

#include <algorithm>
#include <cmath>

namespace brolvax {

namespace {

// A direct sum stops, past the mean, at a term this small a part of it.
constexpr double kNegligiblePart = 1e-17;

// The most rows that can share the pot and each get the lowest prize, in
// the arithmetic the prize itself is counted in: a prize pot / m falls as
// m grows, in floating point too.
long long mostSharers(double pot)
{
    const double lowest = kLowestPrizeKronor;
    auto most = static_cast<long long>(std::clamp(std::floor(pot / lowest), 0.0, 4e18));
    while (most > 0 && pot / static_cast<double>(most) < lowest)
        --most;
    while (pot / static_cast<double>(most + 1) >= lowest)
        ++most;
    return most;
}

// Σ P(W = w) / (w + n) over every w, W ~ Binomial(trials, chance) with a
// small mean: from P(W = 0) = (1 - p)^N on, each term from the one before
// it. Past the mean the terms fall faster than geometrically, and the sum
// stops once they no longer count.
double sumFromNoWinners(long long trials, double chance, int ownRows)
{
    const auto n = static_cast<double>(trials);
    const double mean = n * chance;
    const double odds = chance / (1 - chance);
    double term = std::exp(n * std::log1p(-chance));
    double sum = 0;
    for (double w = 0; w <= n; ++w) {
        sum += term / (w + ownRows);
        if (w > mean && term < kNegligiblePart * sum)
            break;
        term *= (n - w) / (w + 1) * odds;
    }
    return sum;
}

// Σ P(W = w) / (w + n) for w up to `most`, where the lowest prize cuts W's
// spread: the chances in proportion to that of W's most likely value, each
// from the one beside it, out to where they no longer count on either
// side; their sum is W's whole chance. No large factorials, whose rounding
// would be seen at a turnover of millions.
double sumUpTo(long long trials, double chance, int ownRows, long long most)
{
    const auto n = static_cast<double>(trials);
    const auto last = static_cast<double>(most);
    const double odds = chance / (1 - chance);
    const double mode = std::floor((n + 1) * chance);
    double whole = 1;
    double sum = mode <= last ? 1 / (mode + ownRows) : 0.0;
    double term = 1;
    for (double w = mode + 1; w <= n && term > kNegligiblePart; ++w) {
        term *= (n - w + 1) / w * odds;
        whole += term;
        sum += w <= last ? term / (w + ownRows) : 0.0;
    }
    term = 1;
    for (double w = mode - 1; w >= 0 && term > kNegligiblePart; --w) {
        term *= (w + 1) / (n - w) / odds;
        whole += term;
        sum += w <= last ? term / (w + ownRows) : 0.0;
    }
    return sum / whole;
}

}  // namespace

LevelPrize::LevelPrize(double pot, long long otherRows)
    : pot_(pot > 0 ? pot : 0)
    , trials_(std::max(otherRows, 0LL))
    , otherRows_(static_cast<double>(otherRows))
    , lowestPrize_(kLowestPrizeKronor)
    , mostSharers_(pot > 0 ? mostSharers(pot) : 0)
{
}

// pot · E[1 / (W + n); W <= most], W ~ Binomial(trials, chance).
double LevelPrize::expectedOtherwise(double chance, int ownRows) const
{
    if (ownRows <= 0)
        return 0;
    const long long most = mostSharers_ - ownRows;
    if (most < 0)
        return 0;
    if (trials_ == 0 || !(chance > 0))
        return pot_ / ownRows;
    if (chance >= 1)
        return trials_ <= most ? pot_ / static_cast<double>(trials_ + ownRows) : 0.0;
    const double n = otherRows_;
    const double mean = n * chance;
    const double spread = kSpreadDeviations * std::sqrt(mean * (1 - chance)) + kSpreadMargin;
    const auto last = static_cast<double>(std::min(most, trials_));
    if (most >= trials_ || last > mean + spread) {
        // Every value of W that counts pays.
        if (mean >= kSeriesMean)
            return pot_ * momentSeries(mean, chance, 1 / (mean + ownRows));
        if (ownRows == 1) {
            // Σ C(N, w) p^w q^(N-w) / (w + 1) = (1 - q^(N+1)) / ((N + 1) p).
            return pot_ * -std::expm1((n + 1) * std::log1p(-chance)) / ((n + 1) * chance);
        }
        return pot_ * sumFromNoWinners(trials_, chance, ownRows);
    }
    if (last < mean - spread)
        return 0;
    return pot_ * sumUpTo(trials_, chance, ownRows, most);
}

double expectedPrize(double pot, long long otherRows, double chance, int ownRows)
{
    return LevelPrize(pot, otherRows).expected(chance, ownRows);
}

double prizeAtExpectedWinners(double pot, long long otherRows, double chance, int ownRows)
{
    return LevelPrize(pot, otherRows).atExpectedWinners(chance, ownRows);
}

}  // namespace brolvax
