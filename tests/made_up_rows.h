#pragma once

// Row strings of a made-up run, for the tests and the benchmarks alike.

#include "core/signs.h"
#include "signs_text.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace brolvax::test {

// Row i of a made-up run: the base-3 digits of a number that differs per row.
inline QString madeUpRow(int i)
{
    Signs signs;
    long long code = (static_cast<long long>(i) * 7919 + 12345) % 1594323;
    for (int k = 0; k < kMatchCount; ++k, code /= 3)
        signs[k] = signFromCode(static_cast<int>(code % 3));
    return makeTipsrad(signs);
}

// Rows 0..n-1 of the made-up run in a list of `places` entries (at least n),
// the rest left empty as in rader.
inline std::vector<QString> madeUpRader(int n, int places = 0)
{
    std::vector<QString> rader(std::max(n, places));
    for (int i = 0; i < n; ++i)
        rader[i] = madeUpRow(i);
    return rader;
}

}  // namespace brolvax::test
