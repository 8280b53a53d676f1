#include "value/other_winners.h"

#include "core/vinstplan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brolvax {

namespace {

// A direct sum stops, past the mean, at a term this small a part of it.
constexpr double kNegligiblePart = 1e-17;
// From a standard deviation this wide, a sum cut by the lowest prize is an
// integral, from this many standard deviations under the mean.
constexpr double kQuadratureDeviation = 100;
constexpr double kQuadratureDeviations = 9;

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

// ln Γ(x + 1) less Stirling's form (x + 1/2) ln x - x + ln √(2π).
double stirlingError(double x)
{
    constexpr double kLogRootTwoPi = 0.918938533204672741780329736406;
    if (x > 15) {
        const double r = 1 / x;
        const double r2 = r * r;
        return r * (1.0 / 12 - r2 * (1.0 / 360 - r2 * (1.0 / 1260 - r2 / 1680)));
    }
    return std::lgamma(x + 1) - (x + 0.5) * std::log(x) + x - kLogRootTwoPi;
}

// x ln(x / m) + m - x, summed as a series where x is near m, so that the
// two large terms do not cancel into rounding.
double deviance(double x, double m)
{
    if (std::abs(x - m) < 0.1 * (x + m)) {
        double v = (x - m) / (x + m);
        double sum = (x - m) * v;
        double term = 2 * x * v;
        v *= v;
        for (int j = 1; j < 100; ++j) {
            term *= v;
            const double next = sum + term / (2 * j + 1);
            if (next == sum)
                break;
            sum = next;
        }
        return sum;
    }
    return x * std::log(x / m) + m - x;
}

// ln P(W = x), the binomial's chance taken for any x in (0, N), as a
// saddle point: exact for whole x to the last digits, with no large
// factorials.
double logChance(double x, double n, double p)
{
    constexpr double kTwoPi = 6.283185307179586476925286766559;
    return stirlingError(n) - stirlingError(x) - stirlingError(n - x) - deviance(x, n * p)
        - deviance(n - x, n * (1 - p)) + 0.5 * std::log(n / (kTwoPi * x * (n - x)));
}

// Σ P(W = w) / (w + n) for w up to `most`, where W's spread is wide: the
// terms are a smooth function of w, so the sum is its integral from
// beyond the lower tail to most + 1/2, less the first end term of the
// midpoint rule's error; the integral by eight-point Gauss-Legendre on
// panels two standard deviations wide.
double sumByQuadrature(long long trials, double chance, int ownRows, long long most)
{
    constexpr std::array<double, 4> kNodes
        = {0.183434642495649805, 0.525532409916328986, 0.796666477413626740, 0.960289856497536232};
    constexpr std::array<double, 4> kWeights
        = {0.362683783378361983, 0.313706645877887287, 0.222381034453374471, 0.101228536290376259};
    const auto n = static_cast<double>(trials);
    const double mean = n * chance;
    const double deviation = std::sqrt(mean * (1 - chance));
    const double from = std::max(0.5, mean - kQuadratureDeviations * deviation);
    const double to = static_cast<double>(most) + 0.5;
    if (to <= from)
        return 0;
    const auto term = [&](double x) { return std::exp(logChance(x, n, chance)) / (x + ownRows); };
    const int panels = static_cast<int>(std::ceil((to - from) / (2 * deviation)));
    const double width = (to - from) / panels;
    double integral = 0;
    for (int panel = 0; panel < panels; ++panel) {
        const double middle = from + (panel + 0.5) * width;
        double part = 0;
        for (std::size_t i = 0; i < kNodes.size(); ++i) {
            const double offset = 0.5 * width * kNodes[i];
            part += kWeights[i] * (term(middle - offset) + term(middle + offset));
        }
        integral += 0.5 * width * part;
    }
    // The slope of a term at the upper end: d/dx ln P(W = x) is
    // ln((N - x + 1/2) p / ((x + 1/2) q)) to well within what counts here.
    const double slope = std::log((n - to + 0.5) * chance / ((to + 0.5) * (1 - chance))) - 1 / (to + ownRows);
    return integral - term(to) * slope / 24;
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
    if (mean * (1 - chance) > kQuadratureDeviation * kQuadratureDeviation)
        return pot_ * sumByQuadrature(trials_, chance, ownRows, most);
    return pot_ * sumUpTo(trials_, chance, ownRows, most);
}

// Built twice by g++, for processors with four doubles to a register and
// for the rest, the one to run chosen at start; the same operations either
// way, so the same results. clang 14 (the sanitizer and fuzzing trees)
// leaves a cloned member function without its plain symbol, so it builds
// the one version.
#if defined(__GNUC__) && !defined(__clang__)
#define BROLVAX_CLONED_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define BROLVAX_CLONED_FOR_AVX2
#endif
BROLVAX_CLONED_FOR_AVX2 void LevelPrize::bothOfMany(std::span<const double> chances,
    std::span<const double> ownRows, std::span<double> expected, std::span<double> atExpected) const
{
    // The same tests and sums as both(), each case chosen by a select;
    // an outcome left to the direct sums is marked by an expected prize of
    // -1, as no prize is under 0.
    const auto most = static_cast<double>(mostSharers_);
    const double pot = pot_;
    const double others = otherRows_;
    const double lowest = lowestPrize_;
    const std::size_t count = chances.size();
    const double* chance = chances.data();
    const double* rows = ownRows.data();
    double* out = expected.data();
    double* at = atExpected.data();
    for (std::size_t i = 0; i < count; ++i) {
        const double p = chance[i];
        const double n = rows[i];
        const double mean = others * p;
        const double spread = kSpreadDeviations * kSpreadDeviations * mean * (1 - p);
        const double room = most - n - mean - kSpreadMargin;
        const double beyond = mean - (most - n) - kSpreadMargin;
        const bool counted = (n > 0) & (p < 1);
        const bool series = counted & (room > 0) & (room * room > spread) & (mean >= kSeriesMean);
        const bool none = counted & (beyond > 0) & (beyond * beyond > spread);
        const double x = 1 / (mean + n);
        const double atMean = pot * x;
        const double sum = pot * momentSeries(mean, p, x);
        const double otherwise = ((n > 0) & !series & !none) ? -1.0 : 0.0;
        out[i] = series ? sum : otherwise;
        at[i] = (series & (atMean >= lowest)) ? atMean : 0.0;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (out[i] < 0) {
            const Prizes one = both(chance[i], static_cast<int>(rows[i]));
            out[i] = one.expected;
            at[i] = one.atExpectedWinners;
        }
    }
}

}  // namespace brolvax
