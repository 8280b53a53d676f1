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

// The largest number of other winners for which a row still gets the
// lowest prize, in the arithmetic the prize itself is counted in; -1 when
// not even the own rows alone get it.
long long mostPayingWinners(double pot, int ownRows)
{
    const double lowest = kLowestPrizeKronor;
    const double bound = std::floor(pot / lowest) - ownRows;
    long long most = static_cast<long long>(std::clamp(bound, -1.0, 4e18));
    while (most >= 0 && pot / static_cast<double>(most + ownRows) < lowest)
        --most;
    while (pot / static_cast<double>(most + 1 + ownRows) >= lowest)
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

// E[1 / (W + n); W <= most].
double expectedShare(long long trials, double chance, int ownRows, long long most)
{
    if (most < 0)
        return 0;
    if (trials <= 0 || chance <= 0)
        return 1.0 / ownRows;
    if (chance >= 1)
        return trials <= most ? 1.0 / static_cast<double>(trials + ownRows) : 0.0;
    const auto n = static_cast<double>(trials);
    const double mean = n * chance;
    const double spread = kSpreadDeviations * std::sqrt(mean * (1 - chance)) + kSpreadMargin;
    const auto last = static_cast<double>(std::min(most, trials));
    if (last < mean - spread)
        return 0;
    if (most >= trials || last > mean + spread) {
        // Every value of W that counts pays.
        if (ownRows == 1) {
            // Σ C(N, w) p^w q^(N-w) / (w + 1) = (1 - q^(N+1)) / ((N + 1) p).
            return -std::expm1((n + 1) * std::log1p(-chance)) / ((n + 1) * chance);
        }
        if (mean >= kSeriesMean)
            return momentSeries(trials, chance, ownRows);
        return directSum(trials, chance, ownRows, 0, trials);
    }
    const auto first = static_cast<long long>(std::max(0.0, std::floor(mean - spread)));
    return directSum(trials, chance, ownRows, first, std::min(most, trials));
}

}  // namespace

double expectedPrize(double pot, long long otherRows, double chance, int ownRows)
{
    if (ownRows <= 0 || !(pot > 0))
        return 0;
    return pot
        * expectedShare(std::max(otherRows, 0LL), std::clamp(chance, 0.0, 1.0), ownRows,
            mostPayingWinners(pot, ownRows));
}

double prizeAtExpectedWinners(double pot, long long otherRows, double chance, int ownRows)
{
    if (ownRows <= 0)
        return 0;
    const double prize = pot / (static_cast<double>(otherRows) * chance + ownRows);
    return prize >= kLowestPrizeKronor ? prize : 0.0;
}

}  // namespace brolvax
