#pragma once

#include "core/prize_levels.h"
#include "core/signs.h"

#include <QString>

#include <array>
#include <vector>

namespace brolvax {

// What the correction window keeps of its last correction run that read a
// row file: the date text the row file was named by, the result row it was
// corrected against, the correct count of every row in file order, and the
// rows themselves with the base row loaded at the time.
struct CorrectionSummary {
    QString rowFileDate;
    Signs resultRow;
    std::vector<int> counts;
    std::vector<QString> rowTexts;  // " 1 X 2 ...", as the correction window reads them
    Signs loadedBaseRow;
};

// A row costs 1 krona.
inline constexpr int kStakePerRow = 1;

// The prize levels counted: 13, 12, 11 and 10 right (kPrizeRights), then
// every row with fewer.
inline constexpr int kPrizeLevelCount = kPrizeRightCount + 1;

struct CorrectionFigures {
    QString rowFileDate;
    Signs resultRow;
    int rowCount = 0;
    int stake = 0;  // kronor
    std::array<int, kPrizeLevelCount> prizeLevels {};  // 13, 12, 11, 10 right, fewer
    int unfinished = 0;  // matches whose result is "E"
    int best = 0;  // the highest correct count of any row, 0 with no rows
    // The most any row can still reach: every unfinished match may still go
    // its way, and none of them counts yet.
    int bestReachable = 0;
};

CorrectionFigures correctionFigures(const CorrectionSummary& summary);

}  // namespace brolvax
