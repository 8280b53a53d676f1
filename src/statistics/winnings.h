#pragma once

#include "statistics/correction_figures.h"

#include <QString>

#include <array>
#include <optional>

namespace brolvax {

// Utdelning: what one row pays at 13, 12, 11 and 10 right, as the player
// types it in the statistics window: kronor, with öre if wanted; an empty
// box is 0. A box whose text is not kronor counts nothing, and there are no
// winnings until it is put right.
struct Prizes {
    std::array<long long, kPrizeLevelCount - 1> ore {};
    std::array<bool, kPrizeLevelCount - 1> notKronor {};
    bool allKronor() const;
};
inline constexpr long long kMostPrizeKronor = 999999999;

// The name of a prize box and of its figure: "Utdelning 13 rätt".
QString prizeName(int level);

// A prize box's text in öre: kronor as kronorInOre reads them, up to
// 999 999 999,99 kr; empty or blank for 0; nothing for any other text.
std::optional<long long> prizeOfText(const QString& text);

// After the round: the rows at each level times its prize, and that less
// the stake, in öre. While a match is unfinished, or a prize box holds a
// text that is not kronor, there are no winnings yet.
struct Winnings {
    long long vinst = 0;
    long long netto = 0;
};
std::optional<Winnings> winnings(const CorrectionFigures& figures, const Prizes& prizes);

inline const QString kVinstName = QStringLiteral("Vinst");
inline const QString kNettoName = QStringLiteral("Netto");
inline const QString kWinningsWhileUnfinished = QStringLiteral("Vinsten räknas när alla matcher är klara.");
inline const QString kWinningsWhilePrizeNotKronor
    = QStringLiteral("Vinsten räknas när varje utdelning är skriven i kronor.");
// What the copied text says of a prize box whose text is not kronor.
inline const QString kPrizeNotKronor = QStringLiteral("inte i kronor");

}  // namespace brolvax
