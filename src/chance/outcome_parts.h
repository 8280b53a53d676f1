#pragma once

#include "chance/outcomes.h"
#include "chance/per_cent.h"

#include <vector>

namespace brolvax {

// An outcome code split in two: matches 1-6, the low part, and matches
// 7-13, the high part; code = high * kLowPartCount + low. A product or a sum
// over the matches is then one small table for each part, and the outcomes
// of one high part are a block of kLowPartCount codes in a row.
inline constexpr int kLowPartMatches = 6;
inline constexpr int kHighPartMatches = kMatchCount - kLowPartMatches;
inline constexpr int kLowPartCount = powerOfThree(kLowPartMatches);  // 729
inline constexpr int kHighPartCount = kOutcomeCount / kLowPartCount;  // 2187

// For every part code, the product of its signs' chances.
std::vector<double> lowPartChances(const SignChances& chances);
std::vector<double> highPartChances(const SignChances& chances);

}  // namespace brolvax
