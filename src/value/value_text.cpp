/*
 * Turns value figures, ranked rows and the win curve into Swedish text, and reads the two kronor
 * boxes into amounts or hints. The small functions each word one name, number or line, and
 * valueLines joins them into the whole text, stopping early when there is nothing to count or the
 * figures must wait. Figures are addressed by index, the prize levels first and the totals and
 * chances after them, so names and values have to keep the same order. No state is kept between
 * calls.
 */
#include "value/value_text.h"

#include "chance/chance_text.h"
#include "chance/outcomes.h"
#include "core/kronor_text.h"
#include "core/number_text.h"
#include "core/signs.h"
#include "value/row_ranking.h"

#include <variant>

namespace brolvax {

namespace {

const QString kNoFigure = QStringLiteral("–");

}  // namespace

QString valueRatioText(double ownChance, double publicShare)
{
    // Written as a negation so that a share that is not a number also gets the dash, and the
    // division below never meets 0.
    if (!(publicShare > 0))
        return kNoFigure;
    return decimalCommaText(ownChance / publicShare, 2);
}

QString vinstplanText()
{
    QStringList levels;
    for (int level = 0; level < kPrizeRightCount; ++level)
        levels.append(QStringLiteral("%1 rätt %2 %").arg(kPrizeRights[level]).arg(kLevelSharePerCent[level]));
    return QStringLiteral(
        "Vinstplan: %1 % av omsättningen går tillbaka, till %2 och till jackpottfonden %3 %; "
        "lägsta utdelning %4.")
        .arg(kReturnedPerCent)
        .arg(levels.join(QStringLiteral(", ")))
        .arg(kJackpotFundPerCent)
        .arg(wholeKronorText(kLowestPrizeKronor));
}

namespace {

// A box's kronor, nothing for an empty box; the hint, or the limit, for a
// text that is no whole kronor up to the most.
std::variant<std::optional<long long>, QString> wholeKronorOfBox(
    const QString& text, long long most, const QString& hint, const QString& name)
{
    // An empty box is a valid answer, not an error: the variant then holds an optional without a
    // value, while a QString in it means a message to show.
    if (text.trimmed().isEmpty())
        return std::optional<long long>();
    const std::optional<long long> ore = kronorInOre(text);
    // The text is read in öre so that a sum with a part of a krona can be told from a whole one:
    // any remainder here gives the hint instead of being rounded away.
    if (!ore || *ore % kOrePerKrona != 0)
        return hint;
    // The limit itself is accepted; only a larger sum gets the message.
    if (*ore / kOrePerKrona > most)
        return QStringLiteral("%1 är högst %2.").arg(name, wholeKronorText(most));
    return std::optional<long long>(*ore / kOrePerKrona);
}

}  // namespace

KronorBoxes kronorOfBoxes(const QString& turnoverText, const QString& jackpotText)
{
    KronorBoxes boxes;
    const auto turnover
        = wholeKronorOfBox(turnoverText, kMostTurnoverKronor, kTurnoverHint, QStringLiteral("Omsättningen"));
    // With a hint the turnover stays empty, so a caller that looks only at the amount sees the
    // same as for an empty box. The other branch can take the optional without a throw, as the
    // variant has just these two types.
    if (const QString* hint = std::get_if<QString>(&turnover))
        boxes.turnoverHint = *hint;
    else
        boxes.turnover = std::get<std::optional<long long>>(turnover);
    const auto jackpot
        = wholeKronorOfBox(jackpotText, kMostJackpotKronor, kJackpotHint, QStringLiteral("Jackpotten"));
    if (const QString* hint = std::get_if<QString>(&jackpot))
        boxes.jackpotHint = *hint;
    else
        boxes.jackpot = std::get<std::optional<long long>>(jackpot).value_or(0);
    return boxes;
}

QString turnoverUnderStakeMessage(long long stake)
{
    return QStringLiteral("Omsättningen måste vara minst lika stor som insatsen (%1).")
        .arg(wholeKronorText(stake));
}

std::optional<QString> valueWaitMessage(std::optional<long long> turnover, long long stake)
{
    // The missing turnover has to be ruled out before it is dereferenced below. A turnover equal
    // to the stake passes.
    if (!turnover)
        return kTypeTurnover;
    if (*turnover < stake)
        return turnoverUnderStakeMessage(stake);
    return std::nullopt;
}

QString valueHeading(const std::optional<QString>& correctedDate)
{
    if (!correctedDate)
        return QStringLiteral("Värde för de skapade raderna");
    return QStringLiteral("Värde för de rättade raderna från ") + *correctedDate;
}

QString expectedWinName(int level)
{
    return QStringLiteral("Väntad vinst %1 rätt").arg(kPrizeRights[level]);
}

QString prizeWhenThirteenText(const ValueFigures& figures)
{
    return figures.prizeWhenThirteen ? kronorFigureText(*figures.prizeWhenThirteen) : kNoFigure;
}

QString valueFigureName(int figure)
{
    if (figure < kPrizeRightCount)
        return expectedWinName(figure);
    // The order must match the cases of valueFigureText. With four levels, figure 5 gives index 1,
    // the return, in both. The index is not checked, so figure must lie from 0 to
    // kValueFigureCount - 1.
    const QString names[]
        = {kExpectedWinTotalName, kReturnedName, kWinChanceName, kStakeBackName, kPrizeWhenThirteenName};
    return names[figure - kPrizeRightCount];
}

QString valueFigureText(const ValueFigures& figures, int figure)
{
    if (figure < kPrizeRightCount)
        return kronorFigureText(figures.expectedWin[figure]);
    switch (figure - kPrizeRightCount) {
    case 0:
        return kronorFigureText(figures.expectedWinTotal);
    case 1:
        return chancePerCentText(figures.returned);
    case 2:
        return chancePerCentText(figures.winChance);
    case 3:
        return chancePerCentText(figures.stakeBackChance);
    default:
        return prizeWhenThirteenText(figures);
    }
}

QStringList valueFigureLines(const ValueFigures& figures)
{
    QStringList lines;
    for (int figure = 0; figure < kValueFigureCount; ++figure) {
        lines.append(valueFigureName(figure) + QStringLiteral(": ") + valueFigureText(figures, figure));
        // The figure just after the levels is the total, so the net, which has no index of its
        // own, lands directly below it.
        if (figure == kPrizeRightCount)
            lines.append(expectedNetLine(figures));
    }
    return lines;
}

QString stakeLine(int rowCount)
{
    return QStringLiteral("Insats: ") + wholeKronorText(static_cast<long long>(rowCount) * kRowPriceKronor);
}

QString expectedNetLine(const ValueFigures& figures)
{
    return kExpectedNetName + QStringLiteral(": ") + kronorFigureText(figures.expectedNet);
}

QString rankedRowLine(int rank, int rowCode, double value)
{
    QString signs;
    for (int i = 0; i < kMatchCount; ++i)
        signs += signFromCode(signCodeOfOutcome(rowCode, i));
    return QStringLiteral("%1. %2: %3").arg(rank).arg(signs, kronorFigureText(value));
}

QStringList rankedRowLines(
    std::span<const int> rowCodes, std::span<const double> rowValues, std::span<const int> ranking)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(ranking.size()));
    int rank = 0;
    for (const int row : ranking) {
        // The ranking holds row indexes, which must be valid in both spans. The rank is just the
        // place in the list, so rows of equal value still get different numbers.
        const auto at = static_cast<std::size_t>(row);
        lines.append(rankedRowLine(++rank, rowCodes[at], rowValues[at]));
    }
    return lines;
}

