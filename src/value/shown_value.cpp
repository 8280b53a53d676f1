#include "value/shown_value.h"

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
    text.kronorHint = !kronor.turnoverHint.isEmpty() ? kronor.turnoverHint : kronor.jackpotHint;
    text.unfinished = shown.unfinished;
    if (value.rowCount() > 0 && text.kronorHint.isEmpty()
        && !valueWaitMessage(text.turnover, value.stake())) {
        const SignChances own = signChances(round.ownPerCent);
        const SignChances shares = signChances(round.publicPerCent);
        const RoundMoney money {*text.turnover, text.jackpot};
        // The rows' values and the picture come with the last figures shown:
        // during the round those with the results so far.
        const bool during = shown.unfinished > 0;
        if (during)
            figures.before = value.figures(own, shares, money);
        std::optional<ValueReading> reading
            = value.reading(during ? givenResults(own, resultRow) : own, shares, money);
        if (reading) {
            (during ? figures.during : figures.before) = reading->figures;
            if (shown.rows)
                text.rowCodes = shown.rows->rows().codes;
            text.rowValues = std::move(reading->rowValues);
            figures.winCurve = std::move(reading->winCurve);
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
