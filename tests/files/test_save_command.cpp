// The save command "Spara raderna till disk": three files, three messages.

#include "file_fixture.h"
#include "files/base_row_file.h"
#include "files/information_file.h"
#include "files/row_file.h"
#include "files/save_command.h"
#include "files/save_journal.h"
#include "files/working_folder.h"
#include "working_directory_test.h"

#include <QTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const CountLimits kLimits {5, 2, 3, 7, 4, 5};

QString baseRowMessage(const QString& stamp)
{
    return "Har sparat grundraden i filen g" + stamp + ".txt klart";
}
QString rowMessage(const QString& stamp)
{
    return "Har sparat alla dina utvalda rader i filen s" + stamp + ".txt klart";
}
QString informationMessage(const QString& stamp)
{
    return "Har sparat din information om hur du valt dina rader i filen i" + stamp + ".txt klart";
}

// The first n rows of rader, as the main window hands them to the save.
std::span<const QString> rowsOf(const std::vector<QString>& rader, int n)
{
    return std::span(rader).first(std::size_t(n));
}

// While it lives, the working folder is a small file system of its own that
// fills up like a full disk (a tmpfs, mounted in a mount namespace of this
// process, which needs root; the test skips without).
class SmallDisk {
public:
    explicit SmallDisk(qsizetype bytes)
        : path_(QDir::currentPath())
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        mounted_ = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0;
        if (mounted_)
            QDir::setCurrent(path_);
    }
    ~SmallDisk()
    {
        if (!mounted_)
            return;
        QDir::setCurrent(QDir::rootPath());
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        QDir::setCurrent(path_);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool isActive() const { return mounted_; }

private:
    QString path_;
    bool mounted_ = false;
};

QList<QByteArray> bytesOf(const QStringList& names)
{
    QList<QByteArray> bytes;
    for (const QString& name : names)
        bytes.append(fileBytes(name));
    return bytes;
}

// The fourth message of a save that kept the day's earlier files.
QString keptMessage(const QString& dateText)
{
    return "Dagens tidigare filer finns kvar som g" + dateText + ".txt, s" + dateText + ".txt och i"
        + dateText + ".txt. Skriv " + dateText + " som datum i rättningsfönstret (Rätta) för att rätta dem.";
}

// What a failed save says after its reason.
QString nothingWritten(const QString& earlierFiles)
{
    return earlierFiles.isEmpty()
        ? " Ingen av de tre filerna har skrivits."
        : " Ingen av de tre filerna har skrivits, och dagens tidigare " + earlierFiles + ".";
}

// The messages the user is shown, in order, each closed at once, and what
// each reports.
struct MessageRecorder {
    QStringList texts;
    QList<SaveReport> reports;
    MessageSink sink()
    {
        return [this](const QString& text, SaveReport report) {
            texts.append(text);
            reports.append(report);
        };
    }
};

}  // namespace

