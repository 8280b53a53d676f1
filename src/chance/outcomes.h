#pragma once

#include "core/signs.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace brolvax {

// An outcome is a finished round: a sign for each of the 13 matches. It is
// held as its code, the sign codes as the digits of a base-3 number, match 1
// the lowest digit: code = sum of codeOfSign(sign of match k) * 3^(k - 1).
inline constexpr int kOutcomeCount = kRowCodeCount;

// The sign code (0 "1", 1 "X", 2 "2") of match index i (0..12) of an outcome.
constexpr int signCodeOfOutcome(int outcome, int i)
{
    return outcome / powerOfThree(i) % kSignCount;
}

// The rows whose figures are asked for: those of 13 signs 1, X or 2 as
// outcome codes, in their order, and how many rows were left out for
// holding anything else (a row file edited by hand).
struct ChanceRows {
    std::vector<int> codes;
    int leftOut = 0;
};

// The run's row strings, as rader holds them.
ChanceRows chanceRowsOfTipsrader(std::span<const QString> rader);
// The correction window's read rows (" 1 X 2 ..."); a row text with more
// than 13 signs is read by its first 13, as the correction compares it.
ChanceRows chanceRowsOfRowTexts(std::span<const QString> rowTexts);

}  // namespace brolvax
