// The row file: written for the game operator, read back by the correction.

#include "file_fixture.h"
#include "files/row_file.h"
#include "row_file_rows.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Gives a row string the shape that parseRowFile returns its rows in, so that a row written and a
// row read back can be compared with QCOMPARE.
QStringList signsOfRowString(const QString& tipsrad)
{
    const Signs signs = signsOfTipsrad(tipsrad);
    return QStringList(signs.begin(), signs.end());
}

// A stamp line and the given number of made-up row lines, then what ends it.
QByteArray rowFileOf(int rows, const QByteArray& ending)
{
    QByteArray bytes("\"Stryktips\"\r\n");
    for (int i = 0; i < rows; ++i) {
        // The line end goes before each row but the first, so the last row has none and the
        // caller's ending decides how the file closes: "\r\n\r\n" gives the saved form,
        // "\r\nE,1,1,2\r\n\r\n" adds a row cut short.
        if (i > 0)
            bytes += "\r\n";
        bytes += madeUpRow(i).toLatin1();
    }
    return bytes + ending;
}

const QByteArray kRow1 = "E,1,1,1,1,1,X,X,2,2,1,2,X,2";
const QByteArray kRow2 = "E,1,1,2,1,1,X,X,2,X,1,2,2,1";
// The leading E is a mark and no sign, so the expected lists hold the 13 signs without it.
const QStringList kSigns1 = signList("11111XX2212X2");
const QStringList kSigns2 = signList("11211XX2X1221");

// Rows of the reading table: the stamp, and how the file may end.
void addStampAndEndRows()
{
    QTest::newRow("as saved") << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\n" + kRow2 + "\r\n\r\n") << true
                              << QList<QStringList> {kSigns1, kSigns2};
    QTest::newRow("stamp bare") << QByteArray("Stryktips\r\n" + kRow1 + "\r\n\r\n") << true
                                << QList<QStringList> {kSigns1};
    // The stamp is matched with its case, though the row above shows that its quotes may be
    // missing.
    QTest::newRow("stamp in lower case")
        << QByteArray("\"stryktips\"\r\n" + kRow1 + "\r\n\r\n") << false << QList<QStringList>();
    // The empty line is itself the first item, so the stamp on the second line comes too late.
    QTest::newRow("empty first line")
        << QByteArray("\r\n\"Stryktips\"\r\n" + kRow1 + "\r\n\r\n") << false << QList<QStringList>();
    QTest::newRow("empty file") << QByteArray() << false << QList<QStringList>();
    // A stamp with no rows is a successful read with an empty result, not a failure.
    QTest::newRow("stamp only") << QByteArray("\"Stryktips\"\r\n") << true << QList<QStringList>();
    QTest::newRow("stamp only without line end")
        << QByteArray("\"Stryktips\"") << true << QList<QStringList>();
    QTest::newRow("stamp and the empty line")
        << QByteArray("\"Stryktips\"\r\n\r\n") << true << QList<QStringList>();
    // Thirteen signs complete a row, so the next one starts without needing an E.
    QTest::newRow("rows without the leading E")
        << QByteArray("\"Stryktips\"\r\n1,1,1,1,1,X,X,2,2,1,2,X,2\r\n1,1,2,1,1,X,X,2,X,1,2,2,1\r\n\r\n")
        << true << QList<QStringList> {kSigns1, kSigns2};
    // A line end separates items just as a comma does: 6 signs on the first line and 7 on the
    // second make one row of 13.
    QTest::newRow("thirteen signs across lines")
        << QByteArray("\"Stryktips\"\r\n1,1,1,1,1,X\r\nX,2,2,1,2,X,2\r\n\r\n") << true
        << QList<QStringList> {kSigns1};
    // The empty item is collected first, then the E starts the count again without clearing what
    // is collected. The second row therefore comes back with 14 items, the empty one in front.
    QTest::newRow("empty line between rows is one empty sign")
        << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\n\r\n" + kRow2 + "\r\n\r\n") << true
        << QList<QStringList> {kSigns1, QStringList {""} + kSigns2};
    QTest::newRow("no closing empty line")
        << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\n" + kRow2 + "\r\n") << true
        << QList<QStringList> {kSigns1, kSigns2};
    QTest::newRow("no final line end at all") << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\n" + kRow2)
                                              << true << QList<QStringList> {kSigns1, kSigns2};
    QTest::newRow("LF line ends") << QByteArray("\"Stryktips\"\n" + kRow1 + "\n" + kRow2 + "\n") << true
                                  << QList<QStringList> {kSigns1, kSigns2};
}

