// The dates the correction window's date box offers: those of the row files
// in the folder, newest first.

#include "file_fixture.h"
#include "files/file_writing.h"
#include "files/saved_dates.h"

#include <QTest>

#include <cerrno>

using namespace brolvax;
using namespace brolvax::test;

// Puts named files into a working folder of the test's own, calls rowFileDateTexts() and compares
// the texts it returns, order included. A table of names covers sorting, numbered copies and
// refused names, while the other test makes the reading of the folder fail. Both tests look at the
// two parts of the result, the texts and the outcome of reading the folder.
class TestSavedDates : public QObject {
    Q_OBJECT

private slots:
    void newestFirst_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("dateTexts");
        QTest::newRow("none") << QStringList {"g05-14-2004.txt", "r05-14-2004.txt"} << QStringList();
        QTest::newRow("by day, not by name")
            << QStringList {"s12-31-2003.txt", "s01-02-2004.txt", "s05-14-2004.txt", "s01-01-2005.txt"}
            << QStringList {"01-01-2005", "05-14-2004", "01-02-2004", "12-31-2003"};
        // Copies go by number, not by text, so (10) comes before (2). The day counts first, which
        // puts copy (1) of 05-13 last.
        QTest::newRow("a day's own file, then its copies from the last kept")
            << QStringList {"s05-14-2004 (1).txt", "s05-14-2004 (10).txt", "s05-14-2004 (2).txt",
                   "s05-14-2004.txt", "s05-13-2004 (1).txt"}
            << QStringList {
                   "05-14-2004", "05-14-2004 (10)", "05-14-2004 (2)", "05-14-2004 (1)", "05-13-2004 (1)"};
        // 29 February 2004 stays because 2004 is a leap year; 30 February, month 13, copy (0) and
        // the capital S are refused.
        QTest::newRow("names that are no row file of a real date") << QStringList {"s5-14-2004.txt",
            "s13-01-2004.txt", "s02-30-2004.txt", "s05-14-2004 .txt", "s05-14-2004 (0).txt",
            "s05-14-2004 (x).txt", "S05-14-2004.txt", "s05-14-2004.txt.bak", "s02-29-2004.txt"}
                                                                   << QStringList {"02-29-2004"};
    }
    void newestFirst()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, dateTexts);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        for (const QString& name : present)
            QVERIFY(putFile(name, "\"Stryktips\"\r\n\r\n"));
        // Its date is later than those in the table, so it would head the list if folders counted.
        QVERIFY(QDir().mkdir("s01-01-2030.txt"));  // a folder is no row file
        const SavedDates saved = rowFileDateTexts();
        QCOMPARE(saved.dateTexts, dateTexts);
        QVERIFY(saved.folderRead.ok());
    }

    // A folder whose names cannot be read to the end offers what it read,
    // and says so: a day may be missing from the list.
    void aFolderThatCannotBeReadIsTold()
    {
        WorkingDirectory dir;
        QVERIFY(putFile("s05-14-2004.txt", "\"Stryktips\"\r\n\r\n"));
        setFileCallFailureOnPathForTesting(
            [](FileCall call, const QByteArray&) { return call == FileCall::ReadFolder ? EIO : 0; });
        const SavedDates saved = rowFileDateTexts();
        // Cleared before the checks, since a failing QVERIFY returns from the test at once.
        setFileCallFailureForTesting({});
        QVERIFY(saved.folderRead.error);
        QCOMPARE(saved.folderRead.error->message(),
            "Kunde inte läsa mappen " + QDir::currentPath() + " (" + qt_error_string(EIO) + ").");
        // The very first read fails, so not even the file that is there gets listed.
        QCOMPARE(saved.dateTexts, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSavedDates)
#include "test_saved_dates.moc"
