#pragma once

#include "core/signs.h"

namespace brolvax {

// An attempt makes seven changes to grundrad: a first one in each of the
// four match blocks, then three extra ones in drawn blocks. So every row
// differs from grundrad in exactly seven matches.
inline constexpr int kChangeCount = 7;
inline constexpr int kExtraChangeCount = kChangeCount - kBlockCount;

// The two limits of a generation run. A run stops at the attempt that follows
// more than kMaxDubbletter candidates in a row that repeat an earlier row, or
// once one row has failed its count or lock checks more than kMaxForsok
// times (max_forsok); the stop messages name both figures.
inline constexpr int kMaxDubbletter = 4;
inline constexpr int kMaxForsok = 500;

}  // namespace brolvax
