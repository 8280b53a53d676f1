#pragma once

#include "core/signs.h"

#include <array>
#include <cstdint>

namespace brolvax {

// The row string: "E," and the 13 signs separated by commas, 27 characters.
// The sign of match k stands at 1-based position 2k + 1.
inline constexpr int kTipsradLength = 27;

// A row of 13 signs as their sign codes (0 "1", 1 "X", 2 "2"), match 1 first.
using SignCodes = std::array<std::int8_t, kMatchCount>;

// Writes the row string of a row into text, in the characters text already
// has when it is a row string of its own; a new text only when it is not
// one or is shared with another (a list that shows it).
void writeTipsrad(QString& text, const SignCodes& codes);

// The numbers of "1", "X" and "2" in a row.
struct SignCounts {
    int ettor = 0;
    int kryss = 0;
    int tvaor = 0;
    friend bool operator==(const SignCounts&, const SignCounts&) = default;
};

}  // namespace brolvax
