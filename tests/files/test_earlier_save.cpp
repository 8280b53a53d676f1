// Keeping the earlier save of a day under a numbered date text before a save
// of other rows replaces it.

#include "file_fixture.h"
#include "files/earlier_save.h"
#include "files/information_file.h"
#include "files/save_journal.h"
#include "step_checks.h"
#include "working_directory_test.h"

#include <QTest>

#include <sys/stat.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kStamp = QStringLiteral("05-14-2004");
const QByteArray kBaseRow = "\"1\"\r\n\"X\"\r\n";
const QByteArray kRows = "\"Stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n";
// Differs from kRows only in its first sign, 2 for 1, and has the same length, so a comparison by
// size alone would take the two for the same rows.
const QByteArray kOtherRows = "\"Stryktips\"\r\nE,2,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n";
const QByteArray kInformation = "\"05-14-2004\"\r\n\" \"\r\n";

// The three files of a save of the day, under the given date text.
[[nodiscard]] bool putSave(const QString& dateText, const QByteArray& rows = kRows)
{
    STEP_VERIFY(putFile("g" + dateText + ".txt", kBaseRow));
    STEP_VERIFY(putFile("s" + dateText + ".txt", rows));
    STEP_VERIFY(putFile("i" + dateText + ".txt", kInformation));
    return true;
}

// Keeps the day's earlier save as a save of other rows does: the copies
// staged, then put in place (here with no new files of the day).
Result<> keepEarlierSave(const QString& stamp, const QByteArray& newRows)
{
    // The new rows are handed in to be compared with the day's row file; they are not written
    // here.
    const Result<EarlierSave> earlier = stageEarlierSave(stamp, newRows);
    // Leaving here destroys the copies staged so far, and a staged file never committed leaves
    // nothing in the folder.
    if (earlier.error)
        return Result<>::failed(*earlier.error);
    // Borrowed pointers: the files stay owned by earlier, which has to outlive the commit below.
    std::vector<StagedFile*> copies;
    for (const std::unique_ptr<StagedFile>& copy : earlier.content.copies)
        copies.push_back(copy.get());
    // Nothing staged means that there was nothing worth keeping. That counts as success, which is
    // what keepsNothing relies on.
    if (copies.empty())
        return {};
    if (const Result<Committed> committed = commitTogether(copies, {}); committed.error)
        return Result<>::failed(*committed.error);
    return {};
}

QStringList savedFiles(const QString& dateText)
{
    return {"g" + dateText + ".txt", "i" + dateText + ".txt", "s" + dateText + ".txt"};
}

}  // namespace

// Most slots put a save of the day in the working folder, run keepEarlierSave on it and compare
// the folder's entries and bytes with what was there before. They need a folder without files of
// an earlier run: a leftover "(1)" file would change the number that nextFreeNumber expects, and
// the exact entry lists would no longer match.
class TestEarlierSave : public WorkingDirectoryTest {
    Q_OBJECT

private slots:
    void numberedDateText()
    {
        // The namespace has to be written out, since inside the class the plain name finds this
        // test slot and not the function under test.
        QCOMPARE(brolvax::numberedDateText(kStamp, 1), QString("05-14-2004 (1)"));
        QCOMPARE(brolvax::numberedDateText(kStamp, 12), QString("05-14-2004 (12)"));
    }