// Rows of the reading table: how a row collects its signs.
void addCollectingRows()
{
    QTest::newRow("row cut short at the end is dropped")
        << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\nE,1,1,2\r\n") << true
        << QList<QStringList> {kSigns1};
    // Only a complete last row counts: the closing empty line is no sign.
    QTest::newRow("last row cut to 12 signs before the closing empty line")
        << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\n" + kRow2.chopped(2) + "\r\n\r\n") << true
        << QList<QStringList> {kSigns1};
    // Chopping one character leaves the comma after the twelfth sign. The empty item behind it
    // must not pass for a thirteenth sign and complete the row.
    QTest::newRow("last row cut to 12 signs and a closing comma")
        << QByteArray("\"Stryktips\"\r\n" + kRow1 + "\r\n" + kRow2.chopped(1) + "\r\n") << true
        << QList<QStringList> {kSigns1};
    // The second E restarts the count but keeps the 1 and X before it, so the row ends after 13
    // more signs and holds 15.
    QTest::newRow("late E keeps the signs collected before it")
        << QByteArray("\"Stryktips\"\r\nE,1,X,E," + kRow1.mid(2) + "\r\n\r\n") << true
        << QList<QStringList> {signList("1X11111XX2212X2")};
    // A row that starts its count again and again keeps its first 25 signs.
    QTest::newRow("signs beyond 25 are counted, not kept") << QByteArray(
        "\"Stryktips\"\r\n1,1,1,1,1,1,1,1,1,1,1,1,E,X,X,X,X,X,X,X,X,X,X,X,X,E,"
        "2,2,2,2,2,2,2,2,2,2,2,2,2\r\n"
        + kRow1 + "\r\n\r\n") << true << QList<QStringList> {signList("111111111111XXXXXXXXXXXX2"), kSigns1};
    // Quotes are taken off before an item is judged: "E" still marks the start, and "1,1" is one
    // item, which with X and the eleven 1s makes 13.
    QTest::newRow("quoted items holding commas")
        << QByteArray("\"Stryktips\"\r\n\"E\",\"1,1\",\"X\",1,1,1,1,1,1,1,1,1,1,1\r\n\r\n") << true
        << QList<QStringList> {QStringList {"1,1", "X"} + signList("11111111111")};
    // The lower-case e counts as an ordinary item. If it were taken for the mark, just 8 items
    // would follow it and no row would be completed.
    QTest::newRow("items are not checked for signs")
        << QByteArray("\"Stryktips\"\r\nE,a,b,c,d,e,f,g,h,i,j,k,l,m\r\n\r\n") << true
        << QList<QStringList> {signList("abcdefghijklm")};
}

}  // namespace

class TestRowFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleByteForByte()
    {
        const std::vector<QString> rader {"E,1,1,1,1,1,X,X,2,2,1,2,X,2", "E,1,1,2,1,1,X,X,2,X,1,2,2,1"};
        QCOMPARE(rowFileBytes(rader),
            QByteArray("\"Stryktips\"\r\n"
                       "E,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n"
                       "E,1,1,2,1,1,X,X,2,X,1,2,2,1\r\n"
                       "\r\n"));
    }

    void sizeAndReadBack_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("no rows") << 0;
        QTest::newRow("28 rows") << 28;
        // A count put here must not exceed kRaderCapacity, because the reader leaves out the rows
        // beyond it and the test expects each row back.
        QTest::newRow("10000 rows") << 10000;
    }
    // The file as the save command writes it reads back as exactly its n rows.
    void sizeAndReadBack()
    {
        QFETCH(int, n);
        const std::vector<QString> rader = madeUpRader(n);
        const QByteArray bytes = rowFileBytes(rader);
        QCOMPARE(bytes.size(), 15 + 29 * n);
        QCOMPARE(bytes.count("\r\n"), n + 2);
        QVERIFY(bytes.endsWith("\r\n\r\n") || n == 0);

        const Result<RowFileRows> reading = parseRowFile(bytes);
        QVERIFY(reading.ok());
        // A wrong count ends the test here, before the loop indexes rows that were not read.
        QCOMPARE(reading.content.rows.size(), std::size_t(n));
        for (int i = 0; i < n; ++i)
            QCOMPARE(reading.content.rows[i], signsOfRowString(rader[i]));
    }

    void writesOnlyTheRowsOfTheLastRun_data()
    {
        QTest::addColumn<int>("earlierRun");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("28 rows after 40") << 40 << 28 << false;
        QTest::newRow("stopped at its 17th row") << 0 << 16 << true;
        // With n 0 the candidate overwrites the first of the 10 earlier rows and the other 9 stay
        // behind it; none of them may reach the file.
        QTest::newRow("stopped before its first row") << 10 << 0 << true;
    }
    void writesOnlyTheRowsOfTheLastRun()
    {
        QFETCH(int, earlierRun);
        QFETCH(int, n);
        QFETCH(bool, stopped);
        std::vector<QString> rader(kRaderCapacity);
        // Numbered from 1000 to tell them from the new run's rows. After 40 earlier rows and 28
        // new ones, places 28 to 39 still hold rows 1028 to 1039.
        for (int i = 0; i < earlierRun; ++i)
            rader[i] = madeUpRow(1000 + i);
        for (int i = 0; i < n; ++i)
            rader[i] = madeUpRow(i);
        if (stopped)
            rader[n] = "E,2,2,2,2,2,2,2,2,2,2,2,2,2";  // the candidate that was not accepted

        QByteArray expected("\"Stryktips\"\r\n");
        for (int i = 0; i < n; ++i)
            expected += madeUpRow(i).toLatin1() + "\r\n";
        expected += "\r\n";
        // The array carries no mark of where the run ended, so the span's length alone keeps the
        // leftovers and the candidate out.
        QCOMPARE(rowFileBytes(std::span(rader).first(n)), expected);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("stamped");  // false: the first item is not the stamp
        QTest::addColumn<QList<QStringList>>("rows");

        addStampAndEndRows();
        addCollectingRows();
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, stamped);
        QFETCH(QList<QStringList>, rows);

        const Result<RowFileRows> reading = parseRowFile(bytes);
        QCOMPARE(reading.ok(), stamped);
        if (!stamped) {
            QCOMPARE(reading.error->kind, FileError::Kind::NoStamp);
            QCOMPARE(reading.error->message(), kNoStampMessage);
        }
        // Compared after a refused read too: without the stamp the expected list is empty, so an
        // error may not come with rows.
        const std::vector<QStringList>& read = reading.content.rows;
        QCOMPARE(QList<QStringList>(read.begin(), read.end()), rows);
    }

    void keepsTheRowsUpToTheCapacity_data()
    {
        QTest::addColumn<int>("rows");  // made-up row lines in the file
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("exactly the capacity") << kRaderCapacity << QByteArray("\r\n\r\n") << 0;
        QTest::newRow("one more") << kRaderCapacity + 1 << QByteArray("\r\n\r\n") << 1;
        QTest::newRow("five more") << kRaderCapacity + 5 << QByteArray("\r\n\r\n") << 5;
        // The short row after the surplus one is dropped as incomplete and does not add to the
        // rows left out.
        QTest::newRow("one more and a row cut short")
            << kRaderCapacity + 1 << QByteArray("\r\nE,1,1,2\r\n\r\n") << 1;
    }
    // The rows beyond the capacity are counted, so that the correction can
    // say how many it left out.
    void keepsTheRowsUpToTheCapacity()
    {
        QFETCH(int, rows);
        QFETCH(QByteArray, ending);
        QFETCH(int, leftOut);
        const Result<RowFileRows> reading = parseRowFile(rowFileOf(rows, ending));
        QVERIFY(reading.ok());
        QCOMPARE(reading.content.rows.size(), std::size_t(kRaderCapacity));
        // The last row kept is the one numbered kRaderCapacity - 1 from 0, which shows that the
        // surplus is cut from the end of the file and not from its start.
        QCOMPARE(reading.content.rows.back(), signsOfRowString(madeUpRow(kRaderCapacity - 1)));
        QCOMPARE(reading.content.rowsLeftOut, leftOut);
    }

    void readsAFileFromDisk()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        // The name is relative, so the temporary working directory has to be entered before the
        // file is put there and read.
        QVERIFY(putFile("s05-14-2004.txt", rowFileOf(3, "\r\n\r\n")));
        const Result<RowFileRows> reading = readRowFile("s05-14-2004.txt");
        QVERIFY(reading.ok());
        QCOMPARE(reading.content.rows.size(), std::size_t(3));
    }

    void reportsAMissingFile()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        const Result<RowFileRows> reading = readRowFile("s5-14-2004.txt");
        QVERIFY(reading.content.rows.empty());
        // Ends the test if there is no error, since the lines below dereference it.
        QVERIFY(reading.error);
        // A file that cannot be read is told apart from one that was read but lacks the stamp,
        // which gives NoStamp.
        QCOMPARE(reading.error->kind, FileError::Kind::File);
        QCOMPARE(reading.error->message(),
            "Kunde inte läsa filen s5-14-2004.txt i mappen " + QDir::currentPath()
                + ": filen finns inte. Kontrollera datumet, eller spara raderna först.");
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRowFile)
#include "test_row_file.moc"
