#pragma once

#include "files/folder_entry.h"
#include "files/reading.h"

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
// the record follows the files and not their names.
QByteArray unprovenRecordName(const QByteArray& journalName);

// Writes the record of the journal to be set aside under journalName, synced,
// before the journal gets that name: the files of the paths that are there.
// The errno, or 0; a name that holds anything but a regular file is EEXIST.
// A path that cannot be looked at fails it too: a record without that file
// would let its files be read as any.
int writeUnprovenRecord(const QByteArray& journalName, std::span<const QByteArray> paths);

// The files the record of a journal set aside names; nothing where there is
// no record (a journal set aside by an earlier version); the error of a
// record that is there but cannot be read, which is never taken for none.
Reading<std::optional<std::vector<FileIdentity>>> readUnprovenRecord(const QByteArray& journalName);

// Adds files to a record, synced. The errno, or 0.
int addToUnprovenRecord(const QByteArray& journalName, std::span<const FileIdentity> files);

}  // namespace brolvax
