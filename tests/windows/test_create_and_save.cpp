// "Skapa  rader" and "Spara raderna till disk" as the user meets them in the
// main window: what the list, the count label and the message boxes show,
// and which files land in the working directory.
#include "row_file_rows.h"
#include "window_fixture.h"

#include "core/tipsrad.h"
#include "files/base_row_file.h"
#include "files/information_file.h"
#include "files/row_file.h"
#include "generation/generation_run.h"
#include "generation/row_count.h"
#include "row_file_rows.h"

#include <QDir>
#include <QFile>
#include <QSet>

using namespace brolvax;
using namespace brolvax::test;

namespace {
// The expected file names and messages below spell this date out as 05-14-2004, so a change here
// must be made in all of them too.
const QDate kDay(2004, 5, 14);
const QString kSavedG = "Har sparat grundraden i filen g05-14-2004.txt klart";
const QString kSavedS = "Har sparat alla dina utvalda rader i filen s05-14-2004.txt klart";
const QString kSavedI = "Har sparat din information om hur du valt dina rader i filen i05-14-2004.txt klart";

}  // namespace

// Qt Test runs init() before and cleanup() after each test and each data row, so no test relies on
// another. The helpers return bool because a failed check inside a helper would leave only that
// helper; callers wrap them in QVERIFY to end the test itself.
class TestCreateAndSave : public WindowFixture {
    Q_OBJECT

    // The base row 1 X 2 1 1 1 X 2 1 1 2 X 1, confirmed.
    [[nodiscard]] bool confirmBaseRow()
    {
        // 0 stands for 1, 1 for X and 2 for 2. The row thus holds seven 1s, three X and three 2s,
        // which differs from the 6, 3, 4 that the default limits ask of created rows.
        const int values[13] = {0, 1, 2, 0, 0, 0, 1, 2, 0, 0, 2, 1, 0};
        for (int k = 1; k <= 13; ++k)
            STEP_VERIFY(setSign(k, values[k - 1]));
        STEP_VERIFY(pressGrundradOk());
        STEP_VERIFY(shown(start::kCreateRowsButton));
        return true;
    }
    [[nodiscard]] bool allowEveryCount()
    {
        // There are 13 matches, so limits of 0 to 13 for each sign shut out no combination.
        for (const QString& least :
            {start::kEttorMinSelector, start::kKryssMinSelector, start::kTvaorMinSelector})
            STEP_VERIFY(setSelector(least, 0));
        for (const QString& most :
            {start::kEttorMaxSelector, start::kKryssMaxSelector, start::kTvaorMaxSelector})
            STEP_VERIFY(setSelector(most, 13));
        return true;
    }
    [[nodiscard]] bool lockMatches(std::initializer_list<int> matches)
    {
        for (int k : matches)
            STEP_VERIFY(tick(start::lockBox(k)));
        return true;
    }
    QString antalrader() { return control<QLabel>(start::kRowCountLabel)->text(); }

private slots:
    void init()
    {
        QVERIFY(startProgram());
        // The clock must be fixed before a save, or the file names would follow the real date.
        start().setClockForTesting([] { return kDay; });
    }
    void cleanup() { stopProgram(); }

    void defaultsMakeTheRequestedRows()
    {
        QVERIFY(confirmBaseRow());
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(messages.isEmpty());
        const QStringList rows = listLines();
        // No count is typed in here, so 28 is what the window starts with.
        QCOMPARE(rows.size(), 28);
        // A set drops duplicates, so an unchanged size means that the 28 rows all differ.
        QCOMPARE(QSet<QString>(rows.begin(), rows.end()).size(), 28);
        const Signs& grundrad = start().rowArrays().grundrad;
        for (const QString& row : rows) {
            QCOMPARE(signCounts(row), (SignCounts {6, 3, 4}));
            // Matches count from 1 and the array from 0, hence k - 1. Each differing sign adds 1,
            // and a total of 7 means that a row keeps the base sign in the other six matches.
            int changes = 0;
            for (int k = 1; k <= 13; ++k)
                changes += signOfMatch(row, k) != grundrad[k - 1];
            QCOMPARE(changes, 7);
        }
        QCOMPARE(antalrader(), QString("28"));
        for (const QString& name : {start::kRowsHeading, start::kRowList, start::kRowCountCaption,
                 start::kRowCountLabel, start::kSaveRowsButton})
            QVERIFY2(shown(name), qPrintable(name));
    }

