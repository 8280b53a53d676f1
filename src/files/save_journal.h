#pragma once

#include "files/file_error.h"
#include "files/file_writing.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

namespace brolvax {

// The hidden file in the working folder that names every step of a save
// while its files are put in place, so that a save ended half-way (a kill,
// a crash, a power loss) is finished or undone by the next start.
inline const QByteArray kJournalName = QByteArrayLiteral(".brolvax-journal");

// Puts a save's staged files in place as one: first the copies that keep
// the day's earlier files (each under a name nothing has yet), then the new
// files over their names. Before the first of them moves, a journal naming
// every step is written and synced, and a second name of every file to be
// replaced is made, so that each step can be finished or undone; after the
// last one the folder is synced (the save then survives a power loss) and
// the journal is removed. A step that fails undoes the ones before it: the
// folder is as it was, and the error names the file that failed. Every file
// must be staged beside its name (WriteWay::Replace) without an error.
std::optional<FileError> commitTogether(
    std::span<StagedFile* const> copies, std::span<StagedFile* const> files);

// What a journal found in the folder came to.
enum class JournalOutcome {
    None,  // there was no journal
    NotBegun,  // cut short while it was written: its temporaries removed
    Finished,  // every step done
    Undone,  // a step could not be done: the folder is as before the save
    Left,  // the folder refused what was needed; the journal stays for later
};

// Finishes, or undoes, a save that a journal in the working folder shows
// was ended half-way. Cheap when there is none: done before every read of
// the day's files, in case another run of the program in the same folder
// was ended during a save.
JournalOutcome finishInterruptedSave();

// Removes the hidden temporaries of the program's own form (".s05-14-2004.txt.k3j9x0aa")
// that a save or a result file ended half-way left in the working folder
// and no journal names. Nothing else is ever removed.
void removeStrayTemporaries();

// At start and before every save: both of the above.
void tidyWorkingFolder();

}  // namespace brolvax
