#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace brolvax {

// The file in the working folder whose lock a save or a recovery holds, so
// that two programs working in the same folder never touch each other's
// journal. It stays in the folder; the lock on it is the system's and ends
// with its holder, so a save that was killed leaves no lock behind.
inline const QByteArray kLockName = QByteArrayLiteral(".brolvax-lock");

// How long a save or a read of a day waits for another program's save.
constexpr std::chrono::milliseconds kLockWait {2000};

// The exclusive lock of the working folder, held while the object lives (or
// until release). A process holds it once: a lock taken while the process
// already holds it only counts. Taking it first goes back into a working
// folder that was removed and made again (working_folder.h).
class FolderLock {
public:
    enum class Wait {
        No,  // at start: a save of another program goes on undisturbed
        Briefly,  // a save or a read of a day: up to kLockWait
    };
    // Every save makes the lock file before it writes anything, so where
    // there is none no save is under way: a read, or a start with nothing to
    // tidy, leaves a folder without one as it is.
    enum class Making { Make, OnlyWhereThere };
    explicit FolderLock(Wait wait, Making making = Making::Make);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another program holds the lock: nothing may be done in the folder.
    // False also where no lock file can be made (a folder that takes no new
    // file), since no journal can be written there either.
    bool busy() const { return busy_; }
    // The lock file is a link, a folder, a named pipe or anything but a
    // regular file: no lock can be taken, so nothing may be changed in the
    // folder until the player removes it (the program never does).
    bool notAFile() const { return notAFile_; }
    // Either of the above: nothing may be changed in the folder.
    bool refused() const { return busy_ || notAFile_; }
    void release();

private:
    bool busy_ = false;
    bool notAFile_ = false;
    bool counted_ = false;
};

// What the program shows while a save or a read waits for another
// program's lock: called with true when a wait begins and with false when
// it ends, however it ends (the lock taken, the wait given up). The windows
// show a busy cursor; the logic knows nothing of them. Returns the signal
// it replaces, as std::set_new_handler does.
using LockWaitSignal = std::function<void(bool waiting)>;
LockWaitSignal setLockWaitSignal(LockWaitSignal signal);

// "En annan Brolvax sparar just nu i mappen MAPP. Försök igen om en stund."
QString busyFolderMessage();

// "Det finns en .brolvax-lock i mappen MAPP som inte är en vanlig fil. Ta
// bort den för att kunna spara."
QString lockNotAFileMessage();

}  // namespace brolvax
