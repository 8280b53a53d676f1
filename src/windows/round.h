#pragma once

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
// Its per cent and kronor boxes are what the value figures read (ValueRound).
struct Round : ValueRound {
    // The prizes typed in Statistik, and their boxes' texts as typed.
    Prizes prizes {};
    std::array<QString, kPrizeRightCount> prizeTexts {};
};

}  // namespace brolvax
