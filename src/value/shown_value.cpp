/*
 * Gathers the kronor figures, row values, ranking and win curve of a set of rows, for display and
 * for the copied text. The kronor boxes are read first, and the figures are computed only when
 * nothing in them has to wait. The copied text goes through the same computation, so both agree
 * for the same input.
 */
#include "value/shown_value.h"

#include "value/row_ranking.h"

namespace brolvax {

ShownValue shownValue(
    const ChanceTextInput& shown, const RowSetValue& value, const Signs& resultRow, const ValueRound& round)
{
    ShownValue figures;
    ValueTextInput& text = figures.text;
    text.correctedDate = shown.correctedDate;
    text.rowCount = value.rowCount();
    const KronorBoxes kronor = kronorOfBoxes(round.turnoverText, round.jackpotText);
    text.turnover = kronor.turnover;
    text.jackpot = kronor.jackpot;
    // One hint at a time: the jackpot's shows only when the turnover has none.
    text.kronorHint = !kronor.turnoverHint.isEmpty() ? kronor.turnoverHint : kronor.jackpotHint;
    text.unfinished = shown.unfinished;
    if (value.rowCount() > 0 && text.kronorHint.isEmpty()
        && !valueWaitMessage(text.turnover, value.stake())) {
        const SignChances own = signChances(round.ownPerCent);
        const SignChances shares = signChances(round.publicPerCent);
        const RoundMoney money {*text.turnover, text.jackpot};
        std::optional<ValueReading> listed;
        // Unfinished matches take two passes. The one before the round needs totals alone, so
        // figures() skips the work per row; the one with the results given also yields the row
        // values and the curve.
        if (shown.unfinished > 0) {
            figures.before = value.figures(own, shares, money);
            listed = value.reading(givenResults(own, resultRow), shares, money);
            if (listed)
                figures.during = listed->figures;
        } else {
            listed = value.reading(own, shares, money);
            if (listed)
                figures.before = listed->figures;
        }
        if (listed) {
            // The values are moved out of the reading, so the ranking and the text's copy are
            // taken from figures.
            figures.rowValues = std::move(listed->rowValues);
            figures.winCurve = std::move(listed->winCurve);
            figures.ranking = rowsByValue(figures.rowValues);
            text.rowCodes = value.rowCodes();
            text.rowValues = figures.rowValues;
        }
    }
    text.figures = figures.before;
    text.duringTheRound = figures.during;
    return figures;
}

QString chanceAndValueText(
    const ChanceTextInput& shown, const RowSetValue& value, const Signs& resultRow, const ValueRound& round)
{
    return chanceText(shown) + valueLines(shownValue(shown, value, resultRow, round).text).join(u'\n')
        + u'\n';
}

}  // namespace brolvax
