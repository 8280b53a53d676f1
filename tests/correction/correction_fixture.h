#pragma once

// Helpers shared by the correction tests: rows and result rows written as
// 13-character texts ("1X2E..."), a temporary working directory, and a clock
// that yields the days it is given, one a call.

#include "file_bytes.h"
#include "files/date_stamp.h"
#include "row_texts.h"
#include "signs_text.h"
#include "working_directory.h"

#include <QDate>
#include <QList>

#include <memory>

namespace brolvax::test {

// Yields the days in turn, the last one for every further call; counts calls.
struct ScriptedClock {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    QList<QDate> days;

    Clock clock() const
    {
        return [calls = calls, days = days] {
            const int i = (*calls)++;
            return days.at(qMin(i, int(days.size()) - 1));
        };
    }
};

}  // namespace brolvax::test
