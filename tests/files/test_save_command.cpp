// The save command "Spara raderna till disk": three files, three messages.

#include "file_fixture.h"
#include "files/base_row_file.h"
#include "files/information_file.h"
#include "files/row_file.h"
#include "files/save_command.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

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

class TestSaveCommand : public QObject {
    Q_OBJECT

private slots:
    // As the program does at start: a file-size limit fails the write.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    void init()
    {
        dir_ = std::make_unique<WorkingDirectory>();
        QVERIFY(dir_->isValid());
    }

    void cleanup() { dir_.reset(); }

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
    // two before are kept whole under (1) and (2); every save shows the same
    // three messages as a first save does.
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
        QCOMPARE(messages.texts, oneSave + oneSave + oneSave);
    }

    void aSecondSaveOfTheSameRowsKeepsNoCopy()
    {
        const std::vector<QString> rader = madeUpRader(28);
        MessageRecorder messages;
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(rader, 28), kLimits}, may14_, messages.sink()));
        QVERIFY(saveRows(SaveInput {grundrad_, rowsOf(rader, 28), kLimits}, may14_, messages.sink()));
        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(rader));
        QCOMPARE(messages.texts.size(), 6);
    }

    // Nothing is replaced and no message of success is shown until all three
    // files could be written.
    void aFileThatCannotBeWrittenEndsTheSave_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("base-row file") << "g05-14-2004.txt";
        QTest::newRow("row file") << "s05-14-2004.txt";
        QTest::newRow("information file") << "i05-14-2004.txt";
    }
    void aFileThatCannotBeWrittenEndsTheSave()
    {
        QFETCH(QString, blocked);
        QVERIFY(QDir().mkdir(blocked));
        const std::vector<QString> rader = madeUpRader(5);
        MessageRecorder recorder;

        QVERIFY(!saveRows(SaveInput {grundrad_, rowsOf(rader, 5), kLimits}, may14_, recorder.sink()));

        QCOMPARE(recorder.texts,
            QStringList {"Kunde inte spara filen " + blocked + " i mappen " + QDir::currentPath()
                + ": det finns en mapp med det namnet."});
        QCOMPARE(dir_->entries(), QStringList {blocked});
        QCOMPARE(recorder.reports, QList<SaveReport> {SaveReport::Failed});
        QVERIFY(QFileInfo(blocked).isDir());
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
                + ": filen blir större än den gräns för filstorlek som gäller här."});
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
                      "(ingen skrivrättighet i mappen)."}));
        QCOMPARE(dir_->entries(), files);
        QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(grundrad_));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(rader));
    }

private:
    std::unique_ptr<WorkingDirectory> dir_;
    const Signs grundrad_ = signsOf("1X2111X2112X1");
    const Clock may14_ = [] { return QDate(2004, 5, 14); };
};

QTEST_GUILESS_MAIN(TestSaveCommand)
#include "test_save_command.moc"
