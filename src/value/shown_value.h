#pragma once

#include "chance/chance_text.h"
#include "chance/per_cent.h"
#include "value/value_figures.h"
#include "value/value_text.h"

#include <QString>

#include <optional>

namespace brolvax {

// What the round's boxes hold that the value of a set of rows reads.
struct ValueRound {
    // Dina procent and Svenska folkets procent, as the boxes show them.
    PerCent ownPerCent = evenPerCent();
    PerCent publicPerCent = evenPerCent();
    // Omsättning and Jackpott exactly as typed, whole kronor or not: the
    // turnover is empty until it is typed, the jackpot 0.
    QString turnoverText;
    QString jackpotText = QStringLiteral("0");
};

// The rows Vinstchans shows with the round's numbers: their kronor figures
// before the round and, for corrected rows with unfinished matches, during
// it, and the lines of the copied text. The rows' values and the curve of
// the chance of winning at least a sum are those of the figures during the
// round where there are any, else those before it; empty while the figures
// wait.
struct ShownValue {
    ValueTextInput text;
    std::optional<ValueFigures> before;
    std::optional<ValueFigures> during;
    // By row, in the rows' order; text.rowValues holds the same.
    std::vector<double> rowValues;
    // Raderna efter värde: the rows' indices, best first.
    std::vector<int> ranking;
    std::vector<WinCurvePoint> winCurve;
};
ShownValue shownValue(
    const ChanceTextInput& shown, const RowSetValue& value, const Signs& resultRow, const ValueRound& round);
// The Vinstchans lines of the rows, then their value lines.
QString chanceAndValueText(
    const ChanceTextInput& shown, const RowSetValue& value, const Signs& resultRow, const ValueRound& round);

}  // namespace brolvax
