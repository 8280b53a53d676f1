#pragma once

#include "core/count_limits.h"
#include "core/signs.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace brolvax {

// The information file: the stamp line, the count limits, the explanation
// and the heading (9 lines), then for each row of rader at indices 0..n-1 the
// grundrad, the row with its change counts per match block, and a line " ".
QByteArray informationFileBytes(const QString& firstLineStamp, const Signs& grundrad,
    const std::vector<QString>& rader, int n, const CountLimits& limits);

}  // namespace brolvax
