// Writing a file whole and atomically, reading it whole, and the reasons the
// user is told when either fails.

#include "file_fixture.h"
#include "files/file_io.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Runs the whole-file write and read against real files and compares both the outcome and the
// exact message for the user. Each test makes its own WorkingDirectory first, since the file names
// are relative and would otherwise land wherever the test was started. A failing case sets up its
// fault, calls the function once, and then checks the error and what is left on disk. File rights
// and the size limit belong to the whole process, so guard objects hold them only for the scope
// that needs them.
const QString kName = QStringLiteral("s05-14-2004.txt");
const QByteArray kEarlier = QByteArray("\"Stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n");

// While it lives, files of this process cannot grow beyond the given size,
// as on a full disk; the write fails instead of the process being killed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal is ignored before the limit is set, as its default action would end the
        // process at the first write beyond the limit.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the default action is never in force while
        // the low limit still is.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the old limit when it ended, while the first object still counted on
    // the low one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isActive() const { return ok_; }

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

}  // namespace

class TestFileIo : public QObject {
    Q_OBJECT

private slots:
    void writesTheBytesAndReplacesAnEarlierFile()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        // The earlier file is twice as long as the new one, so a write that left its tail behind
        // would show.
        QVERIFY(putFile(kName, kEarlier + kEarlier));
        QVERIFY(!writeWholeFile(kName, kEarlier));
        QCOMPARE(fileBytes(kName), kEarlier);
        QCOMPARE(dir.entries(), QStringList {kName});
    }

    // Each failure names the file and its reason, and leaves an earlier file of
    // that name as it was, with no temporary file behind.
    void writeFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder of that name")
            << "folder" << kName << "Kunde inte spara filen " + kName + ": det finns en mapp med det namnet";
        // The message repeats the name as it was passed, folder part included.
        QTest::newRow("a folder that does not exist")
            << "none"
            << "saknas/" + kName << "Kunde inte spara filen saknas/" + kName + ": mappen finns inte";
        QTest::newRow("a read-only folder") << "read-only" << kName
                                            << QString::fromUtf8("Kunde inte spara filen ") + kName
                + QString::fromUtf8(": ingen skrivrättighet i mappen");
        QTest::newRow("a full disk") << "full" << kName
                                     << QString::fromUtf8("Kunde inte spara filen ") + kName
                + QString::fromUtf8(": disken är full eller filen kunde inte skrivas klart");
    }
    void writeFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, name);
        QFETCH(QString, message);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        // Well above the 65536 bytes that the full-disk case allows, so the write must break off
        // partway, while the earlier file fits under that limit.
        const QByteArray bytes(290015, 'X');

        std::optional<FileError> error;
        if (fault == "folder") {
            QVERIFY(QDir().mkdir(name));
            // A file inside shows that the folder is neither replaced nor emptied.
            QVERIFY(putFile(name + "/inside.txt", kEarlier));
            error = writeWholeFile(name, bytes);
            QVERIFY(QFileInfo(name).isDir());
            QCOMPARE(fileBytes(name + "/inside.txt"), kEarlier);
        } else if (fault == "none") {
            error = writeWholeFile(name, bytes);
            // The missing folder must not be created as a side effect.
            QVERIFY(!QFileInfo::exists("saknas"));
        } else if (fault == "read-only") {
            // The earlier file has to be put in place before the folder loses its write right.
            QVERIFY(putFile(name, kEarlier));
            QVERIFY(::chmod(".", 0555) == 0);
            {
                // Root passes over permission bits, so the write would succeed without this guard.
                // Its block ends before the rights of the folder are given back.
                WithoutRootFileRights rights;
                if (!rights.isActive()) {
                    ::chmod(".", 0755);
                    // QSKIP returns from the test, so the folder is made writable before it and
                    // not by the line further down.
                    QSKIP("the file rights of root cannot be given up here");
                }
                error = writeWholeFile(name, bytes);
            }
            QVERIFY(::chmod(".", 0755) == 0);
        } else if (fault == "full") {
            QVERIFY(putFile(name, kEarlier));
            // The limit ends with this branch, so the checks below run without it.
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.isActive());
            error = writeWholeFile(name, bytes);
        }

        // Must come first: it leaves the test when there is no error, and the next lines read
        // through the optional.
        QVERIFY(error);
        QCOMPARE(error->fileName, name);
        QCOMPARE(error->message(), message);
        // Only these two cases began with an earlier file under the name; the list of entries also
        // shows a temporary file left behind.
        if (fault == "read-only" || fault == "full") {
            QCOMPARE(fileBytes(name), kEarlier);
            QCOMPARE(dir.entries(), QStringList {name});
        }
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file")
            << "missing" << QString::fromUtf8("Kunde inte läsa filen ") + kName + ": filen finns inte";
        QTest::newRow("a folder of that name") << "folder"
                                               << QString::fromUtf8("Kunde inte läsa filen ") + kName
                + QString::fromUtf8(": det är en mapp och ingen fil");
        QTest::newRow("no right to read") << "unreadable"
                                          << QString::fromUtf8("Kunde inte läsa filen ") + kName
                + QString::fromUtf8(": ingen läsrättighet till filen");
    }
    void readFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());

        FileRead read;
        if (fault == "missing") {
            read = readWholeFile(kName);
        } else if (fault == "folder") {
            QVERIFY(QDir().mkdir(kName));
            read = readWholeFile(kName);
        } else if (fault == "unreadable") {
            QVERIFY(putFile(kName, kEarlier));
            // The owner keeps only the right to write, so the read fails for lack of rights and
            // not because the file is missing.
            QVERIFY(QFile::setPermissions(kName, QFileDevice::WriteOwner));
            QVERIFY(::chmod(".", 0755) == 0);  // the folder itself stays open to every user
            // Taken after the file and its rights are set up, and held until the read is done.
            WithoutRootFileRights rights;
            if (!rights.isActive())
                QSKIP("the file rights of root cannot be given up here");
            read = readWholeFile(kName);
        }
        QVERIFY(read.error);
        QCOMPARE(read.error->message(), message);
        // A failed read must hand over no partial data.
        QVERIFY(read.data.isEmpty());
    }

    void readsTheWholeFile()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QByteArray bytes;
        // All 256 values, among them NUL, carriage return and line feed, so any text translation
        // or early stop would show.
        for (int b = 0; b < 256; ++b)
            bytes.append(static_cast<char>(b));
        QVERIFY(putFile(kName, bytes));
        const FileRead read = readWholeFile(kName);
        QVERIFY(!read.error);
        QCOMPARE(read.data, bytes);
    }
};

QTEST_GUILESS_MAIN(TestFileIo)
#include "test_file_io.moc"
