/*
 * Reads prize texts into öre and sums what the rows win in whole öre. winnings gives no result
 * while a prize is marked as refused or a match is unfinished.
 */
#include "statistics/winnings.h"

#include "core/kronor_text.h"

namespace brolvax {

bool Prizes::allKronor() const
{
    for (const bool refused : notKronor) {
        if (refused)
            return false;
    }
    return true;
}

QString prizeName(int level)
{
    return QStringLiteral("Utdelning %1 rätt").arg(kPrizeRights[level]);
}

std::optional<long long> prizeOfText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<long long> ore = kronorInOre(text);
    // The limit is exclusive and one krona above the highest amount, so 999 999 999,99 still
    // passes.
    if (!ore || *ore >= (kMostPrizeKronor + 1) * kOrePerKrona)
        return std::nullopt;
    return ore;
}

std::optional<Winnings> winnings(const CorrectionFigures& figures, const Prizes& prizes)
{
    if (figures.unfinished > 0 || !prizes.allKronor())
        return std::nullopt;
    Winnings result;
    for (int level = 0; level < kPrizeLevelCount - 1; ++level)
        result.vinst += figures.prizeLevels[level] * prizes.ore[level];
    // Widened first, so that the product is computed in long long.
    result.netto = result.vinst - static_cast<long long>(figures.stake) * kOrePerKrona;
    return result;
}

}  // namespace brolvax
