#pragma once

#include "core/count_limits.h"
#include "core/signs.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace brolvax {

// The information file: the stamp line, the count limits, the explanation
// and the heading (9 lines), then for each row of the run (rader at indices
// 0..n-1) the grundrad, the row with its change counts per match block, and
// a line " ".
QByteArray informationFileBytes(const QString& firstLineStamp, const Signs& grundrad,
    std::span<const QString> rows, const CountLimits& limits);

// The largest earlier information file that is kept: a save of 10000 rows
// writes at most 1830383 bytes (383 for the 9 opening lines, then 183 a
// row); the bound leaves room above it, as for the other files.
inline constexpr qsizetype kInformationFileBound = 4 * 1024 * 1024;

}  // namespace brolvax
