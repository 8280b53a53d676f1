#include "files/file_writing.h"

#include "files/content_digest.h"
#include "files/descriptor.h"
#include "files/folder_entry.h"
#include "files/folder_lock.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brolvax {

namespace {

const QString kIsFolder = QStringLiteral("det finns en mapp med det namnet");
const QString kNoFolder = QStringLiteral("mappen finns inte");
const QString kFolderNotWritable = QStringLiteral("ingen skrivrättighet i mappen");
const QString kFileNotWritable = QStringLiteral("filen är skrivskyddad");
// A file system mounted read-only refuses every file of the folder alike.
const QString kFolderReadOnly = QStringLiteral("mappen är skrivskyddad");
const QString kAlreadyThere = QStringLiteral("det finns redan en fil med det namnet");
const QString kSizeLimit = QStringLiteral("filen blir större än den gräns för filstorlek som gäller här");

std::function<void()>& fileStepHook()
{
    static std::function<void()> hook;
    return hook;
}

FileCallFailure& fileCallFailure()
{
    static FileCallFailure failure;
    return failure;
}

QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("disken är full");
    case EDQUOT:
        return QStringLiteral("diskkvoten är slut");
    case EFBIG:
        return kSizeLimit;
    case EROFS:
        return kFolderReadOnly;
    case EACCES:
    case EPERM:
        return kFolderNotWritable;
    case ENOENT:
    case ENOTDIR:
        return kNoFolder;
    case EISDIR:
        return kIsFolder;
    case EEXIST:
        return kAlreadyThere;
    default:
        return QStringLiteral("filen kunde inte skrivas klart (%1)").arg(qt_error_string(error));
    }
}

}  // namespace

int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, std::size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        data += done;
        left -= done;
    }
    return 0;
}

int writeSyncedAndClose(Descriptor& fd, const QByteArray& bytes)
{
    reachFileStep();
    int error = writeAll(fd.get(), bytes);
    reachFileStep();
    if (error == 0 && ::fdatasync(fd.get()) != 0)
        error = errno;
    if (const int closeError = fd.close(); error == 0)
        error = closeError;
    return error;
}

namespace {

bool mayWrite(const QByteArray& path)
{
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

bool exceedsFileSizeLimit(qsizetype size)
{
    rlimit limit {};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(size) > limit.rlim_cur;
}

}  // namespace

QString writeFailureReason(int error)
{
    return reasonOf(error);
}

QByteArray temporaryPathFor(const QByteArray& path)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray temporary = path.left(slash + 1) + kTemporaryMark + path.mid(slash + 1) + '.';
    for (int i = 0; i < 8; ++i)
        temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return temporary;
}

int renameAsNew(const QByteArray& from, const QByteArray& to)
{
    if (const int injected = injectedFailure(FileCall::Rename, to))
        return injected;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS)
        return error;
    // A file system without that kind of rename: a second name for the new
    // file can only be made where there is none yet, too.
    if (const int linkError = linkName(from, to))
        return linkError;
    removeName(from);
    return 0;
}

