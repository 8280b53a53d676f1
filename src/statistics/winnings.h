#pragma once

#include "statistics/correction_figures.h"

#include <QString>

#include <array>
#include <optional>

namespace brolvax {

// Utdelning: what one row pays at 13, 12, 11 and 10 right, in whole kronor,
// as the player types it in the statistics window; an empty box is 0.
using Prizes = std::array<long long, kPrizeLevelCount - 1>;
inline constexpr long long kMostPrize = 999999999;

// The name of a prize box and of its figure: "Utdelning 13 rätt".
QString prizeName(int level);

// A prize box's text as kronor: blanks around the number allowed, empty
// for 0; nothing for anything but a whole number from 0 to 999999999.
std::optional<long long> prizeOfText(const QString& text);

// After the round: the rows at each level times its prize, and that less
// the stake. While a match is unfinished there are no winnings yet.
struct Winnings {
    long long vinst = 0;
    long long netto = 0;
};
std::optional<Winnings> winnings(const CorrectionFigures& figures, const Prizes& prizes);

inline const QString kVinstName = QStringLiteral("Vinst");
inline const QString kNettoName = QStringLiteral("Netto");
inline const QString kWinningsWhileUnfinished = QStringLiteral("Vinsten räknas när alla matcher är klara.");

// Kronor as the window and the copied text write them: "1250 kr", "-28 kr".
QString kronorText(long long kronor);

}  // namespace brolvax
