#include "value/row_ranking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brolvax {

namespace {

// Values within a part in 10^9 of the largest are one value: rows that are
// worth the same, such as rows mirrored in even per cent, come out of the
// sums a few last bits apart.
constexpr double kEqualPart = 1e-9;

}  // namespace

std::vector<int> rowsByValue(std::span<const double> rowValues)
{
    std::vector<int> ranking(rowValues.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    double largest = 0;
    for (const double value : rowValues)
        largest = std::max(largest, std::abs(value));
    if (largest == 0)
        return ranking;
    const double step = largest * kEqualPart;
    std::vector<long long> keys(rowValues.size());
    for (std::size_t row = 0; row < rowValues.size(); ++row)
        keys[row] = std::llround(rowValues[row] / step);
    std::stable_sort(ranking.begin(), ranking.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] > keys[static_cast<std::size_t>(b)];
    });
    return ranking;
}

std::vector<int> bestRows(std::span<const int> ranking, int keep)
{
    const auto count
        = static_cast<std::size_t>(std::clamp<long long>(keep, 0, static_cast<long long>(ranking.size())));
    std::vector<int> kept(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(count));
    std::sort(kept.begin(), kept.end());
    return kept;
}

}  // namespace brolvax
