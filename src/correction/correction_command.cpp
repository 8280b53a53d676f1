/*
 * Runs a correction under one folder lock: reads the rows, checks the loaded base row's file,
 * counts, then writes the listing. An early return leaves its error in command.rows and writes no
 * result file.
 */
#include "correction/correction_command.h"

#include "files/file_error.h"
#include "files/folder_lock.h"

namespace brolvax {

CorrectionCommandOutcome correctSavedRows(const CorrectionInput& input, const Clock& today)
{
    CorrectionCommandOutcome command;
    // The result file is written too, so the lock file is made where there
    // is none yet.
    const FolderLock lock(FolderLock::Wait::Briefly, FolderLock::Making::Make);
    if (lock.busy()) {
        command.rows = Result<SavedRows>::failed(folderError(FileError::Action::Read, busyFolderMessage()));
        return command;
    }
    command.rows = readRowTexts(input.dateText);
    if (command.rows.error)
        return command;
    // The date texts are compared as typed; with no load, or another text, the check is skipped.
    if (input.loaded && input.loaded->dateText == input.dateText && !isBaseRowFileUnchanged(*input.loaded)) {
        command.rows = Result<SavedRows>::failed(
            folderError(FileError::Action::Read, changedSinceLoadMessage(input.dateText)));
        return command;
    }

    const SavedRows& rows = command.rows.content;
    command.outcome = correctRows(rows.rowTexts, input.baseTexts, input.resultRow);
    ResultListing listing;
    // The listing shows the base row as loaded, not the label texts counted above; without a load
    // its signs are empty.
    listing.loadedBase = input.loaded ? input.loaded->grundrad : Signs {};
    // The listing only views the rows and counts held in command, so these must stay unchanged
    // until the file is written.
    listing.rowTexts = rows.rowTexts;
    listing.counts = command.outcome.counts;
    listing.resultRow = input.resultRow;
    listing.unfinished = command.outcome.unfinished;
    command.resultFile = writeResultFile(listing, today);
    return command;
}

}  // namespace brolvax
