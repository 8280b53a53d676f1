/*
 * Condenses a correction summary into its figures: the stake, the rows per prize level, the best
 * row and what it can still reach.
 */
#include "statistics/correction_figures.h"

#include "correction/correction_run.h"

#include <algorithm>

namespace brolvax {

CorrectionFigures correctionFigures(const CorrectionSummary& summary)
{
    CorrectionFigures figures;
    figures.rowFileDate = summary.rowFileDate;
    figures.resultRow = summary.resultRow;
    figures.rowCount = static_cast<int>(summary.counts.size());
    figures.stake = figures.rowCount * kStakePerRow;
    figures.unfinished = unfinishedCount(summary.resultRow);

    for (const int count : summary.counts) {
        // 13 right is level 0, 10 right level 3; everything below 10 is the last.
        const int level = std::clamp(kPrizeRights.front() - count, 0, kPrizeLevelCount - 1);
        ++figures.prizeLevels[level];
        figures.best = std::max(figures.best, count);
    }
    // With no rows there is no best row to add to, so bestReachable keeps its initial value; a
    // best of 9 with 2 unfinished gives 11.
    if (figures.rowCount > 0)
        figures.bestReachable = figures.best + figures.unfinished;
    return figures;
}

}  // namespace brolvax
