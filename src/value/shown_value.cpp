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
        figures.before = value.figures(own, shares, money);
        if (shown.unfinished > 0)
            figures.during = value.figures(givenResults(own, resultRow), shares, money);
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
