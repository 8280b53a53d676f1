#pragma once

#include "core/signs.h"

namespace brolvax {

// The row string: "E," and the 13 signs separated by commas, 27 characters.
// The sign of match k stands at 1-based position 2k + 1.
inline constexpr int kTipsradLength = 27;

QString makeTipsrad(const Signs& signs);

// The sign of match k (1..13); an empty text when the row string is too short.
QString signOfMatch(const QString& tipsrad, int match);

struct SignCounts {
    int ettor = 0;
    int kryss = 0;
    int tvaor = 0;
    friend bool operator==(const SignCounts&, const SignCounts&) = default;
};

SignCounts signCounts(const QString& tipsrad);

}  // namespace brolvax