    // Qt runs nextFreeNumber once for each row here. One file of the three is enough to take a
    // number, and the lowest number without any file is the answer, not the highest plus one: with
    // only (2) present it is 1.
    void nextFreeNumber_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("number");
        QTest::newRow("no numbered files") << QStringList {"s05-14-2004.txt"} << 1;
        QTest::newRow("(1) taken by its information file alone") << QStringList {"i05-14-2004 (1).txt"} << 2;
        QTest::newRow("(1) and (2) taken") << QStringList {"g05-14-2004 (1).txt", "s05-14-2004 (2).txt"} << 3;
        QTest::newRow("(1) free again") << QStringList {"s05-14-2004 (2).txt"} << 1;
        QTest::newRow("another day's numbers") << QStringList {"s05-15-2004 (1).txt"} << 1;
    }
    void nextFreeNumber()
    {
        QFETCH(QStringList, present);
        QFETCH(int, number);
        // The same bytes go into files of all three letters, as the expected numbers follow from
        // the names alone.
        for (const QString& name : present)
            QVERIFY(putFile(name, kRows));
        QCOMPARE(brolvax::nextFreeNumber(kStamp).content, number);
    }

    // Every information file a save makes is below the bound of what is kept:
    // the largest, 10000 rows with two-digit count settings, is kept whole.
    void theLargestInformationFileIsKept()
    {
        const std::vector<QString> rader = madeUpRader(10000);
        const QByteArray largest = informationFileBytes(
            kStamp, signsOf("1X2111X2112X1"), rader, CountLimits {13, 13, 13, 13, 13, 13});
        // The exact size is pinned, so a change of the file's form shows here even while it stays
        // below the bound. At 1830383 bytes the file is above the 1048576 that a row file may
        // have, so the two kinds cannot share that bound.
        QCOMPARE(largest.size(), 1830383);
        QVERIFY(largest.size() <= kInformationFileBound);
        QVERIFY(putSave(kStamp));
        // Replaces only the information file. The g and s files of putSave stay, because without a
        // row file to compare nothing would be kept.
        QVERIFY(putFile("i" + kStamp + ".txt", largest));
        QVERIFY(keepEarlierSave(kStamp, kOtherRows).ok());
        QCOMPARE(fileBytes("i" + kStamp + " (1).txt"), largest);
    }

    void keepsOtherRowsWholeUnderTheNextNumber()
    {
        QVERIFY(putSave(kStamp));
        QVERIFY(keepEarlierSave(kStamp, kOtherRows).ok());
        QStringList both = savedFiles(kStamp + " (1)") + savedFiles(kStamp);
        // Joined, the list has the three numbered names first. Sorting puts "g05-14-2004 (1).txt"
        // next to "g05-14-2004.txt", as a blank sorts before a dot, which is the order of
        // entries().
        both.sort();
        // The list is exact and entries() shows hidden files too, so a temporary file left behind
        // would fail here.
        QCOMPARE(dir_->entries(), both);
        // The day's own files must still have their old bytes as well: they are copied, not moved,
        // and this helper commits no new ones.
        for (const QString& dateText : {kStamp, kStamp + " (1)"}) {
            QCOMPARE(fileBytes("g" + dateText + ".txt"), kBaseRow);
            QCOMPARE(fileBytes("s" + dateText + ".txt"), kRows);
            QCOMPARE(fileBytes("i" + dateText + ".txt"), kInformation);
        }

        // Once more with the day's files of a later save: they go to (2).
        QVERIFY(putSave(kStamp, kOtherRows));
        // The new rows equal those already kept under (1), yet a copy is made: the comparison is
        // with the day's own row file, which now has kOtherRows.
        QVERIFY(keepEarlierSave(kStamp, kRows).ok());
        QCOMPARE(fileBytes("s" + kStamp + " (1).txt"), kRows);
        QCOMPARE(fileBytes("s" + kStamp + " (2).txt"), kOtherRows);

        // Only what is there is kept: a day without its information file.
        QVERIFY(QFile::remove("i" + kStamp + ".txt"));
        // The day's row file still has kOtherRows, so one more line end is enough to make the new
        // rows other rows.
        QVERIFY(keepEarlierSave(kStamp, kOtherRows + "\r\n").ok());
        QVERIFY(QFileInfo::exists("s" + kStamp + " (3).txt"));
        QVERIFY(QFileInfo::exists("g" + kStamp + " (3).txt"));
        QVERIFY(!QFileInfo::exists("i" + kStamp + " (3).txt"));
    }

    void keepsNothing_data()
    {
        QTest::addColumn<QString>("rowFile");
        QTest::newRow("no row file of the day") << "none";
        QTest::newRow("the same rows again") << "same";
        QTest::newRow("a link in the place of the row file") << "link";
        QTest::newRow("a named pipe in the place of the row file") << "fifo";
    }
    // The earlier g and i of the day are there each time; only an earlier row
    // file with other rows makes them worth keeping.
    void keepsNothing()
    {
        QFETCH(QString, rowFile);
        QVERIFY(putSave(kStamp));
        const QString rowName = "s" + kStamp + ".txt";
        // The "none" case stops here, with no branch below; the other cases put something back
        // under the same name.
        QVERIFY(QFile::remove(rowName));
        if (rowFile == "same") {
            // The same bytes that are passed as the new rows below.
            QVERIFY(putFile(rowName, kOtherRows));
        } else if (rowFile == "link") {
            // The target has rows other than the new ones, so following the link would lead to a
            // copy and show up as new entries.
            QVERIFY(putFile("outside.txt", kRows));
            QVERIFY(QFile::link("outside.txt", rowName));
        } else if (rowFile == "fifo") {
            // The pipe has no writer, so a plain blocking open for reading would hang the test
            // instead of failing it.
            QCOMPARE(::mkfifo(QFile::encodeName(rowName).constData(), 0644), 0);
        }
        // Taken after the setup, so that the link, its target or the pipe belong to the expected
        // entries.
        const QStringList before = dir_->entries();
        QVERIFY(keepEarlierSave(kStamp, kOtherRows).ok());
        QCOMPARE(dir_->entries(), before);
    }

    // The name column is the file that the error must name. In the read-only folder no copy can be
    // made at all, and it is the g file that is reported.
    void anEarlierFileThatCannotBeKeptStopsTheSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        QTest::newRow("an information file that cannot be read") << "unreadable"
                                                                 << "i05-14-2004.txt"
                                                                 << "ingen läsrättighet till filen";
        QTest::newRow("a row file larger than any save makes")
            << "large"
            << "s05-14-2004.txt"
            << "filen är större än 1048576 byte, och så stor blir ingen fil som Brolvax sparar";
        QTest::newRow("a folder where no copy can be made") << "read-only folder"
                                                            << "g05-14-2004.txt"
                                                            << "ingen skrivrättighet i mappen";
    }
    // The copies already made are taken back, and every earlier file stays.
    void anEarlierFileThatCannotBeKeptStopsTheSave()
    {
        QFETCH(QString, fault);
        QFETCH(QString, name);
        QFETCH(QString, cause);
        QVERIFY(putSave(kStamp));
        // Only the right to write is left, so the file is there and can be found but not read.
        if (fault == "unreadable")
            QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
        // 1048577 bytes, one above the bound that the message gives.
        if (fault == "large")
            QVERIFY(putFile(name, QByteArray(1024 * 1024 + 1, '1')));
        const QStringList before = dir_->entries();

        // Declared outside the block, so that the checks below run after the ordinary user's
        // rights have ended.
        std::optional<FileError> error;
        {
            // 0555 takes away the right to add files. The other faults get 0777, so that the
            // folder cannot be the cause and only the damaged file is.
            OrdinaryUserInFolder user(fault == "read-only folder" ? 0555 : 0777);
            // Root passes the permission checks, so without the change of user these faults would
            // not occur.
            if (!user.isActive())
                QSKIP("the file rights of root cannot be given up here");
            error = keepEarlierSave(kStamp, kOtherRows).error;
        }

        QVERIFY(error);
        QCOMPARE(error->fileName, name);
        QCOMPARE(error->message(),
            "Kunde inte spara filen " + name + " i mappen " + QDir::currentPath()
                + ": den tidigare filen med det namnet kunde inte sparas undan, och den ersätts inte ("
                + cause + ").");
        // Equal lists mean that neither a numbered copy nor a temporary file is left from the
        // files handled before the failure.
        QCOMPARE(dir_->entries(), before);
        QCOMPARE(fileBytes("g" + kStamp + ".txt"), kBaseRow);
    }
};

QTEST_GUILESS_MAIN(TestEarlierSave)
#include "test_earlier_save.moc"
