#pragma once

#include "chance/nearest_row_table.h"
#include "chance/outcomes.h"
#include "chance/per_cent.h"
#include "chance/wrong_count.h"
#include "core/prize_levels.h"

#include <array>
#include <optional>

namespace brolvax {

// A chance figure for each count that makes a prize (kPrizeRights).
inline constexpr int kChanceLevelCount = kPrizeRightCount;

// Grundraden har e fel: the outcomes that differ from the base row in
// exactly e matches, and how their best counts fall.
struct WrongMatchLine {
    int wrong = 0;  // e
    int outcomes = 0;  // C(13, e) * 2^e
    std::array<int, kMatchCount + 1> byBest {};  // outcomes by their best count 0..13

    // Outcomes whose best count is at least `right`.
    int atLeast(int right) const;
    // The least best count over the outcomes (the guarantee) and the largest.
    int guarantee() const;
    int largest() const;
};
using WrongMatchTable = std::array<WrongMatchLine, kMatchCount + 1>;

WrongMatchTable wrongMatchTable(const NearestRowTable& table, int baseCode);

// With the per-cent model: the chance that the best count is 13, at least
// 12, at least 11, at least 10, in that order.
AtLeastLevels bestCountChances(const NearestRowTable& table, const SignChances& chances);

// The expected number of rows with exactly 13, 12, 11 and 10 right.
ExactLevels expectedRows(std::span<const int> rowCodes, const SignChances& chances);

// With the per-cent model, the chance that the base row has exactly e
// wrong, for e = 0..13: from the chance of the base row's own sign at every
// match (a sum of 13 unequal coin tosses). The 14 chances add up to 1.
using WrongChances = std::array<double, kMatchCount + 1>;
WrongChances wrongCountChances(int baseCode, const SignChances& chances);

// The per-cent figures of a set of rows: the chances of the best count, the
// expected rows, and where the base row is 13 signs the chances of its
// numbers of wrong matches.
struct PerCentFigures {
    AtLeastLevels chances {};
    ExactLevels expected {};
    std::optional<WrongChances> baseRowWrong;
};

// Everything of a set of rows that needs no per cent, built once; the
// per-cent figures are then a re-weighing of its table.
class RowSetChances {
public:
    // The base row's table is made only when the base row is 13 signs.
    RowSetChances(ChanceRows rows, const Signs& baseRow);

    const ChanceRows& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.codes.size()); }
    const std::optional<WrongMatchTable>& wrongMatches() const { return wrongMatches_; }

    PerCentFigures perCentFigures(const SignChances& chances) const;
    // During the round: over the outcomes that agree with every finished
    // match of the result row, the unfinished ones by their chances, the
    // chances of the best count and the expected rows.
    PerCentFigures duringTheRound(const SignChances& chances, const Signs& resultRow) const;

private:
    ChanceRows rows_;
    NearestRowTable table_;
    std::optional<int> baseCode_;
    std::optional<WrongMatchTable> wrongMatches_;
};

}  // namespace brolvax
