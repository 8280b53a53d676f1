#pragma once

#include "files/descriptor.h"
#include "files/file_error.h"
#include "files/result.h"

#include <QByteArray>
#include <QString>

#include <functional>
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

    // Whether the bytes are ready, or why they could not be made ready;
    // nothing was changed then.
    const Result<>& staged() const { return staging_; }
    WriteWay way() const { return way_; }

    // Puts the file in place: renames the new file over the final name, or
    // rewrites the earlier file. Call only when the file was staged.
    Result<> commit();

    // For a commit of several files as one (save_journal.h), which does the
    // renames itself: the hidden file the bytes wait in (written and synced)
    // and the name it goes to, both as the bytes of the path; and the word
    // that the hidden file is in place now, so nothing is left to remove.
    const QString& fileName() const { return fileName_; }
    const QByteArray& temporaryPath() const { return temporaryPath_; }
    const QByteArray& finalPath() const { return finalPath_; }
    // The digest of the staged bytes (content_digest.h), made while they
    // were written, for the journal to prove the file by.
    const QByteArray& digest() const { return digest_; }
    void markPlaced() { temporaryPath_.clear(); }

private:
    void stageBeside(const QByteArray& bytes, int mode);
    void stageInPlace(const QByteArray& bytes, int createError);
    void removeTemporary();

    QString fileName_;
    QByteArray finalPath_;
    QByteArray temporaryPath_;
    QByteArray digest_;
    QByteArray bytes_;  // kept only for a write in place
    Descriptor fd_;  // the earlier file, for a write in place
    WriteWay way_ = WriteWay::Replace;
    Result<> staging_;
};

// Writes the bytes as the whole file: staged and committed at once.
Result<> writeWholeFile(const QString& fileName, const QByteArray& bytes);

// Writes all bytes at the descriptor's position; the errno of the failure,
// or 0.
int writeAll(int fd, const QByteArray& bytes);

// Writes all bytes to a file, puts them on the disk and closes it: the
// bytes are there before any name points at them, so that a crash after a
// rename cannot leave an empty file of that name. The one way every file of
// the program is written and synced. The errno, or 0.
int writeSyncedAndClose(Descriptor& fd, const QByteArray& bytes);

// The reason told to the user for a write that failed with this errno.
QString writeFailureReason(int error);

// What begins the name of every hidden file the program makes beside its
// files, so that it never takes a file of the user's for one of its own.
inline const QByteArray kTemporaryMark = QByteArrayLiteral(".brolvax-tmp.");

// A new hidden name beside the path, of the one form every file the program
// stages has: the mark + the file's name + "." + eight letters or digits,
// ".brolvax-tmp.s05-14-2004.txt.k3j9x0aa".
QByteArray temporaryPathFor(const QByteArray& path);

// Gives the file the name `to` only if nothing has that name yet: for a copy
// that must not take the place of anything. The errno, or 0.
int renameAsNew(const QByteArray& from, const QByteArray& to);

// The calls that change a name in the folder, each the errno or 0, so that
// a test can make them fail as a disk would (FileCall below): a rename over
// whatever has the name, a second name of a file, a name removed.
int renameOver(const QByteArray& from, const QByteArray& to);
int linkName(const QByteArray& from, const QByteArray& to);
int removeName(const QByteArray& path);

// Test seam: called before every step of the file code that changes the
// folder on the way to a saved day (each temporary created, written and
// synced, each rename, each sync of the folder, each removal), so that a test
// can end the process there as a crash or a kill would.
void setFileStepHookForTesting(std::function<void()> hook);
// Called by the file code at each such step.
void reachFileStep();

// The calls of the file code that a test can make fail as a disk or a
// folder would: the creation of a staged temporary, a sync of the folder,
// every rename (over a name, or to a free one), second name and removal, a
// look at a name, a read of a file's bytes and a read of the folder's names.
enum class FileCall { CreateTemporary, SyncFolder, Rename, Link, Unlink, LookAt, ReadFile, ReadFolder };
// Test seam: the failure returns the errno the call on the path is to fail
// with, or 0 to let it run.
using FileCallFailure = std::function<int(FileCall call, const QByteArray& path)>;
void setFileCallFailureOnPathForTesting(FileCallFailure failure);
// The same, for a failure that does not look at the path; an empty one lets
// every call run again.
void setFileCallFailureForTesting(std::function<int(FileCall)> failure);
// The errno a test gives this call on the path, or 0.
int injectedFailure(FileCall call, const QByteArray& path = QByteArray());

}  // namespace brolvax
