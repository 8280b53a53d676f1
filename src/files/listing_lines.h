#pragma once

#include "core/signs.h"
#include "files/line_writer.h"

#include <QString>

#include <array>

namespace brolvax {

// What the information file and the result file share: the explanation, the
// heading, and the two lines that show a row under the grundrad with its
// change counts per match block.

inline const QString kListingExplanation
    = QStringLiteral("Visar dina rader. Grundraden visas alltid ovanför samtliga tippade rader. "
                     "Längst till höger visas antalet ändringar inom match blocken.");

inline const QString kListingHeading
    = QStringLiteral("  M 1-3     M 4-6     M 7-9     M 10-13    M1-3 M4-6 M7-9 M10-13");

// Per match block, the number of matches whose sign in the row differs from
// the sign in the base, compared as exact texts.
std::array<int, kBlockCount> changeCounts(const Signs& row, const Signs& base);

// " ", matches 1-3, "   ", matches 4-6, "   ", matches 7-9, "   ",
// matches 10-13: 17 text items.
void writeBaseRowLine(LineWriter& out, const Signs& base);

// The same 17 items for the row, "     ", then the four change counts as
// bare numbers with " " between them: 25 items.
void writeRowLine(LineWriter& out, const Signs& row, const std::array<int, kBlockCount>& counts);

}  // namespace brolvax
