#pragma once

// Small runs worked out by hand for the statistics tests: rows written as
// 13 signs (raderOf puts them into rader as row strings), the summaries the
// windows keep.

#include "signs_text.h"
#include "statistics/correction_figures.h"
#include "statistics/row_figures.h"

#include <QStringList>

#include <vector>

namespace brolvax::test {

// Four rows whose per-match counts and spreads are easy to count by hand:
// ones  7, 6, 0, 13; crosses 3, 3, 0, 0; twos 3, 4, 13, 0.
inline const QStringList kFourRows = {
    QStringLiteral("1X2111X2111X2"),
    QStringLiteral("111XXX2221112"),
    QStringLiteral("2222222222222"),
    QStringLiteral("1111111111111"),
};

inline GenerationSummary runOf(const QString& grundrad, int klaraRader, QList<int> lockedMatches = {},
    CountLimits limits = {6, 3, 4, 6, 3, 4})
{
    GenerationSummary run;
    run.grundrad = signsOf(grundrad);
    for (const int match : lockedMatches)
        run.locked[match - 1] = true;
    run.limits = limits;
    run.klaraRader = klaraRader;
    return run;
}

inline CorrectionSummary correctionOf(const QString& date, const QString& resultRow, std::vector<int> counts)
{
    return {date, signsOf(resultRow), std::move(counts), {}, {}};
}

}  // namespace brolvax::test
