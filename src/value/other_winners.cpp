#include "value/other_winners.h"

#include "core/vinstplan.h"

#include <algorithm>
#include <cmath>

namespace brolvax {

namespace {

// W beyond this many standard deviations (and a margin for small means,
// where the binomial is far from normal) has a chance under 10^-30: the
// sums stop there.
constexpr double kSpreadDeviations = 12;
constexpr double kSpreadMargin = 25;
// From this mean on, E[1/(W + n)] is a series in W's moments: its first
// term left out is a part in 10^6 of the whole at most.
constexpr double kSeriesMean = 100;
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

// Σ P(W = w) / (w + n) for w from `from` to `to`, W ~ Binomial(trials,
// chance); each term from the one before it. Past the mean the terms fall
// faster than geometrically, and the sum stops once they no longer count.
double directSum(long long trials, double chance, int ownRows, long long from, long long to)
{
    const auto n = static_cast<double>(trials);
    const double mean = n * chance;
    const double logWrong = std::log1p(-chance);
    double logTerm = n * logWrong;
    if (from > 0) {
        const auto w = static_cast<double>(from);
        logTerm = std::lgamma(n + 1) - std::lgamma(w + 1) - std::lgamma(n - w + 1) + w * std::log(chance)
            + (n - w) * logWrong;
    }
    const double odds = chance / (1 - chance);
    double term = std::exp(logTerm);
    double sum = 0;
    for (long long w = from; w <= to; ++w) {
        const auto x = static_cast<double>(w);
        sum += term / (x + ownRows);
        if (x > mean && term < kNegligiblePart * sum)
            break;
        term *= (n - x) / (x + 1) * odds;
    }
    return sum;
}

// E[1 / (W + n)] for W ~ Binomial(trials, chance) with a large mean:
// 1 / (a + D) with a = E[W] + n and D = W - E[W] expands to the sum of
// (-D)^j / a^(j+1), and D's central moments to the sixth are those of the
// binomial, from its cumulants.
double momentSeries(long long trials, double chance, int ownRows)
{
    const auto n = static_cast<double>(trials);
    const double p = chance;
    const double q = 1 - p;
    const double u = p * q;
    const double k2 = n * u;
    const double k3 = k2 * (q - p);
    const double k4 = k2 * (1 - 6 * u);
    const double k5 = k3 * (1 - 12 * u);
    const double k6 = k2 * (1 - 30 * u * (1 - 4 * u));
    const double m2 = k2;
    const double m3 = k3;
    const double m4 = k4 + 3 * k2 * k2;
    const double m5 = k5 + 10 * k3 * k2;
    const double m6 = k6 + 15 * k4 * k2 + 10 * k3 * k3 + 15 * k2 * k2 * k2;
    const double x = 1 / (n * p + ownRows);
    return x * (1 + x * x * (m2 - x * (m3 - x * (m4 - x * (m5 - x * m6)))));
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
double LevelPrize::expected(double chance, int ownRows) const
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
            return pot_ * momentSeries(trials_, chance, ownRows);
        if (ownRows == 1) {
            // Σ C(N, w) p^w q^(N-w) / (w + 1) = (1 - q^(N+1)) / ((N + 1) p).
            return pot_ * -std::expm1((n + 1) * std::log1p(-chance)) / ((n + 1) * chance);
        }
        return pot_ * directSum(trials_, chance, ownRows, 0, trials_);
    }
    if (last < mean - spread)
        return 0;
    const auto first = static_cast<long long>(std::max(0.0, std::floor(mean - spread)));
    return pot_ * directSum(trials_, chance, ownRows, first, most);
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
