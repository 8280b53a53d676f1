#pragma once

#include "core/signs.h"

#include <QString>

#include <array>
#include <variant>

namespace brolvax {

// What a paste of the per cent of 1, X and 2 for all 13 matches gives: 39
// numbers in match order, 1 X 2 for each match.
inline constexpr int kPastedNumberCount = kMatchCount * kSignCount;
using PastedNumbers = std::array<double, kPastedNumberCount>;

// The most text a paste looks at. A clipboard holding more is refused before
// it is split, so a whole copied page cannot hold the program up.
inline constexpr qsizetype kMostPastedLength = 64 * 1024;
inline const QString kPastedTooLong
    = QStringLiteral("Urklippet innehåller för mycket text. Kopiera bara procenttalen.");

// What a paste is meant to hold: per cent, or decimal odds.
enum class PastedKind { PerCent, Odds };

// The 39 numbers of a pasted text. A number has digits and at most one
// decimal comma or point, and may be followed by "%", with or without a
// blank before it ("52%", "52 %"). A line that holds three or more numbers
// marked "%" and three or more without the mark, as a web page's line of a
// match's per cent and its odds does, gives a paste of per cent its marked
// numbers and a paste of odds the others; the rest of the line is passed
// over as words.
// Numbers are read in one of two ways:
// - a table of exactly 13 lines that hold at least three numbers each: the
//   last three numbers of each such line, so that a match number or team
//   names in front, and a heading line such as "1 X 2", are passed over;
// - otherwise the whole text, whose every item must be a number, 39 of them,
//   with blanks, tabs, line breaks or semicolons between them.
// Anything else is a message saying what was found.
std::variant<PastedNumbers, QString> pastedMatchNumbers(const QString& text, PastedKind kind);

}  // namespace brolvax
