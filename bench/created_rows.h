#pragma once

// The rows the chance and value benchmarks work on: created from one base
// row, once per count, and a result with four matches still to play.

#include "chance/chance_fixture.h"

#include <map>

namespace brolvax::test {

inline const QString kBenchGrundrad = QStringLiteral("1X21X21X21X2X");

inline const ChanceRows& createdRows(int count)
{
    static std::map<int, ChanceRows> rows;
    auto [place, added] = rows.try_emplace(count);
    if (added)
        place->second = chanceRowsOfTipsrader(createdRader(kBenchGrundrad, count));
    return place->second;
}

inline Signs resultSoFar()
{
    return signsOf(QStringLiteral("1X2EX21EE1X2E"));
}

}  // namespace brolvax::test
