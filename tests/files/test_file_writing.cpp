// Writing a file of the program: staged beside its name and put in place
// whole, never through a link, in place where the folder refuses new files,
// and the reasons the user is told when it fails.

#include "file_fixture.h"
#include "files/file_writing.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kName = QStringLiteral("s05-14-2004.txt");
const QByteArray kEarlier = QByteArray("\"Stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n");
const QByteArray kLarge(290015, 'X');

// While it lives, files of this process cannot grow beyond the given size
// (ulimit -f). The program ignores SIGXFSZ, so the write fails instead of
// the process being killed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isActive() const { return ok_; }

private:
    rlimit old_ {};
    bool ok_ = false;
};

// While it lives, the working folder is a file system of its own, mounted
// read-only once the setUp has put its files there (a tmpfs in a mount
// namespace of this process, which needs root; the test skips without).
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(const std::function<bool()>& setUp)
        : path_(QFile::encodeName(QDir::currentPath()))
    {
        mounted_ = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount("tmpfs", path_.constData(), "tmpfs", 0, "size=1m") == 0;
        if (!mounted_)
            return;
        QDir::setCurrent(QFile::decodeName(path_));
        readOnly_
            = setUp() && ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyDisk()
    {
        if (!mounted_)
            return;
        QDir::setCurrent(QDir::rootPath());
        ::umount2(path_.constData(), MNT_DETACH);
        QDir::setCurrent(QFile::decodeName(path_));
    }
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;
    bool isMounted() const { return mounted_; }
    bool isReadOnly() const { return readOnly_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

ino_t inodeOf(const QString& name)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(name).constData(), &info) == 0 ? info.st_ino : 0;
}

QString saveFailure(const QString& reason)
{
    return "Kunde inte spara filen " + kName + " i mappen " + QDir::currentPath() + ": " + reason + ".";
}

}  // namespace

class TestFileWriting : public QObject {
    Q_OBJECT

private slots:
    // As the program does at start: a file-size limit fails the write.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    void writesTheBytesAndReplacesAnEarlierFile()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QVERIFY(putFile(kName, kEarlier + kEarlier));
        QVERIFY(QFile::setPermissions(kName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(writeWholeFile(kName, kEarlier).ok());
        QCOMPARE(fileBytes(kName), kEarlier);
        QCOMPARE(dir.entries(), QStringList {kName});
        // The new file keeps the rights of the one it replaced.
        QCOMPARE(QFile::permissions(kName),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser);
    }

    // Until commit the earlier file is as it was and the new bytes wait in a
    // hidden file beside it; a staged file never committed leaves nothing.
    void stagedChangesNothingUntilCommitted()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QVERIFY(putFile(kName, kEarlier));
        {
            StagedFile staged(kName, kLarge);
            QVERIFY(staged.staged().ok());
            QCOMPARE(staged.way(), WriteWay::Replace);
            QCOMPARE(fileBytes(kName), kEarlier);
            const QStringList entries = dir.entries();
            QCOMPARE(entries.size(), 2);
            QVERIFY(entries.first().startsWith(".brolvax-tmp." + kName + "."));
            QCOMPARE(fileBytes(entries.first()), kLarge);
        }
        QCOMPARE(dir.entries(), QStringList {kName});
        QCOMPARE(fileBytes(kName), kEarlier);

        StagedFile staged(kName, kLarge);
        QVERIFY(staged.commit().ok());
        QCOMPARE(fileBytes(kName), kLarge);
        QCOMPARE(dir.entries(), QStringList {kName});
    }

