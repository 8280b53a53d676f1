#include "files/folder_lock.h"

#include "files/descriptor.h"
#include "files/folder_entry.h"
#include "files/working_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace brolvax {

namespace {

struct HeldLock {
    Descriptor file;
    int depth = 0;
};

HeldLock& heldLock()
{
    static HeldLock held;
    return held;
}

LockWaitSignal& lockWaitSignal()
{
    static LockWaitSignal signal;
    return signal;
}

// Tells the wait's end when it goes out of scope, if it told its beginning.
class Waiting {
public:
    Waiting() = default;
    ~Waiting()
    {
        if (begun_ && lockWaitSignal())
            lockWaitSignal()(false);
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    void begin()
    {
        if (begun_)
            return;
        begun_ = true;
        if (lockWaitSignal())
            lockWaitSignal()(true);
    }

private:
    bool begun_ = false;
};

struct LockFile {
    Descriptor fd;
    bool notAFile = false;
};

// The lock file, made when it is missing. A folder that refuses a new file
// may still hold one to lock. A link, a folder, a named pipe or anything
// but a regular file under its name is never opened through, and refuses.
LockFile openLockFile(FolderLock::Making making)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int create = making == FolderLock::Making::Make ? O_CREAT : 0;
    LockFile lock {Descriptor(::open(kLockName.constData(), O_RDWR | create | kFlags, 0644))};
    if (!lock.fd.isOpen() && errno != ENOENT)
        lock.fd = Descriptor(::open(kLockName.constData(), O_RDONLY | kFlags));
    const int openError = errno;
    // What was opened is looked at by its descriptor, what could not be
    // opened by its name, as every name of the folder is.
    struct stat info { };
    if (lock.fd.isOpen()) {
        if (::fstat(lock.fd.get(), &info) == 0)
            lock.notAFile = !S_ISREG(info.st_mode);
    } else if (const Entry entry = entryOf(kLockName); entry.there) {
        lock.notAFile = !entry.isFile();
    }
    if (lock.notAFile)
        lock.fd.close();
    errno = openError;
    return lock;
}

}  // namespace

FolderLock::FolderLock(Wait wait, Making making)
{
    HeldLock& held = heldLock();
    if (held.depth > 0) {
        ++held.depth;
        counted_ = true;
        return;
    }
    reenterWorkingFolderIfGone();
    LockFile lock = openLockFile(making);
    if (lock.notAFile) {
        notAFile_ = true;
        return;
    }
    Descriptor& fd = lock.fd;
    if (!fd.isOpen() && errno == ENOENT && making == Making::OnlyWhereThere)
        return;  // no save under way; a lock taken inside this one makes the file
    if (fd.isOpen()) {
        const auto deadline = std::chrono::steady_clock::now() + kLockWait;
        Waiting waiting;
        while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR)) {
                break;  // a file system without locks: used as before
            }
            if (wait == Wait::No || std::chrono::steady_clock::now() >= deadline) {
                busy_ = true;
                return;
            }
            waiting.begin();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    held.file = std::move(fd);
    held.depth = 1;
    counted_ = true;
}

FolderLock::~FolderLock()
{
    release();
}

void FolderLock::release()
{
    if (!counted_)
        return;
    counted_ = false;
    HeldLock& held = heldLock();
    if (--held.depth == 0)
        held.file.close();  // closing the file ends the lock
}

LockWaitSignal setLockWaitSignal(LockWaitSignal signal)
{
    return std::exchange(lockWaitSignal(), std::move(signal));
}

QString busyFolderMessage()
{
    return QStringLiteral("En annan Brolvax sparar just nu i mappen %1. Försök igen om en stund.")
        .arg(workingFolder());
}

QString lockNotAFileMessage()
{
    return QStringLiteral("Det finns en .brolvax-lock i mappen %1 som inte är en vanlig fil. "
                          "Ta bort den för att kunna spara.")
        .arg(workingFolder());
}

}  // namespace brolvax
