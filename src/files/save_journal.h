#pragma once

#include "files/file_error.h"
#include "files/file_writing.h"
#include "files/journal_states.h"

#include <QByteArray>
#include <QString>

#include <memory>

#include <optional>
#include <span>
#include <vector>

namespace brolvax {

// The hidden file in the working folder that names every step of a save
// while its files are put in place, so that a save ended half-way (a kill,
// a crash, a power loss) is finished or undone by the next start.
inline const QByteArray kJournalName = QByteArrayLiteral(".brolvax-journal");

// A journal that a recovery could neither finish nor undo is set aside
// under this name (then "… (2)", and so on without end), with the day's
// files as they were, for the player to look at.
inline const QByteArray kFailedJournalName = QByteArrayLiteral(".brolvax-journal.failed");

// Puts a save's staged files in place as one: first the copies that keep
// the day's earlier files (each under a name nothing has yet), then the new
// files over their names. Before the first of them moves, a second name of
// every file to be replaced is made, and a journal naming every step with
// the inode, size and digest of every file it names is written under a
// temporary name, synced and renamed into place, so that each step can be
// proven done or undone; after the last one the folder is synced (the save
// then survives a power loss) and the journal is removed. A step that
// fails, or a folder that cannot be synced before the first step, is taken
// back by the same decisions a recovery makes (journal_states.h): the
// failure is the file that failed and why where the folder is as it was,
// and where it is not, the journal and everything it still needs stay for
// the next start and the error (FileError::Kind::NotUndone) is the whole
// message that says so. The caller holds the folder's lock (folder_lock.h).
// Every file must be staged beside its name (WriteWay::Replace) without an
// error.
struct Committed {
    bool folderSynced = true;  // whether the last sync of the folder worked
};
Result<Committed> commitTogether(std::span<StagedFile* const> copies, std::span<StagedFile* const> files);

// Finishes, or undoes, a save that a journal in the working folder shows
// was ended half-way, changing only what the journal and the files on disk
// together prove. Cheap when there is none: done before every read of the
// day's files, in case another run of the program in the same folder was
// ended during a save. Takes the folder's lock without waiting.
JournalOutcome finishInterruptedSave();

// The notices of the recoveries since the last call, in order. Taken once.
std::vector<RecoveryNotice> takeRecoveryNotices();

// Removes the hidden temporaries of the program's own mark
// (".brolvax-tmp.s05-14-2004.txt.k3j9x0aa") that a save or a result file
// ended half-way left in the working folder: only regular files of the
// user's own that no journal, set aside or not, names. Nothing else is ever
// removed. Takes the folder's lock without waiting.
void removeStrayTemporaries();

// At start and before every save: both of the above, unless another
// program holds the folder. A lock file that is no regular file leaves the
// folder as it is, and where a journal waits the player is told why.
void tidyWorkingFolder();

// Where a journal in the folder is not a regular file (a folder, a named
// pipe, a link), the error that stops every save and says so; the program
// never removes it.
Result<> journalAllowsSaves();

// Whether the g and s files of the date text (a day, or a kept "(n)" set)
// may be read as one save's. They are refused, with the message that says
// why, where they are files that a journal set aside recorded as it found
// them, or files that a set-aside journal whose record is lost proves by
// its digests, or a day that a journal without proof holds back by date, or
// a journal left in a folder that refused its steps names the day: their
// files may come from two saves. The day's files saved anew, or the journal
// set aside removed, read as any. A day file, a record or the folder that
// cannot be looked at refuses them too, with its error: what could not be
// seen may be what holds them back.
Result<> readableAsOneSave(const QString& dateText);

// "Filerna för 05-14-2004 kommer från en sparning som inte blev klar och
// rättas inte. Kontrollera dem och ta bort .brolvax-journal.failed i mappen
// MAPP när de är som du vill ha dem; då rättas de som vanligt."
QString heldBackMessage(const QString& dateText, const QByteArray& journalName);

// Before a save replaces the day's files: where they are files that a
// journal set aside recorded, the staged copies that keep them as a "(n)"
// set are recorded with them, so that the kept set is not read either; a
// journal that holds back the day by date alone gets a record of the files
// it holds back and of the copies. The error of a record that could not be
// read, written or added to, or of a file or the folder that could not be
// looked at; the save then writes nothing.
Result<> recordCopiesOfUnprovenFiles(
    const QString& stamp, std::span<const std::unique_ptr<StagedFile>> copies);

}  // namespace brolvax