    // A link planted in the place of a file the program writes: the link itself
    // is replaced by the file, and what it points at, inside the folder or out
    // of it, existing or not, stays untouched.
    void aLinkInThePlaceIsReplacedNotFollowed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("to a file outside the folder") << "outside" << true;
        QTest::newRow("to a file in the folder") << "other.txt" << true;
        QTest::newRow("to nothing outside the folder") << "outside" << false;
    }
    void aLinkInThePlaceIsReplacedNotFollowed()
    {
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        const QString targetPath = target == "outside" ? outside.filePath("bashrc") : target;
        if (targetExists)
            QVERIFY(putFile(targetPath, kEarlier));
        QVERIFY(QFile::link(targetPath, kName));

        QVERIFY(writeWholeFile(kName, kLarge).ok());

        QVERIFY(!QFileInfo(kName).isSymLink());
        QCOMPARE(fileBytes(kName), kLarge);
        QCOMPARE(QFileInfo::exists(targetPath), targetExists);
        if (targetExists)
            QCOMPARE(fileBytes(targetPath), kEarlier);
    }

    // Each failure names the file, its folder and the reason, and leaves an
    // earlier file of that name as it was, with no temporary file behind.
    void writeFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder of that name") << "folder"
                                               << "det finns en mapp med det namnet";
        QTest::newRow("a folder that does not exist") << "none"
                                                      << "mappen finns inte";
        QTest::newRow("a read-only folder, no earlier file") << "read-only folder"
                                                             << "ingen skrivrättighet i mappen";
        QTest::newRow("a read-only earlier file") << "read-only file"
                                                  << "filen är skrivskyddad";
        QTest::newRow("a read-only disk, no earlier file") << "read-only disk"
                                                           << "mappen är skrivskyddad";
        QTest::newRow("a read-only disk, an earlier file") << "read-only disk, earlier file"
                                                           << "mappen är skrivskyddad";
        QTest::newRow("a file-size limit") << "size limit"
                                           << "filen blir större än den gräns för filstorlek som gäller här";
    }
    void writeFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());

        QString name = kName;
        std::optional<FileError> error;
        if (fault == "folder") {
            QVERIFY(QDir().mkdir(name));
            QVERIFY(putFile(name + "/inside.txt", kEarlier));
            error = writeWholeFile(name, kLarge).error;
            QVERIFY(QFileInfo(name).isDir());
            QCOMPARE(fileBytes(name + "/inside.txt"), kEarlier);
        } else if (fault == "none") {
            name = "saknas/" + kName;
            error = writeWholeFile(name, kLarge).error;
            QVERIFY(!QFileInfo::exists("saknas"));
        } else if (fault == "read-only folder" || fault == "read-only file") {
            if (fault == "read-only file")
                QVERIFY(putFile(name, kEarlier) && QFile::setPermissions(name, QFileDevice::ReadOwner));
            {
                OrdinaryUserInFolder user(fault == "read-only folder" ? 0555 : 0777);
                if (!user.isActive())
                    QSKIP("the file rights of root cannot be given up here");
                error = writeWholeFile(name, kLarge).error;
            }
        } else if (fault.startsWith("read-only disk")) {
            ReadOnlyDisk disk([&] { return !fault.endsWith("earlier file") || putFile(name, kEarlier); });
            if (!disk.isMounted())
                QSKIP("a file system of the test's own needs root");
            QVERIFY(disk.isReadOnly());
            error = writeWholeFile(name, kLarge).error;
            QVERIFY(error);
            QCOMPARE(error->reason, reason);
            if (fault.endsWith("earlier file"))
                QCOMPARE(fileBytes(name), kEarlier);
        } else if (fault == "size limit") {
            QVERIFY(putFile(name, kEarlier));
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.isActive());
            error = writeWholeFile(name, kLarge).error;
        }

        QVERIFY(error);
        QCOMPARE(error->fileName, name);
        QCOMPARE(error->reason, reason);
        if (fault != "none")
            QCOMPARE(error->message(), saveFailure(reason));
        if (fault == "read-only file" || fault == "size limit") {
            QCOMPARE(fileBytes(name), kEarlier);
            QCOMPARE(dir.entries(), QStringList {name});
        }
    }

    void writeWayWhenTheFolderRefuses_data()
    {
        QTest::addColumn<int>("createError");
        QTest::addColumn<bool>("earlierWritable");
        QTest::addColumn<WriteWay>("way");
        QTest::newRow("no right to add a file, earlier file writable") << EACCES << true << WriteWay::InPlace;
        QTest::newRow("not permitted, earlier file writable") << EPERM << true << WriteWay::InPlace;
        QTest::newRow("no right to add a file, no writable earlier file")
            << EACCES << false << WriteWay::Refused;
        QTest::newRow("read-only disk") << EROFS << true << WriteWay::Refused;
        QTest::newRow("full disk") << ENOSPC << true << WriteWay::Refused;
        QTest::newRow("no such folder") << ENOENT << true << WriteWay::Refused;
    }
    void writeWayWhenTheFolderRefuses()
    {
        QFETCH(int, createError);
        QFETCH(bool, earlierWritable);
        QFETCH(WriteWay, way);
        QCOMPARE(writeWayWhenFolderRefuses(createError, earlierWritable), way);
    }

    // A folder where this user may not add files (root may: the case runs with
    // the file rights of an ordinary user). An earlier file that may be written
    // is rewritten in place, the same file, shorter or longer; a link or no
    // file in its place cannot be, and a size limit leaves the earlier file as
    // it was.
    void writesInPlaceWhereTheFolderRefusesNewFiles_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");  // empty: written in place
        QTest::newRow("longer bytes") << "file" << kLarge << QString();
        QTest::newRow("shorter bytes") << "file" << kEarlier.left(13) << QString();
        QTest::newRow("a link in the place") << "link" << kLarge << "ingen skrivrättighet i mappen";
        QTest::newRow("nothing in the place") << "nothing" << kLarge << "ingen skrivrättighet i mappen";
        QTest::newRow("a file with a second name outside the folder")
            << "hard link" << kLarge << "ingen skrivrättighet i mappen";
        QTest::newRow("beyond a file-size limit")
            << "file, size limit" << kLarge << "filen blir större än den gräns för filstorlek som gäller här";
    }
    void writesInPlaceWhereTheFolderRefusesNewFiles()
    {
        QFETCH(QString, earlier);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        if (earlier.startsWith("file")) {
            QVERIFY(putFile(kName, kEarlier));
            QVERIFY(::chmod(QFile::encodeName(kName).constData(), 0666) == 0);
        } else if (earlier == "hard link") {
            QVERIFY(putFile(outside.filePath("target"), kEarlier));
            QVERIFY(::chmod(QFile::encodeName(outside.filePath("target")).constData(), 0666) == 0);
            QCOMPARE(::link(QFile::encodeName(outside.filePath("target")).constData(),
                         QFile::encodeName(kName).constData()),
                0);
        } else if (earlier == "link") {
            QVERIFY(putFile(outside.filePath("target"), kEarlier));
            QVERIFY(::chmod(QFile::encodeName(outside.filePath("target")).constData(), 0666) == 0);
            QVERIFY(QFile::link(outside.filePath("target"), kName));
        }
        const ino_t inode = inodeOf(kName);

        std::optional<FileError> error;
        WriteWay way = WriteWay::Replace;
        {
            OrdinaryUserInFolder user(0555);
            if (!user.isActive())
                QSKIP("the file rights of root cannot be given up here");
            std::optional<FileSizeLimit> limit;
            if (earlier.endsWith("size limit"))
                limit.emplace(64 * 1024);
            StagedFile staged(kName, bytes);
            way = staged.way();
            error = staged.commit().error;
        }

        if (reason.isEmpty()) {
            QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
            QCOMPARE(way, WriteWay::InPlace);
            QCOMPARE(fileBytes(kName), bytes);
            QCOMPARE(inodeOf(kName), inode);
        } else {
            QVERIFY(error);
            QCOMPARE(error->message(), saveFailure(reason));
            if (earlier != "nothing")
                QCOMPARE(fileBytes(kName), kEarlier);
            if (earlier == "link")
                QVERIFY(QFileInfo(kName).isSymLink());
            if (earlier.endsWith("link"))
                QCOMPARE(fileBytes(outside.filePath("target")), kEarlier);
        }
        QCOMPARE(dir.entries(), earlier == "nothing" ? QStringList() : QStringList {kName});
    }

    // The name a kept copy goes to: given only where nothing has it yet.
    void aNewNameNeverReplacesOne()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        const QString copy = "s05-14-2004 (1).txt";
        QVERIFY(putFile(".first", kEarlier));
        QCOMPARE(renameAsNew(".first", QFile::encodeName(copy)), 0);
        QCOMPARE(fileBytes(copy), kEarlier);

        QVERIFY(putFile(".second", kLarge));
        const int error = renameAsNew(".second", QFile::encodeName(copy));
        QCOMPARE(error, EEXIST);
        QCOMPARE(writeFailureReason(error), QString("det finns redan en fil med det namnet"));
        QCOMPARE(fileBytes(copy), kEarlier);
        QCOMPARE(dir.entries(), (QStringList {".second", copy}));
    }

    // A file system mounted read-only refuses the folder as a whole, the
    // earlier file's own rights notwithstanding: the reason says so.
    void aReadOnlyFileSystem()
    {
        WorkingDirectory dir;
        QVERIFY(putFile(kName, kEarlier));
        setFileCallFailureForTesting(
            [](FileCall call) { return call == FileCall::CreateTemporary ? EROFS : 0; });
        const std::optional<FileError> error = writeWholeFile(kName, kLarge).error;
        setFileCallFailureForTesting({});
        QVERIFY(error);
        QCOMPARE(error->reason, QString("mappen är skrivskyddad"));
        QCOMPARE(fileBytes(kName), kEarlier);
    }

    // Every file is staged under the one hidden form beside its name, with
    // the program's own mark, which is how the leftovers of a save ended
    // half-way are known from files of the user's.
    void theTemporaryForm()
    {
        const QRegularExpression form("^\\.brolvax-tmp\\.s05-14-2004 \\(1\\)\\.txt\\.[a-z0-9]{8}$");
        const QByteArray temporary = temporaryPathFor("s05-14-2004 (1).txt");
        QVERIFY2(form.match(QString::fromLatin1(temporary)).hasMatch(), temporary.constData());
        QVERIFY(
            temporaryPathFor("saknas/g05-14-2004.txt").startsWith("saknas/.brolvax-tmp.g05-14-2004.txt."));
        QVERIFY(temporaryPathFor("s05-14-2004 (1).txt") != temporary);
    }
};

QTEST_GUILESS_MAIN(TestFileWriting)
#include "test_file_writing.moc"
