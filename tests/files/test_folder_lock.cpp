// The folder's lock as a second program meets it: a wait that is told as
// it begins and as it ends, however it ends, and a file write that never
// goes on beside another program's save or without a lock it can take.

#include "file_fixture.h"
#include "files/file_writing.h"
#include "files/folder_lock.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kName = QStringLiteral("r05-14-2004.txt");

// A second program that holds the folder's lock for the given time, or
// until it is ended.
class LockHolder {
public:
    explicit LockHolder(std::chrono::milliseconds holding)
    {
        int locked[2];
        if (::pipe(locked) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            const int fd = ::open(kLockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            const char byte = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'l' : 'n';
            if (::write(locked[1], &byte, 1) != 1)
                ::_exit(1);
            ::usleep(useconds_t(holding.count() * 1000));
            ::_exit(0);
        }
        ::close(locked[1]);
        char byte = 0;
        held_ = ::read(locked[0], &byte, 1) == 1 && byte == 'l';
        ::close(locked[0]);
    }
    ~LockHolder()
    {
        if (child_ <= 0)
            return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool isHeld() const { return held_; }

private:
    pid_t child_ = -1;
    bool held_ = false;
};

}  // namespace

class TestFolderLock : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setLockWaitSignal({}); }

    // The result file written while another program may hold the lock: the
    // wait is told as it begins and as it ends, however it ends; a save
    // that keeps the lock beyond it refuses the write with the words of a
    // busy folder, and nothing is written.
    void aWaitIsToldAsItBeginsAndEnds_data()
    {
        QTest::addColumn<int>("holding");  // ms the other program holds the lock; -1 for no other
        QTest::addColumn<bool>("written");
        QTest::addColumn<QList<bool>>("told");
        QTest::newRow("no other program") << -1 << true << QList<bool> {};
        QTest::newRow("let go during the wait") << 300 << true << QList<bool> {true, false};
        QTest::newRow("held beyond the wait") << 60000 << false << QList<bool> {true, false};
    }
    void aWaitIsToldAsItBeginsAndEnds()
    {
        QFETCH(int, holding);
        QFETCH(bool, written);
        QFETCH(QList<bool>, told);
        WorkingDirectory dir;
        std::optional<LockHolder> other;
        if (holding >= 0) {
            other.emplace(std::chrono::milliseconds(holding));
            QVERIFY(other->isHeld());
        }
        QList<bool> heard;
        setLockWaitSignal([&heard](bool waiting) { heard.append(waiting); });
        const std::optional<FileError> error = writeWholeFile(kName, "rows").error;
        QCOMPARE(heard, told);
        QCOMPARE(!error, written);
        if (error)
            QCOMPARE(error->message(), busyFolderMessage());
        QCOMPARE(dir.entries(), written ? QStringList {kName} : QStringList());
    }

    // A lock that is no file refuses the write at once, and is left.
    void aLockThatIsNoFileRefusesTheWrite()
    {
        WorkingDirectory dir;
        QVERIFY(QDir().mkdir(QString::fromLatin1(kLockName)));
        const std::optional<FileError> error = writeWholeFile(kName, "rows").error;
        QVERIFY(error);
        QCOMPARE(error->message(), lockNotAFileMessage());
        QVERIFY(QFileInfo(QString::fromLatin1(kLockName)).isDir());
        QCOMPARE(dir.entries(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "test_folder_lock.moc"