int renameOver(const QByteArray& from, const QByteArray& to)
{
    if (const int injected = injectedFailure(FileCall::Rename, to))
        return injected;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int linkName(const QByteArray& from, const QByteArray& to)
{
    if (const int injected = injectedFailure(FileCall::Link, to))
        return injected;
    return ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int removeName(const QByteArray& path)
{
    if (const int injected = injectedFailure(FileCall::Unlink, path))
        return injected;
    return ::unlink(path.constData()) == 0 ? 0 : errno;
}

void setFileStepHookForTesting(std::function<void()> hook)
{
    fileStepHook() = std::move(hook);
}

void reachFileStep()
{
    if (fileStepHook())
        fileStepHook()();
}

void setFileCallFailureOnPathForTesting(FileCallFailure failure)
{
    fileCallFailure() = std::move(failure);
}

void setFileCallFailureForTesting(std::function<int(FileCall)> failure)
{
    if (!failure) {
        fileCallFailure() = {};
        return;
    }
    fileCallFailure()
        = [failure = std::move(failure)](FileCall call, const QByteArray&) { return failure(call); };
}

int injectedFailure(FileCall call, const QByteArray& path)
{
    return fileCallFailure() ? fileCallFailure()(call, path) : 0;
}

WriteWay writeWayWhenFolderRefuses(int createError, bool earlierFileWritable)
{
    const bool wantOfRights = createError == EACCES || createError == EPERM;
    return wantOfRights && earlierFileWritable ? WriteWay::InPlace : WriteWay::Refused;
}

StagedFile::StagedFile(const QString& fileName, const QByteArray& bytes)
    : fileName_(fileName)
    , finalPath_(QFile::encodeName(fileName))
{
    // What stands in the place of the file now. A link is looked at as a
    // link: it is replaced, its target is never touched.
    const Entry earlier = entryOf(finalPath_);
    int mode = -1;
    if (earlier.failed()) {
        staging_ = Result<>::failed(writeError(fileName, reasonOf(earlier.error)));
        return;
    }
    if (earlier.there) {
        if (S_ISDIR(earlier.info.st_mode)) {
            staging_ = Result<>::failed(writeError(fileName, kIsFolder));
            return;
        }
        if (earlier.isFile()) {
            // The earlier file's own rights say whether it may be replaced,
            // as they would for writing it directly; the new one keeps them.
            if (!mayWrite(finalPath_)) {
                staging_ = Result<>::failed(
                    writeError(fileName, errno == EROFS ? kFolderReadOnly : kFileNotWritable));
                return;
            }
            mode = int(earlier.info.st_mode & 0777);
        }
    }
    stageBeside(bytes, mode);
}

StagedFile::~StagedFile()
{
    removeTemporary();
}

void StagedFile::stageBeside(const QByteArray& bytes, int mode)
{
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && !fd.isOpen(); ++attempt) {
        temporaryPath_ = temporaryPathFor(finalPath_);
        reachFileStep();
        if (const int refused = injectedFailure(FileCall::CreateTemporary)) {
            errno = refused;
            break;
        }
        fd = Descriptor(
            ::open(temporaryPath_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.isOpen() && errno != EEXIST)
            break;
    }
    if (!fd.isOpen()) {
        const int createError = errno;
        temporaryPath_.clear();
        stageInPlace(bytes, createError);
        return;
    }
    if (mode >= 0)
        ::fchmod(fd.get(), mode_t(mode));

    if (const int error = writeSyncedAndClose(fd, bytes); error != 0) {
        removeTemporary();
        staging_ = Result<>::failed(writeError(fileName_, reasonOf(error)));
        return;
    }
    digest_ = digestOfFileBytes(bytes);
}

void StagedFile::stageInPlace(const QByteArray& bytes, int createError)
{
    // Only a file that is nothing but this name in this folder is written in
    // place: through a second name (a hard link) the same file may stand
    // outside the folder.
    const Entry entry = entryOf(finalPath_);
    const bool earlierWritable = entry.isFile() && entry.info.st_nlink == 1 && mayWrite(finalPath_);
    if (writeWayWhenFolderRefuses(createError, earlierWritable) == WriteWay::Refused) {
        staging_ = Result<>::failed(writeError(fileName_, reasonOf(createError)));
        return;
    }
    Descriptor fd(::open(finalPath_.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        staging_ = Result<>::failed(writeError(fileName_, reasonOf(errno)));
        return;
    }
    struct stat earlier { };
    if (::fstat(fd.get(), &earlier) != 0 || !S_ISREG(earlier.st_mode)) {
        staging_ = Result<>::failed(writeError(fileName_, reasonOf(EACCES)));
        return;
    }
    // The earlier file is not touched until commit, and by then the room for
    // every byte is taken, so a full disk or a size limit leaves it as it was.
    if (exceedsFileSizeLimit(bytes.size())) {
        staging_ = Result<>::failed(writeError(fileName_, kSizeLimit));
        return;
    }
    if (!bytes.isEmpty() && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0) {
        const int error = errno;
        if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
            staging_ = Result<>::failed(writeError(fileName_, reasonOf(error)));
            return;
        }
        // A file system that cannot reserve room is written all the same.
    }
    fd_ = std::move(fd);
    bytes_ = bytes;
    way_ = WriteWay::InPlace;
}

Result<> StagedFile::commit()
{
    if (!staging_.ok())
        return staging_;
    reachFileStep();
    if (way_ == WriteWay::InPlace) {
        int error = ::lseek(fd_.get(), 0, SEEK_SET) == 0 ? writeAll(fd_.get(), bytes_) : errno;
        if (error == 0 && ::ftruncate(fd_.get(), off_t(bytes_.size())) != 0)
            error = errno;
        if (error == 0 && ::fdatasync(fd_.get()) != 0)
            error = errno;
        if (const int closeError = fd_.close(); error == 0)
            error = closeError;
        if (error != 0)
            return Result<>::failed(writeError(fileName_, reasonOf(error)));
        return {};
    }
    // rename() replaces whatever entry has the final name, a link included,
    // and never follows it.
    if (const int error = renameOver(temporaryPath_, finalPath_); error != 0) {
        removeTemporary();
        return Result<>::failed(writeError(fileName_, reasonOf(error)));
    }
    temporaryPath_.clear();
    return {};
}

void StagedFile::removeTemporary()
{
    if (!temporaryPath_.isEmpty())
        removeName(temporaryPath_);
    temporaryPath_.clear();
}

Result<> writeWholeFile(const QString& fileName, const QByteArray& bytes)
{
    // Another program's tidying of the folder takes only temporaries that
    // no save holds: this one is held from its creation to its rename. A
    // file written beside a save of another program, or where no lock can
    // be taken, could lose its temporary to that tidying half-way.
    const FolderLock lock(FolderLock::Wait::Briefly, FolderLock::Making::Make);
    if (lock.busy())
        return Result<>::failed(folderError(FileError::Action::Write, busyFolderMessage()));
    if (lock.notAFile())
        return Result<>::failed(folderError(FileError::Action::Write, lockNotAFileMessage()));
    StagedFile file(fileName, bytes);
    return file.commit();
}

}  // namespace brolvax
