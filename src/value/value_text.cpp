#include "value/value_text.h"

#include "chance/chance_text.h"
#include "core/kronor_text.h"
#include "core/number_text.h"

#include <variant>

namespace brolvax {

namespace {

const QString kNoFigure = QStringLiteral("–");

}  // namespace

QString valueRatioText(double ownChance, double publicShare)
{
    if (!(publicShare > 0))
        return kNoFigure;
    return decimalCommaText(ownChance / publicShare, 2);
}

QString vinstplanText()
{
    QStringList levels;
    for (int level = 0; level < kPrizeRightCount; ++level)
        levels.append(QStringLiteral("%1 rätt %2 %").arg(kPrizeRights[level]).arg(kLevelSharePerCent[level]));
    return QStringLiteral("Vinstplan: %1 % av omsättningen går tillbaka, till %2; lägsta utdelning %3.")
        .arg(kReturnedPerCent)
        .arg(levels.join(QStringLiteral(", ")), wholeKronorText(kLowestPrizeKronor));
}

namespace {

// A box's kronor, nothing for an empty box; the hint, or the limit, for a
// text that is no whole kronor up to the most.
std::variant<std::optional<long long>, QString> wholeKronorOfBox(
    const QString& text, long long most, const QString& hint, const QString& name)
{
    if (text.trimmed().isEmpty())
        return std::optional<long long>();
    const std::optional<long long> ore = kronorInOre(text);
    if (!ore || *ore % kOrePerKrona != 0)
        return hint;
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
    for (int figure = 0; figure < kValueFigureCount; ++figure)
        lines.append(valueFigureName(figure) + QStringLiteral(": ") + valueFigureText(figures, figure));
    return lines;
}

QStringList valueLines(const ValueTextInput& input)
{
    QStringList lines {valueHeading(input.correctedDate)};
    if (input.rowCount == 0) {
        lines.append(kNoRowsToCount);
        return lines;
    }
    const long long stake = static_cast<long long>(input.rowCount) * kRowPriceKronor;
    lines.append(QStringLiteral("Insats: ") + wholeKronorText(stake));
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
    if (input.unfinished > 0 && input.duringTheRound) {
        lines.append(duringTheRoundHeading(input.unfinished));
        lines.append(valueFigureLines(*input.duringTheRound));
    }
    return lines;
}

}  // namespace brolvax