QString keptRowsMessage(int kept, int of)
{
    if (kept == 1)
        return QStringLiteral("Behöll den av %1 rader som har högst värde.").arg(of);
    return QStringLiteral("Behöll de %1 av %2 rader som har högst värde.").arg(kept).arg(of);
}

double chanceOfAtLeast(std::span<const WinCurvePoint> curve, double kronor)
{
    // The first point at or above the sum: its chance holds from the point
    // below it up to it.
    for (const WinCurvePoint& point : curve) {
        // Relies on the points rising in kronor. With points at 15 kr (0.5) and 200 kr (0.1), a
        // sum of 150 gives 0.1, a sum of 15 gives 0.5 and a sum of 300 falls through to 0.
        if (point.kronor >= kronor)
            return point.chance;
    }
    return 0;
}

QString winCurveDescription(std::span<const WinCurvePoint> curve)
{
    if (curve.empty())
        return QStringLiteral("Inget utfall ger någon vinst.");
    QStringList parts;
    const double largest = curve.back().kronor;
    // The last point has the largest sum, which ends the loop: from 15 kr with a largest sum of
    // 2000 the steps are 15, 150 and 1500.
    for (double sum = kLowestPrizeKronor; sum <= largest; sum *= 10) {
        const QString chance = chancePerCentText(chanceOfAtLeast(curve, sum));
        parts.append(parts.isEmpty()
                ? QStringLiteral("Chans att vinna minst %1: %2")
                      .arg(wholeKronorText(static_cast<long long>(sum)), chance)
                : QStringLiteral("minst %1: %2").arg(wholeKronorText(static_cast<long long>(sum)), chance));
    }
    return parts.join(QStringLiteral(", ")) + QStringLiteral(". Högsta vinst: ") + kronorFigureText(largest)
        + u'.';
}

QStringList valueLines(const ValueTextInput& input)
{
    QStringList lines {valueHeading(input.correctedDate)};
    if (input.rowCount == 0) {
        lines.append(kNoRowsToCount);
        return lines;
    }
    // Widened before the multiplication, so the product is not computed in int.
    const long long stake = static_cast<long long>(input.rowCount) * kRowPriceKronor;
    lines.append(stakeLine(input.rowCount));
    // A hint means that an amount could not be read, so the text ends before any kronor line that
    // would show a default as if it had been typed.
    if (!input.kronorHint.isEmpty()) {
        lines.append(input.kronorHint);
        return lines;
    }
    if (input.turnover)
        lines.append(QStringLiteral("Omsättning: ") + wholeKronorText(*input.turnover));
    lines.append(QStringLiteral("Jackpott: ") + wholeKronorText(input.jackpot));
    if (const std::optional<QString> wait = valueWaitMessage(input.turnover, stake)) {
        lines.append(*wait);
        return lines;
    }
    if (input.figures)
        lines.append(valueFigureLines(*input.figures));
    // Both are needed: the count goes into the heading, and the figures are dereferenced below
    // only when this holds.
    const bool during = input.unfinished > 0 && input.duringTheRound;
    if (during) {
        lines.append(duringTheRoundHeading(input.unfinished));
        lines.append(valueFigureLines(*input.duringTheRound));
    }
    // The values are listed once, under the heading for the round so far when there are such
    // figures, so the caller must then pass the values that belong to them. rowCodes has to run
    // parallel to rowValues.
    if ((input.figures || during) && !input.rowValues.empty()) {
        lines.append(during ? kRankingDuringHeading : kRankingHeading);
        lines.append(rankedRowLines(input.rowCodes, input.rowValues, rowsByValue(input.rowValues)));
    }
    return lines;
}

}  // namespace brolvax
