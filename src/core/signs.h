#pragma once

#include <QString>

#include <array>

namespace brolvax {

// A coupon has 13 matches, numbered 1..13; per-match arrays use index = match - 1.
inline constexpr int kMatchCount = 13;
inline constexpr int kBlockCount = 4;

// One text per match: a sign ("1", "X", "2") in a row, or whatever a file held.
using Signs = std::array<QString, kMatchCount>;

// Sign codes as the selectors and the random draw use them: 0 "1", 1 "X", 2 "2".
QString signFromCode(int code);
// The code of a sign, or -1 when the text is no sign.
int codeOfSign(QStringView sign);

// Match blocks: 1 = matches 1-3, 2 = 4-6, 3 = 7-9, 4 = 10-13.
int blockOfMatch(int match);
int blockSize(int block);
// Index (0..12) of the p-th match (p from 1) of a block.
int matchIndexInBlock(int block, int p);

}  // namespace brolvax
