#pragma once

#include "files/folder_entry.h"
#include "files/result.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <sys/types.h>
#include <vector>

namespace brolvax {

// Which file a name holds, as the system tells one file from another: the
// device and inode, and the size and the time of the last write, so that a
// new file given the inode of a removed one is not taken for it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 writtenSeconds = 0;
    qint64 writtenNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file that stands under a name as entryOf found it; nothing where the
// name is free. An entry that could not be looked at is no identity either:
// the caller asks entry.failed() first.
std::optional<FileIdentity> identityOf(const Entry& entry);

// Beside a journal set aside, ".brolvax-journal.failed.files": the files of
// the day as they were when their save could be neither finished nor undone.
// A renamed file, or a second name of one, is still the file recorded, so
// the record follows the files and not their names. Its first line says its
// form, "Brolvax filer 2", then a line per file, and its last line is the
// checksum of all before it; it is always written whole, beside its name,
// and renamed over it. A record without that first line is of the program's
// earlier version: the same lines without a checksum.
QByteArray unprovenRecordName(const QByteArray& journalName);

// Writes the record of the journal to be set aside under journalName, synced,
// before the journal gets that name: the files of the paths that are there,
// and the files given. The errno, or 0; a name that holds anything but a
// regular file is EEXIST. A path that cannot be looked at fails it too: a
// record without that file would let its files be read as any.
int writeUnprovenRecord(const QByteArray& journalName, std::span<const QByteArray> paths,
    std::span<const FileIdentity> files = {});

// What the record of a journal set aside holds, and how far it proves which
// files the journal holds back.
struct UnprovenRecord {
    enum class State {
        Whole,  // its first line, every line and its checksum hold: it names the files
        EarlierForm,  // written without a checksum: its lines may have changed unseen
        Missing,  // no record: removed, or never written by an earlier version
        Emptied,  // a record of no bytes
        Damaged,  // a first line or a line that does not read, or a checksum that fails
    };
    State state = State::Missing;
    std::vector<FileIdentity> files;  // the lines that read

    // A record that once was and is no more what it was written as.
    bool lost() const { return state == State::Emptied || state == State::Damaged; }
};

// The record of a journal set aside; the error of a record that is there but
// cannot be looked at or read, which is never taken for none.
Result<UnprovenRecord> readUnprovenRecord(const QByteArray& journalName);

// Adds files to the record as it was read, synced: a whole one is written
// anew with them, one that is not has them appended and stays what it is.
Result<> addToUnprovenRecord(
    const QByteArray& journalName, const UnprovenRecord& record, std::span<const FileIdentity> files);

}  // namespace brolvax
