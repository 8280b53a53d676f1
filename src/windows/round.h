#pragma once

#include "chance/per_cent.h"
#include "statistics/winnings.h"
#include "value/shown_value.h"

#include <QString>

#include <array>

namespace brolvax {

// What the player types for a round outside the main, correction and
// information windows: one value for the whole run, owned by the navigator
// and shown by Statistik, Vinstchans and Värde alike, so they always agree
// and keep the numbers while they close and open again. Nothing of it is
// written anywhere: the program keeps no settings.
struct Round {
    // Dina procent and Svenska folkets procent, as the boxes show them.
    PerCent ownPerCent = evenPerCent();
    PerCent publicPerCent = evenPerCent();
    // Omsättning and Jackpott exactly as typed, whole kronor or not: the
    // turnover is empty until it is typed, the jackpot 0.
    QString turnoverText;
    QString jackpotText = QStringLiteral("0");
    // The prizes typed in Statistik, and their boxes' texts as typed.
    Prizes prizes {};
    std::array<QString, kPrizeRightCount> prizeTexts {};
};

// What of the round the value figures read.
inline ValueRound valueRound(const Round& round)
{
    return {round.ownPerCent, round.publicPerCent, round.turnoverText, round.jackpotText};
}

}  // namespace brolvax
