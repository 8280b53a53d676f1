#pragma once

#include <QString>

#include <optional>
#include <span>

namespace brolvax {

// Every decision a save's journal leads to is made here, from what the
// journal says and what the folder proves, by one pure function: the save's
// own undo after a failed step and the recovery at start, before a save or
// before a read all ask it, so they cannot decide the same case two ways.

// What the journal under its name in the folder is.
enum class JournalState {
    Absent,  // no journal: no save was ended half-way
    NotAFile,  // a folder, a named pipe or a link under its name: never touched
    Unreadable,  // it could not be read: it proves nothing
    Damaged,  // empty, cut short, a line that does not parse, a checksum or begun mark that fails
    EarlierForm,  // written by an earlier version, without digests: it proves nothing
    Whole,  // every line read and its checksum holds
};

// What the folder holds at one of the names a step uses, proven by content
// (the digest the journal recorded), never by an inode and a size alone.
enum class Holds {
    Nothing,  // the name is free
    NewFile,  // the file the save staged for the step
    EarlierFile,  // the file the step's final name held before the save
    Other,  // anything else
    Unknown,  // the name could not be looked at: an error is never taken for absence
};

// One step of the journal as the folder proves it: where it goes, where it
// comes from, and the second name of the earlier file it replaces (Nothing
// when there was no earlier file or it had no second name).
struct StepProof {
    bool replacesEarlierFile = false;
    Holds final = Holds::Unknown;
    Holds temporary = Holds::Unknown;
    Holds backup = Holds::Nothing;
};

// Whose journal is decided on: one found in the folder (a save ended by a
// kill, a crash or a power loss), or the save's own after one of its steps
// failed, which is taken back rather than tried again.
struct JournalFacts {
    JournalState state = JournalState::Absent;
    bool ownFailedSave = false;
};

enum class Decision {
    Remove,  // every step is done: only the journal and its leftovers go
    Forward,  // every step not done can be done: the save is finished
    Back,  // every step done can be taken back: the folder is as before the save
    SetAside,  // nothing is proven: the journal is renamed, the day's files stay as they are
    Leave,  // the folder cannot be looked at now: the journal stays for a later run
};

Decision decideRecovery(const JournalFacts& journal, std::span<const StepProof> proofs);

// What came of a journal in the folder.
enum class JournalOutcome {
    None,  // there was no journal
    Busy,  // another program holds the folder: its save is left alone
    Unlocked,  // the folder's lock file is no regular file: the journal is left
    Blocked,  // the journal is no regular file: every save stops, the program never touches it
    Finished,  // every step done
    Undone,  // the folder is as before the save
    SetAside,  // nothing proven: the day as it is, the journal renamed
    Left,  // a step or a look at a file failed; the journal and all it names stay for later
};

// What the player is told of an outcome. A journal set aside, or left, is a
// fault the player must see to.
struct RecoveryNotice {
    QString text;
    bool setAside = false;
};

// Who meets the outcome: a recovery of a journal found in the folder (at
// start, before a save, before a read), or a save of this run whose step
// failed.
enum class Teller { Recovery, OwnSave };

// The one table from outcome to words. day is the save's day stamp (empty
// where the journal did not show it), detail the set-aside journal's name
// (SetAside) or the reason (Left). None, Busy, Unlocked and Blocked say nothing here:
// the folder's lock and a journal that is no file have their own messages,
// shown where a save or a read meets them. A save's own Finished and Undone are told by the save's messages
// (save_command.h).
std::optional<RecoveryNotice> noticeOf(
    JournalOutcome outcome, Teller teller, const QString& day, const QString& detail = QString());

}  // namespace brolvax
