// The result file of a correction run, byte for byte, its name, its stamps
// and its closing message, and a result file that cannot be written.

#include "correction/correction_run.h"
#include "correction/result_file.h"
#include "correction_fixture.h"
#include "files/row_file.h"

#include <QFile>
#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QByteArray kHeading = "05-14-2004\r\n"
                            " \r\n"
                            "Visar dina rader. Grundraden visas alltid ovanf\xF6r samtliga tippade rader. "
                            "L\xE4ngst till h\xF6ger visas antalet \xE4ndringar inom match blocken.\r\n"
                            " \r\n"
                            "  M 1-3     M 4-6     M 7-9     M 10-13    M1-3 M4-6 M7-9 M10-13\r\n";

// A run's listing over rows given as sign texts, counted as the run counts.
struct Listing {
    std::vector<QString> rowTexts;
    std::vector<int> counts;
    ResultListing listing;

    Listing(const QString& base, const QStringList& rows, const QString& result)
    {
        for (const QString& row : rows)
            rowTexts.push_back(rowTextOf(signList(row)));
        const CorrectionOutcome out = correctRows(rowTexts, signsOf(base), signsOf(result));
        counts = out.counts;
        listing.loadedBase = signsOf(base);
        listing.rowTexts = rowTexts;
        listing.counts = counts;
        listing.resultRow = signsOf(result);
        listing.unfinished = out.unfinished;
    }
};

}  // namespace

class TestResultFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleByteForByte()
    {
        const Listing run("1X211X211X211", {"1111XX211X122"}, "1X2E1X21EX211");
        QCOMPARE(run.counts, std::vector<int> {5});
        QCOMPARE(resultFileBytes("05-14-2004", run.listing),
            kHeading
                + "\" \",\"1\",\"X\",\"2\",\"   \",\"1\",\"1\",\"X\",\"   \",\"2\",\"1\",\"1\",\"   \","
                  "\"X\",\"2\",\"1\",\"1\"\r\n"
                  "\" \",\"1\",\"1\",\"1\",\"   \",\"1\",\"X\",\"X\",\"   \",\"2\",\"1\",\"1\",\"   \","
                  "\"X\",\"1\",\"2\",\"2\",\"     \",2,\" \",1,\" \",0,\" \",3\r\n"
                  " 1X2    1X   21    X211  Antal r\xE4tt =  5  Max =  7 \r\n"
                  " \r\n");
    }

    void noRowsGiveTheHeadingOnly()
    {
        const Listing run("1X211X211X211", {}, "1X2E1X21EX211");
        QCOMPARE(resultFileBytes("05-14-2004", run.listing), kHeading);
    }

    // Each row is listed with its own count: a row the counts do not reach
    // is left out, never read past the counts.
    void rowsBeyondTheCountsAreNotListed()
    {
        Listing run("1X211X211X211", {"1111XX211X122", "2222222222222"}, "1X2E1X21EX211");
        run.listing.counts = std::span(run.counts).first(1);
        const QList<QByteArray> lines = linesOf(resultFileBytes("05-14-2004", run.listing));
        QCOMPARE(lines.size(), 5 + 4);
        QCOMPARE(lines[7], QByteArray(" 1X2    1X   21    X211  Antal r\xE4tt =  5  Max =  7 \r"));
    }

    void changeCounts_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QByteArray>("counts");
        QTest::newRow("row equal to the grundrad")
            << "1X211X211X211" << QByteArray("0,\" \",0,\" \",0,\" \",0");
        QTest::newRow("row different everywhere")
            << "X1XXX1XXX1XXX" << QByteArray("3,\" \",3,\" \",3,\" \",4");
    }
    void changeCounts()
    {
        QFETCH(QString, row);
        QFETCH(QByteArray, counts);
        const Listing run("1X211X211X211", {row}, "EEEEEEEEEEEEE");
        const QList<QByteArray> lines = linesOf(resultFileBytes("05-14-2004", run.listing));
        QCOMPARE(lines.size(), 9);
        QVERIFY2(lines[6].endsWith("\"     \"," + counts + "\r"), lines[6].constData());
    }

    void everyMatchUnfinished()
    {
        const Listing run("1X211X211X211", {"1111XX211X122"}, "EEEEEEEEEEEEE");
        // 13 blanks in the four match blocks, after the leading blank and
        // between the blocks: 23 blanks before "  Antal rätt = ".
        QCOMPARE(
            resultLine(run.listing.resultRow, 0, 13), QString(23, ' ') + "  Antal rätt =  0  Max =  13 ");
        const QList<QByteArray> lines = linesOf(resultFileBytes("05-14-2004", run.listing));
        QCOMPARE(lines[7], QByteArray(25, ' ') + "Antal r\xE4tt =  0  Max =  13 \r");
    }

    void longRowWritesItsFirst13Signs()
    {
        // Three signs, then an "E" item and 13 more: the row holds 16 signs.
        const Listing run("1X211X211X211", {"111XXXXXXXXXXXXX"}, "XXXXXXXXXXXXX");
        QCOMPARE(run.counts, std::vector<int> {10});
        const QList<QByteArray> lines = linesOf(resultFileBytes("05-14-2004", run.listing));
        QCOMPARE(lines[6],
            QByteArray("\" \",\"1\",\"1\",\"1\",\"   \",\"X\",\"X\",\"X\",\"   \",\"X\",\"X\",\"X\",\"   \","
                       "\"X\",\"X\",\"X\",\"X\",\"     \",2,\" \",2,\" \",3,\" \",3\r"));
        QCOMPARE(lines[7], QByteArray(" XXX   XXX   XXX   XXXX  Antal r\xE4tt =  10  Max =  10 \r"));
    }

    void baseRowLineRepeatsAboveEveryRow()
    {
        const Listing run(
            "1X211X211X211", {"1111XX211X122", "2222222222222", "1X211X211X211"}, "1X2E1X21EX211");
        const QList<QByteArray> lines = linesOf(resultFileBytes("05-14-2004", run.listing));
        QCOMPARE(lines.size(), 5 + 3 * 4);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(lines[5 + 4 * row], lines[5]);
            QCOMPARE(lines[8 + 4 * row], QByteArray(" \r"));
        }
        QCOMPARE(lines[7], QByteArray(" 1X2    1X   21    X211  Antal r\xE4tt =  5  Max =  7 \r"));
        QCOMPARE(lines[11], QByteArray(" 1X2    1X   21    X211  Antal r\xE4tt =  3  Max =  5 \r"));
        QCOMPARE(lines[15], QByteArray(" 1X2    1X   21    X211  Antal r\xE4tt =  11  Max =  13 \r"));
    }

    void writesTodaysFileAndSaysSo()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        {
            QFile old("r03-02-2024.txt");
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier, longer result file\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        }
        // Across midnight: the name, the first line and the message each read
        // the clock anew.
        ScriptedClock clock;
        clock.days = {QDate(2024, 3, 2), QDate(2024, 3, 3), QDate(2024, 3, 4)};
        const Listing run("1X211X211X211", {"1111XX211X122"}, "1X2E1X21EX211");

        const ResultFileOutcome outcome = writeResultFile(run.listing, clock.clock());
        QVERIFY(outcome.written.ok());
        QCOMPARE(*clock.calls, 3);
        QCOMPARE(outcome.fileName, QString("r03-02-2024.txt"));
        QCOMPARE(outcome.message,
            QString("Har sparat din information om hur du valt dina rader i filen r03-04-2024.txt klart"));
        QCOMPARE(dir.entries(), QStringList {"r03-02-2024.txt"});
        const QByteArray expected = resultFileBytes("03-03-2024", run.listing);
        QCOMPARE(fileBytes("r03-02-2024.txt"), expected);
    }

    void unwritableFileIsReported()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        // A folder of the result file's name cannot be replaced, by root neither.
        QVERIFY(QDir().mkdir("r05-14-2004.txt"));
        ScriptedClock clock;
        clock.days = {QDate(2004, 5, 14)};
        const Listing run("1X211X211X211", {"1111XX211X122"}, "1X2E1X21EX211");

        const ResultFileOutcome outcome = writeResultFile(run.listing, clock.clock());
        QVERIFY(outcome.written.error);
        QCOMPARE(outcome.message,
            "Kunde inte spara filen r05-14-2004.txt i mappen " + QDir::currentPath()
                + ": det finns en mapp med det namnet.");
        QVERIFY(QFileInfo("r05-14-2004.txt").isDir());
        QCOMPARE(dir.entries(), QStringList {"r05-14-2004.txt"});
    }

    // As many rows as a row file can give, each with every count at its
    // widest, under a base of the longest items a base-row file may hold:
    // the file is exactly the bound, which no run can pass.
    void theLargestResultFile()
    {
        const QStringList rows(kRaderCapacity, "X1XXX1XXX1XXX");
        Listing run("1X211X211X211", rows, "X1XXX1XXX1XXX");
        QCOMPARE(run.counts.front(), 13);
        run.listing.loadedBase.fill(QString(kBaseRowItemBound, u'2'));
        const QByteArray bytes = resultFileBytes("05-14-2004", run.listing);
        QCOMPARE(bytes.size(), kResultFileBound);
        QVERIFY(bytes.endsWith("  Antal r\xE4tt =  13  Max =  13 \r\n \r\n"));
    }
};

QTEST_GUILESS_MAIN(TestResultFile)
#include "test_result_file.moc"
