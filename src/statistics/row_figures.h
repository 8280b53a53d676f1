#pragma once

#include "core/count_limits.h"
#include "core/signs.h"

#include <QString>

#include <array>
#include <vector>

namespace brolvax {

// Per-sign figures are indexed by sign code: 0 "1", 1 "X", 2 "2".

// What the main window keeps of its last generation run beside the rows in
// rader: the grundrad, locks and limits the rows were made with, and K.
// A later "Grundrad OK" changes grundrad in the row arrays, not this copy.
struct GenerationSummary {
    Signs grundrad;
    std::array<bool, kMatchCount> locked {};
    CountLimits limits {};
    int klaraRader = 0;  // rader(0 .. klaraRader - 1) are the run's rows
};

struct MatchFigures {
    std::array<int, kSignCount> rows {};  // how many rows hold "1", "X", "2" at the match
    int baseCode = -1;  // code of the grundrad sign of the match
    bool locked = false;
};

// How many rows hold 0, 1, ..., 13 of one sign.
using SignSpread = std::array<int, kMatchCount + 1>;

struct RowFigures {
    GenerationSummary run;
    int rowCount = 0;
    std::array<MatchFigures, kMatchCount> matches {};
    std::array<SignSpread, kSignCount> spread {};  // by sign code
};

// The figures of the run's rows rader(0 .. K - 1). The rows are read as sign
// codes straight from the row strings; a place that holds no sign counts for
// no sign, so a row that is not a row string cannot make the figures wrong
// elsewhere. K is bounded by the size of rader.
RowFigures rowFigures(const GenerationSummary& run, const std::vector<QString>& rader);

}  // namespace brolvax