class TestSaveCommand : public WorkingDirectoryTest {
    Q_OBJECT

private slots:
    // As the program does at start: a file-size limit fails the write.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    void writesTheThreeFilesAndShowsTheirMessages_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("a run stopped before its first row") << 0;
        QTest::newRow("28 rows") << 28;
    }
    void writesTheThreeFilesAndShowsTheirMessages()
    {
        QFETCH(int, n);
        std::vector<QString> rader = madeUpRader(kRaderCapacity);  // rows beyond n are of earlier runs
        const std::vector<QString> unchanged = rader;
        MessageRecorder messages;

        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(rader, n), kLimits}, may14_, messages.sink()));

        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(grundrad_));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(std::span(rader).first(n)));
        QCOMPARE(fileBytes("s05-14-2004.txt").size(), 15 + 29 * n);
        QCOMPARE(fileBytes("i05-14-2004.txt"),
            informationFileBytes("05-14-2004", grundrad_, std::span(rader).first(n), kLimits));
        QCOMPARE(fileBytes("i05-14-2004.txt").count("\r\n"), 9 + 3 * n);
        QCOMPARE(messages.texts,
            (QStringList {
                baseRowMessage("05-14-2004"), rowMessage("05-14-2004"), informationMessage("05-14-2004")}));
        QCOMPARE(messages.reports, QList<SaveReport>(3, SaveReport::Saved));
        QVERIFY(rader == unchanged);
    }

    // Seven stamps, each from a clock that has moved on a day since the last:
    // the three file names, the first line of the information file, then the
    // three messages, which come once all three files are in place.
    void everyStampIsTakenAtItsOwnMoment()
    {
        QDate day(2004, 5, 14);
        const Clock midnightEveryTime = [&day] {
            const QDate now = day;
            day = day.addDays(1);
            return now;
        };
        const std::vector<QString> rader = madeUpRader(3);
        MessageRecorder messages;

        QVERIFY(
            saveRows(SaveInput {grundrad_, rowsOf(rader, 3), kLimits}, midnightEveryTime, messages.sink()));

        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-16-2004.txt", "s05-15-2004.txt"}));
        QVERIFY(fileBytes("i05-16-2004.txt").startsWith("\"05-17-2004\"\r\n"));
        QCOMPARE(messages.texts,
            (QStringList {
                baseRowMessage("05-18-2004"), rowMessage("05-19-2004"), informationMessage("05-20-2004")}));
        QCOMPARE(day, QDate(2004, 5, 21));
    }

    // Three saves of other rows on one day: today's files hold the last, and the
    // two before are kept whole under (1) and (2); a save that keeps them shows
    // a fourth message naming the kept files and their date text.
    void savesOfOtherRowsTheSameDayKeepTheEarlierOnes()
    {
        const Signs grundrader[] = {grundrad_, signsOf("2222222222222"), signsOf("XXXXXXXXXXXXX")};
        const std::vector<QString> rader[] = {madeUpRader(40), madeUpRader(28), madeUpRader(kRaderCapacity)};
        const int counts[] = {40, 28, 10000};
        QList<QByteArray> saved[3];
        MessageRecorder messages;
        for (int save = 0; save < 3; ++save) {
            QVERIFY(saveRows(SaveInput {grundrader[save], rowsOf(rader[save], counts[save]), kLimits}, may14_,
                messages.sink()));
            saved[save]
                = {fileBytes("g05-14-2004.txt"), fileBytes("s05-14-2004.txt"), fileBytes("i05-14-2004.txt")};
        }

        QCOMPARE(dir_->entries(),
            (QStringList {"g05-14-2004 (1).txt", "g05-14-2004 (2).txt", "g05-14-2004.txt",
                "i05-14-2004 (1).txt", "i05-14-2004 (2).txt", "i05-14-2004.txt", "s05-14-2004 (1).txt",
                "s05-14-2004 (2).txt", "s05-14-2004.txt"}));
        QCOMPARE(saved[2][1], rowFileBytes(std::span(rader[2]).first(10000)));
        for (int save = 0; save < 2; ++save) {
            const QString numbered = QStringLiteral(" (%1).txt").arg(save + 1);
            QCOMPARE(fileBytes("g05-14-2004" + numbered), saved[save][0]);
            QCOMPARE(fileBytes("s05-14-2004" + numbered), saved[save][1]);
            QCOMPARE(fileBytes("i05-14-2004" + numbered), saved[save][2]);
        }
        QCOMPARE(fileBytes("s05-14-2004 (2).txt"), rowFileBytes(rader[1]));
        const QStringList oneSave {
            baseRowMessage("05-14-2004"), rowMessage("05-14-2004"), informationMessage("05-14-2004")};
        QCOMPARE(messages.texts,
            oneSave + oneSave + QStringList {keptMessage("05-14-2004 (1)")} + oneSave
                + QStringList {keptMessage("05-14-2004 (2)")});
        QCOMPARE(messages.reports, QList<SaveReport>(11, SaveReport::Saved));
    }

    void aSecondSaveOfTheSameRowsKeepsNoCopy()
    {
        const std::vector<QString> rader = madeUpRader(28);
        MessageRecorder messages;
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(rader, 28), kLimits}, may14_, messages.sink()));
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(rader, 28), kLimits}, may14_, messages.sink()));
        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(rader));
        const QStringList oneSave {
            baseRowMessage("05-14-2004"), rowMessage("05-14-2004"), informationMessage("05-14-2004")};
        QCOMPARE(messages.texts, oneSave + oneSave);
    }

    // Nothing is replaced and no message of success is shown until all three
    // files could be written; the message says so and names the day's earlier
    // files, which stand as they were.
    void aFileThatCannotBeWrittenEndsTheSave_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("savedBefore");  // an earlier save of other rows that day
        QTest::addColumn<QString>("earlierFiles");
        QTest::newRow("base-row file") << "g05-14-2004.txt" << false << "";
        QTest::newRow("row file") << "s05-14-2004.txt" << false << "";
        QTest::newRow("information file") << "i05-14-2004.txt" << false << "";
        QTest::newRow("base-row file, saved before")
            << "g05-14-2004.txt" << true << "filer s05-14-2004.txt och i05-14-2004.txt är oförändrade";
        QTest::newRow("row file, saved before")
            << "s05-14-2004.txt" << true << "filer g05-14-2004.txt och i05-14-2004.txt är oförändrade";
        QTest::newRow("information file, saved before")
            << "i05-14-2004.txt" << true << "filer g05-14-2004.txt och s05-14-2004.txt är oförändrade";
    }
    void aFileThatCannotBeWrittenEndsTheSave()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, savedBefore);
        QFETCH(QString, earlierFiles);
        MessageRecorder recorder;
        if (savedBefore) {
            const std::vector<QString> earlier = madeUpRader(9);
            QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(earlier, 9), kLimits}, may14_, recorder.sink()));
            QVERIFY(QFile::remove(blocked));
            recorder = MessageRecorder();
        }
        const QStringList before = dir_->entries();
        const QList<QByteArray> bytesBefore = bytesOf(before);
        QVERIFY(QDir().mkdir(blocked));
        const std::vector<QString> rader = madeUpRader(5);

        QVERIFY(!saveRows(SaveInput {grundrad_, rowsOf(rader, 5), kLimits}, may14_, recorder.sink()));

        QCOMPARE(recorder.texts,
            QStringList {"Kunde inte spara filen " + blocked + " i mappen " + QDir::currentPath()
                + ": det finns en mapp med det namnet." + nothingWritten(earlierFiles)});
        QCOMPARE(recorder.reports, QList<SaveReport> {SaveReport::Failed});
        QVERIFY(QFileInfo(blocked).isDir());
        QVERIFY(QDir().rmdir(blocked));
        QCOMPARE(dir_->entries(), before);
        QCOMPARE(bytesOf(before), bytesBefore);
    }

    // A step of the commit that fails once the journal is written (the name
    // of a kept copy taken meanwhile; a new file gone from the folder before
    // its rename) undoes the steps before it: the day's earlier files and
    // the earlier "(1)" stand as they were, and nothing hidden is left.
    void aFailedStepUndoesTheSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the name of a kept copy taken") << "taken"
                                                       << "g05-14-2004 (2).txt"
                                                       << "det finns redan en fil med det namnet";
        QTest::newRow("a new file lost") << "lost"
                                         << "i05-14-2004.txt"
                                         << "den nya filen försvann ur mappen innan den kom på plats";
    }
    void aFailedStepUndoesTheSave()
    {
        QFETCH(QString, fault);
        QFETCH(QString, failed);
        QFETCH(QString, reason);
        const std::vector<QString> first = madeUpRader(9);
        const std::vector<QString> second = madeUpRader(12);
        const std::vector<QString> third = madeUpRader(5);
        MessageRecorder recorder;
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(first, 9), kLimits}, may14_, recorder.sink()));
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(second, 12), kLimits}, may14_, recorder.sink()));
        const QStringList before = dir_->entries();
        const QList<QByteArray> bytesBefore = bytesOf(before);
        recorder = MessageRecorder();

        // Once the journal is there, before the first step.
        bool done = false;
        setFileStepHookForTesting([&] {
            if (done || !QFileInfo::exists(QString::fromLatin1(kJournalName)))
                return;
            done = true;
            if (fault == "taken") {
                putFile("g05-14-2004 (2).txt", "the user's own");
                return;
            }
            // The new information file, not the second name of the earlier one.
            for (const QString& name : dir_->entries()) {
                struct stat info { };
                if (name.startsWith(".brolvax-tmp.i05-14-2004.txt.")
                    && ::stat(QFile::encodeName(name).constData(), &info) == 0 && info.st_nlink == 1)
                    QFile::remove(name);
            }
        });
        const bool saved
            = saveRows(SaveInput {grundrad_, rowsOf(third, 5), kLimits}, may14_, recorder.sink());
        setFileStepHookForTesting({});

        QVERIFY(done);
        QVERIFY(!saved);
        QCOMPARE(recorder.texts,
            QStringList {"Kunde inte spara filen " + failed + " i mappen " + QDir::currentPath() + ": "
                + reason + "."
                + nothingWritten(
                    "filer g05-14-2004.txt, s05-14-2004.txt och i05-14-2004.txt är oförändrade")});
        QStringList after = before;
        if (fault == "taken")
            after = (after + QStringList {"g05-14-2004 (2).txt"});
        after.sort();
        QCOMPARE(dir_->entries(), after);
        if (fault == "taken")
            QVERIFY(QFile::remove("g05-14-2004 (2).txt"));
        QCOMPARE(bytesOf(before), bytesBefore);
    }

    // No room left on the disk for the copies that keep the earlier save (a
    // small file system of its own): nothing written, the earlier three
    // unchanged, no copy and no temporary left.
    void aFullDiskAtTheCopies()
    {
        const std::vector<QString> earlier = madeUpRader(10000);
        const std::vector<QString> rader = madeUpRader(5);
        SmallDisk disk(3 * 1024 * 1024);  // the earlier save and the copy of its row file fit, not more
        if (!disk.isActive())
            QSKIP("no file system of its own can be mounted here");
        MessageRecorder recorder;
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(earlier, 10000), kLimits}, may14_, recorder.sink()));
        const QStringList before = dir_->entries();
        const QList<QByteArray> bytesBefore = bytesOf(before);
        recorder = MessageRecorder();

        QVERIFY(!saveRows(SaveInput {grundrad_, rowsOf(rader, 5), kLimits}, may14_, recorder.sink()));

        QCOMPARE(recorder.texts,
            QStringList {"Kunde inte spara filen i05-14-2004.txt i mappen " + QDir::currentPath()
                + ": den tidigare filen med det namnet kunde inte sparas undan, och den ersätts inte (disken "
                  "är "
                  "full)."
                + nothingWritten(
                    "filer g05-14-2004.txt, s05-14-2004.txt och i05-14-2004.txt är oförändrade")});
        QCOMPARE(dir_->entries(), before);
        QCOMPARE(bytesOf(before), bytesBefore);
    }

    // The working folder removed while the program works in it: the message
    // names it by the path it had.
    void aRemovedFolderIsNamedByItsPath()
    {
        QVERIFY(QDir().mkdir("arbete"));
        QVERIFY(enterWorkingFolder("arbete").ok());
        const QString folder = workingFolder();
        QVERIFY(QDir(dir_->path()).rmdir("arbete"));
        const std::vector<QString> rader = madeUpRader(5);
        MessageRecorder recorder;

        QVERIFY(!saveRows(SaveInput {grundrad_, rowsOf(rader, 5), kLimits}, may14_, recorder.sink()));

        QCOMPARE(recorder.texts,
            QStringList {"Kunde inte spara filen g05-14-2004.txt i mappen " + folder + ": mappen finns inte."
                + nothingWritten("")});
        QVERIFY(folder.endsWith("/arbete"));
    }

    // A save of other rows under a file-size limit that the information file
    // exceeds: the earlier save of the day is as it was, and no copy of it and
    // no temporary file is left.
    void aFailureLeavesTheEarlierSaveAsItWas()
    {
        const std::vector<QString> earlier = madeUpRader(5);
        const std::vector<QString> rader = madeUpRader(200);
        MessageRecorder recorder;
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(earlier, 5), kLimits}, may14_, recorder.sink()));
        const QList<QByteArray> before {
            fileBytes("g05-14-2004.txt"), fileBytes("s05-14-2004.txt"), fileBytes("i05-14-2004.txt")};
        recorder.texts.clear();

        rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit limit = old;
        limit.rlim_cur = 16 * 1024;  // the row file fits, the information file does not
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const bool saved = saveRows(
            SaveInput {signsOf("2222222222222"), rowsOf(rader, 200), kLimits}, may14_, recorder.sink());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);

        QVERIFY(!saved);
        QCOMPARE(recorder.texts,
            QStringList {"Kunde inte spara filen i05-14-2004.txt i mappen " + QDir::currentPath()
                + ": filen blir större än den gräns för filstorlek som gäller här."
                + nothingWritten(
                    "filer g05-14-2004.txt, s05-14-2004.txt och i05-14-2004.txt är oförändrade")});
        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE((QList<QByteArray> {fileBytes("g05-14-2004.txt"), fileBytes("s05-14-2004.txt"),
                     fileBytes("i05-14-2004.txt")}),
            before);
    }

    // A folder where this user may add no files, with the day's three files
    // writable: the same rows are saved again in place; other rows would need
    // the earlier ones kept, which cannot be done there, so nothing changes.
    void writesInPlaceWhereTheFolderRefusesNewFiles()
    {
        const std::vector<QString> rader = madeUpRader(28);
        const std::vector<QString> other = madeUpRader(30);
        MessageRecorder recorder;
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(rader, 28), kLimits}, may14_, recorder.sink()));
        const QStringList files {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"};
        for (const QString& name : files)
            QVERIFY(::chmod(QFile::encodeName(name).constData(), 0666) == 0);
        QVERIFY(putFile("g05-14-2004.txt", "an older base row"));
        recorder.texts.clear();

        bool sameSaved = false;
        bool otherSaved = true;
        {
            OrdinaryUserInFolder user(0555);
            if (!user.isActive())
                QSKIP("the file rights of root cannot be given up here");
            sameSaved = saveRows(SaveInput {grundrad_, rowsOf(rader, 28), kLimits}, may14_, recorder.sink());
            otherSaved = saveRows(SaveInput {grundrad_, rowsOf(other, 30), kLimits}, may14_, recorder.sink());
        }

        QVERIFY(sameSaved);
        QVERIFY(!otherSaved);
        QCOMPARE(recorder.texts,
            (QStringList {baseRowMessage("05-14-2004"), rowMessage("05-14-2004"),
                informationMessage("05-14-2004"),
                "Kunde inte spara filen g05-14-2004.txt i mappen " + QDir::currentPath()
                    + ": den tidigare filen med det namnet kunde inte sparas undan, och den ersätts inte "
                      "(ingen skrivrättighet i mappen)."
                    + nothingWritten(
                        "filer g05-14-2004.txt, s05-14-2004.txt och i05-14-2004.txt är oförändrade")}));
        QCOMPARE(dir_->entries(), files);
        QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(grundrad_));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(rader));
    }

private:
    const Signs grundrad_ = signsOf("1X2111X2112X1");
    const Clock may14_ = [] { return QDate(2004, 5, 14); };
};

QTEST_GUILESS_MAIN(TestSaveCommand)
#include "test_save_command.moc"
