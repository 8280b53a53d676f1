/*
 * Reads typed prizes as kronor and weighs them against the corrected rows to give winnings and
 * net.
 */
#include "statistics/winnings.h"

#include "core/number_text.h"

namespace brolvax {

QString prizeName(int level)
{
    return QStringLiteral("Utdelning %1 rätt").arg(kPrizeRights[level]);
}

std::optional<long long> prizeOfText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<long long> kronor = wholeNumberValue(text);
    // With prizes up to this limit, four products with int row counts stay below about 8.6e18,
    // which a long long holds.
    if (!kronor || *kronor < 0 || *kronor > kMostPrize)
        return std::nullopt;
    return kronor;
}

std::optional<Winnings> winnings(const CorrectionFigures& figures, const Prizes& prizes)
{
    if (figures.unfinished > 0)
        return std::nullopt;
    Winnings result;
    for (int level = 0; level < kPrizeLevelCount - 1; ++level)
        result.vinst += figures.prizeLevels[level] * prizes[level];
    // With 2 rows at 500 kr and a stake of 100, vinst is 1000 and netto 900.
    result.netto = result.vinst - figures.stake;
    return result;
}

QString kronorText(long long kronor)
{
    return QStringLiteral("%1 kr").arg(kronor);
}

}  // namespace brolvax