    void runsThatCannotFinish_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<int>>("locks");
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::addColumn<QString>("expectedAntal");
        // The 0 given to attemptStopMessage() is the number of rows made before the run gave up,
        // the same number the label shows.
        QTest::newRow("block 1 locked")
            << "28" << QList<int> {1, 2, 3} << QStringList {attemptStopMessage(0)} << "0";
        // Seven locks leave six matches free, fewer than the seven changes that
        // defaultsMakeTheRequestedRows() finds in every row.
        QTest::newRow("seven locks") << "28" << QList<int> {1, 4, 7, 10, 11, 12, 13}
                                     << QStringList {attemptStopMessage(0)} << "0";
        QTest::newRow("count zero") << "0" << QList<int> {} << QStringList {} << "0";
        // A count below 0 makes no row, and shows the 0 made.
        QTest::newRow("negative count") << "-5" << QList<int> {} << QStringList {} << "0";
    }
    void runsThatCannotFinish()
    {
        QFETCH(QString, count);
        QFETCH(QList<int>, locks);
        QFETCH(QStringList, expectedMessages);
        QFETCH(QString, expectedAntal);
        QVERIFY(confirmBaseRow());
        // The locks come from a QList at run time, which can't be turned into an initializer_list,
        // so they are ticked one at a time.
        for (int k : locks)
            QVERIFY(lockMatches({k}));
        QVERIFY(setCountText(count));
        QVERIFY(click(start::kCreateRowsButton));
        QCOMPARE(messages, expectedMessages);
        // Even a run without rows shows its result: an empty list, the count 0 and the save
        // button.
        QVERIFY(listLines().isEmpty());
        QCOMPARE(antalrader(), expectedAntal);
        QVERIFY(shown(start::kSaveRowsButton));
    }

    void warningComesFirst()
    {
        QVERIFY(confirmBaseRow());
        QVERIFY(allowEveryCount());
        QVERIFY(setCountText("2000"));
        QVERIFY(click(start::kCreateRowsButton));
        // Comparing the whole list shows that the warning is the only message, and the 2000 rows
        // below show that it doesn't stop the run.
        QCOMPARE(messages, QStringList {countWarning("2000")});
        QCOMPARE(listLines().size(), 2000);
        QCOMPARE(antalrader(), QString("2000"));
    }

    void refusedCountLeavesWindowAsItWas_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("fraction") << "2.5" << 1;
        QTest::newRow("above capacity") << "10001" << 1;  // the refusal alone, no warning
    }
    void refusedCountLeavesWindowAsItWas()
    {
        QFETCH(QString, count);
        QFETCH(int, messageCount);
        QVERIFY(confirmBaseRow());
        // This first run gives the window 28 rows, so there is something for the refused count to
        // leave alone.
        QVERIFY(click(start::kCreateRowsButton));
        const QStringList rows = listLines();
        QVERIFY(setSelector(start::kKryssMaxSelector, 4));  // hides the result group
        QVERIFY(setCountText(count));
        QVERIFY(click(start::kCreateRowsButton));
        QCOMPARE(messages.size(), messageCount);
        // last() needs a list that isn't empty; the size check above ends the test first if no
        // message came.
        QCOMPARE(messages.last(), countRefusal(count));
        // A run that is accepted shows the result group again. Here it must stay hidden, while the
        // list and label still hold the earlier run.
        QVERIFY(!shown(start::kRowList) && !shown(start::kSaveRowsButton));
        QCOMPARE(listLines(), rows);
        QCOMPARE(antalrader(), QString("28"));
    }

    void shorterRunLeavesLongerRowsAbove()
    {
        QVERIFY(confirmBaseRow());
        QVERIFY(setCountText("40"));
        QVERIFY(click(start::kCreateRowsButton));
        // Index 35 lies within the first run's 0 to 39 but beyond the second run's 0 to 27. The
        // text is copied, so the second run can't alter what it is compared with.
        const QString row35 = start().rowArrays().rader[35];
        QVERIFY(setCountText("28"));
        QVERIFY(click(start::kCreateRowsButton));
        QCOMPARE(listLines().size(), 28);
        QCOMPARE(start().rowArrays().rader[35], row35);
    }

    void saveWritesThreeFilesWithTheirMessages()
    {
        QVERIFY(confirmBaseRow());
        QVERIFY(click(start::kCreateRowsButton));
        const RowArrays& arrays = start().rowArrays();
        QVERIFY(click(start::kSaveRowsButton));
        // The order counts: base row, rows, information. The directory listing below is sorted by
        // name instead, so i comes before s there.
        QCOMPARE(messages, (QStringList {kSavedG, kSavedS, kSavedI}));
        QCOMPARE(QDir(workDir()).entryList(QDir::Files),
            (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(arrays.grundrad));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(std::span(arrays.rader).first(28)));
        // The file has 15 bytes besides its rows and 29 for each row, here 15 + 812 = 827.
        QCOMPARE(fileBytes("s05-14-2004.txt").size(), 15 + 29 * 28);
        const CountLimits defaults {6, 3, 4, 6, 3, 4};
        QCOMPARE(fileBytes("i05-14-2004.txt"),
            informationFileBytes("05-14-2004", arrays.grundrad, std::span(arrays.rader).first(28), defaults));
        // The save changes nothing in the window.
        QVERIFY(shown(start::kSaveRowsButton));
        QCOMPARE(listLines().size(), 28);
    }

    void saveWritesOnlyTheLastRun_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("after a longer and a shorter run") << false;
        QTest::newRow("after a run stopped at its first row") << true;
    }
    void saveWritesOnlyTheLastRun()
    {
        QFETCH(bool, stopped);
        QVERIFY(confirmBaseRow());
        // The 40 rows stay in the array above whatever the next run makes, so a save that went by
        // the array's contents would write too many.
        QVERIFY(setCountText("40"));
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(setCountText("28"));
        if (stopped)
            QVERIFY(lockMatches({10, 11, 12, 13}));
        QVERIFY(click(start::kCreateRowsButton));
        const int n = stopped ? 0 : 28;
        QCOMPARE(antalrader(), QString::number(n));
        // The stopped run has left its own message, which would spoil the count of three below.
        messages.clear();
        QVERIFY(click(start::kSaveRowsButton));
        QCOMPARE(messages.size(), 3);
        const std::vector<QStringList> read = parseRowFile(fileBytes("s05-14-2004.txt")).content.rows;
        QCOMPARE(int(read.size()), n);
        // With n = 0 the file is still written, at 15 bytes.
        QCOMPARE(fileBytes("s05-14-2004.txt").size(), 15 + 29 * n);
        const QStringList listed = listLines();
        // A listed line has an E before its signs and the parsed row has not, so it is put in
        // front before comparing.
        for (int i = 0; i < n; ++i)
            QCOMPARE(QStringList("E") + read[i], listed[i].split(','));
    }

    // The earlier save of the day had other rows: it is kept as (1).
    void secondSaveReplacesAllThree()
    {
        QVERIFY(confirmBaseRow());
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(click(start::kSaveRowsButton));
        // Match 1 goes from 1 to 2, so the first line of each base row file tells which save wrote
        // it.
        QVERIFY(setSign(1, 2));
        QVERIFY(pressGrundradOk());
        QVERIFY(setCountText("5"));
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(click(start::kSaveRowsButton));
        // Three new files and the three kept ones.
        QCOMPARE(QDir(workDir()).entryList(QDir::Files).size(), 6);
        QCOMPARE(fileBytes("g05-14-2004.txt").left(5), QByteArray("\"2\"\r\n"));
        QCOMPARE(fileBytes("g05-14-2004 (1).txt").left(5), QByteArray("\"1\"\r\n"));
        QCOMPARE(fileBytes("s05-14-2004.txt").size(), 15 + 29 * 5);
    }

    void failedWriteStopsTheSave()
    {
        QVERIFY(confirmBaseRow());
        QVERIFY(click(start::kCreateRowsButton));
        // A directory with the file's name can't be opened for writing, which makes just the rows
        // file fail. The base row file comes before it in the message order, so its absence below
        // shows that nothing was written ahead of the failure.
        QVERIFY(QDir(workDir()).mkdir("s05-14-2004.txt"));
        QVERIFY(click(start::kSaveRowsButton));
        // Nothing is replaced until all three files can be written.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("s05-14-2004.txt"), qPrintable(messages[0]));
        QVERIFY(!QFile::exists("g05-14-2004.txt"));
        QVERIFY(!QFile::exists("i05-14-2004.txt"));
        // The window goes on as before and can save again once the way is clear.
        QVERIFY(shown(start::kSaveRowsButton));
        // rmdir() removes only an empty directory, so this also shows that the failed save put
        // nothing in it.
        QVERIFY(QDir(workDir()).rmdir("s05-14-2004.txt"));
        messages.clear();
        QVERIFY(click(start::kSaveRowsButton));
        QCOMPARE(messages, (QStringList {kSavedG, kSavedS, kSavedI}));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it.
QTEST_MAIN(TestCreateAndSave)
#include "test_create_and_save.moc"
