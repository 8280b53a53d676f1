#pragma once

#include <QString>

#include <array>
#include <optional>

namespace brolvax {

// A coupon has 13 matches, numbered 1..13; per-match arrays use index = match - 1.
inline constexpr int kMatchCount = 13;
inline constexpr int kBlockCount = 4;
// A match ends as one of three signs: "1", "X" or "2".
inline constexpr int kSignCount = 3;

// One text per match: a sign ("1", "X", "2") in a row, or whatever a file held.
using Signs = std::array<QString, kMatchCount>;

// Sign codes as the selectors and the random draw use them: 0 "1", 1 "X", 2 "2".
QString signFromCode(int code);
// The code of a sign, or -1 when the text is no sign.
int codeOfSign(QStringView sign);

// 3^n for n = 0..13.
constexpr int powerOfThree(int n)
{
    int power = 1;
    for (int i = 0; i < n; ++i)
        power *= kSignCount;
    return power;
}

// A row of 13 signs as one number, its row code: the sign codes as the digits
// of a base-3 number, match 1 the lowest digit. There are 3^13 of them.
inline constexpr int kRowCodeCount = powerOfThree(kMatchCount);
static_assert(kRowCodeCount == 1594323);

// The row code of the 13 signs that stand in the text at first, first + 2,
// ..., first + 24 (a sign after every separator); nothing when the text is
// too short or one of them is no sign.
std::optional<int> rowCodeAt(QStringView text, qsizetype first);
// The row code of 13 signs; nothing when a match holds anything but a sign.
std::optional<int> rowCodeOf(const Signs& signs);

// Match blocks: 1 = matches 1-3, 2 = 4-6, 3 = 7-9, 4 = 10-13; 0 for a
// number that is no match.
constexpr int blockOfMatch(int match)
{
    if (match < 1 || match > kMatchCount)
        return 0;
    return match >= 10 ? 4 : (match - 1) / 3 + 1;
}

constexpr int blockSize(int block)
{
    return block == kBlockCount ? 4 : 3;
}

// Index (0..12) of the p-th match (p from 1) of a block.
constexpr int matchIndexInBlock(int block, int p)
{
    return 3 * (block - 1) + p - 1;
}

// Does the match at index i (0..12) open a block (matches 1, 4, 7, 10)?
constexpr bool opensBlock(int i)
{
    return matchIndexInBlock(blockOfMatch(i + 1), 1) == i;
}

}  // namespace brolvax
