#pragma once

#include "core/signs.h"
#include "correction/correction_run.h"
#include "correction/result_file.h"
#include "correction/saved_files.h"
#include "files/date_stamp.h"
#include "files/result.h"

#include <QString>

#include <optional>
#include <vector>

namespace brolvax {

// What "Rätta enligt ovan angiven och inlämnad fil" hands the command: the
// text in indatum, the base row as the base labels show it, the result row,
// and the last load of a base row, if there was one.
struct CorrectionInput {
    QString dateText;
    Signs baseTexts;
    Signs resultRow;
    const LoadedBaseRow* loaded = nullptr;
};

// What the command did: the rows read and corrected, or the error that
// ended it before a row was corrected; and the result file written.
struct CorrectionCommandOutcome {
    Result<SavedRows> rows;
    CorrectionOutcome outcome;
    ResultFileOutcome resultFile;
};

// Reads the row file of the date text, corrects its rows and writes the
// result file, all in one hold of the folder's lock, so that no other
// program's save comes between them. Where indatum still holds the date
// text of the loaded base row, the day's g file must be the one it was read
// from (device, inode and bytes), checked in the same hold as the rows are
// read: otherwise the rows may be of another save than the base row, and
// nothing is corrected or written (changedSinceLoadMessage). Any other date
// text reads that day's row file as it is.
CorrectionCommandOutcome correctSavedRows(const CorrectionInput& input, const Clock& today);

}  // namespace brolvax
