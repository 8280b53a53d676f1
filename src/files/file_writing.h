#pragma once

#include "files/descriptor.h"
#include "files/file_error.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brolvax {

// How a file of the program takes the place of an earlier one of its name.
enum class WriteWay {
    Replace,  // a new file beside it, renamed over it when complete
    InPlace,  // the earlier file itself rewritten
    Refused,
};

// The folder refused a new file (with this errno) and the name holds, or
// does not hold, an earlier regular file that this process may write. Only
// a folder that refuses for want of rights falls back to writing in place;
// a read-only disk or a missing folder refuses both ways.
WriteWay writeWayWhenFolderRefuses(int createError, bool earlierFileWritable);

// One file of the program written beside its final name and put in place
// only when asked, so that several files can all be complete before the
// first of them replaces anything. The final name is always the file in the
// given folder itself: a symbolic link standing in its place is replaced as
// a link, never followed, so nothing outside the folder is written.
class StagedFile {
public:
    // Writes the bytes to a new hidden file in the same folder. Where the
    // folder refuses new files but the name is an earlier regular file this
    // process may write, that file is opened to be rewritten in place on
    // commit, with the room for the bytes reserved on the disk first.
    StagedFile(const QString& fileName, const QByteArray& bytes);
    // A staged file that was never committed leaves nothing behind.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Why the bytes could not be made ready; nothing was changed then.
    const std::optional<FileError>& error() const { return error_; }
    WriteWay way() const { return way_; }

    // Puts the file in place: renames the new file over the final name, or
    // rewrites the earlier file. Call only when error() is empty.
    std::optional<FileError> commit();
    // Puts the new file in place only if nothing has the final name yet.
    std::optional<FileError> commitAsNew();

private:
    void stageBeside(const QByteArray& bytes, int mode);
    void stageInPlace(const QByteArray& bytes, int createError);
    void removeTemporary();

    QString fileName_;
    QByteArray finalPath_;
    QByteArray temporaryPath_;
    QByteArray bytes_;  // kept only for a write in place
    Descriptor fd_;  // the earlier file, for a write in place
    WriteWay way_ = WriteWay::Replace;
    std::optional<FileError> error_;
};

// Writes the bytes as the whole file: staged and committed at once.
std::optional<FileError> writeWholeFile(const QString& fileName, const QByteArray& bytes);

// Writes the bytes as a new file of that name, never replacing one: for a
// copy that must not take the place of anything. Complete or not there.
std::optional<FileError> writeNewFile(const QString& fileName, const QByteArray& bytes);

}  // namespace brolvax
