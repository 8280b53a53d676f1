#pragma once

#include "core/signs.h"
#include "core/tipsrad.h"

#include <vector>

// Row strings of a made-up run for the benchmarks: rows 0..n-1, each the
// base-3 digits of a number that differs per row, in a list of `places`
// entries (at least n), the rest left empty as in rader.
inline std::vector<QString> madeUpRader(int n, int places = 0)
{
    std::vector<QString> rader(std::max(n, places));
    for (int i = 0; i < n; ++i) {
        brolvax::Signs signs;
        long long code = (static_cast<long long>(i) * 7919 + 12345) % 1594323;
        for (int k = 0; k < brolvax::kMatchCount; ++k, code /= 3)
            signs[k] = brolvax::signFromCode(static_cast<int>(code % 3));
        rader[i] = brolvax::makeTipsrad(signs);
    }
    return rader;
}
