// Reading the saved files of a typed date: the name made from the text as
// typed, the refusal of a text that would leave the working directory, the
// grundrad of the base-row file and the row texts of the row file.

#include "base_row_load.h"
#include "correction/saved_files.h"
#include "correction_fixture.h"
#include "files/base_row_file.h"
#include "files/row_file.h"
#include "made_up_rows.h"
#include "step_checks.h"
#include "working_directory_test.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// What can stand in the place of a saved file, set up under the given name:
// the bytes as a file, or one of the things a file of the day must not be.
[[nodiscard]] bool putInThePlace(const QString& name, const QString& kind, const QByteArray& bytes)
{
    if (kind == "file") {
        STEP_VERIFY(putFile(name, bytes));
    } else if (kind == "fifo") {
        STEP_COMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
    } else if (kind == "folder") {
        STEP_VERIFY(QDir().mkdir(name));
    } else if (kind.startsWith("/dev/")) {
        STEP_VERIFY(QFile::link(kind, name));
    } else if (kind == "100 MB") {
        // Its size alone refuses it: the bytes are never read.
        STEP_VERIFY(putFile(name, bytes));
        STEP_VERIFY(QFile::resize(name, 100 * 1000 * 1000));
    }
    return true;
}

// The failures a user can meet with the file of the letter, read from the
// working folder; the folder is named in the message, here %folder.
void addBadPlaces(const QString& letter)
{
    const QString missingStep = "Kontrollera datumet, eller spara raderna först.";
    const QString at = letter + "05-14-2004.txt i mappen %folder: ";
    const QString notRegular = at + "det finns ingen vanlig fil med det namnet. " + missingStep;
    const auto row = [&](const char* name) -> QTestData& {
        return QTest::addRow("%s: %s", qPrintable(letter), name) << letter;
    };
    row("missing") << "05-15-2004"
                   << "none" << QByteArray()
                   << letter + "05-15-2004.txt i mappen %folder: filen finns inte. " + missingStep;
    row("a named pipe") << "05-14-2004"
                        << "fifo" << QByteArray() << notRegular;
    row("a folder") << "05-14-2004"
                    << "folder" << QByteArray() << at + "det är en mapp och ingen fil. Kontrollera datumet.";
    row("a link to /dev/zero") << "05-14-2004"
                               << "/dev/zero" << QByteArray() << notRegular;
    row("a link to /dev/urandom") << "05-14-2004"
                                  << "/dev/urandom" << QByteArray() << notRegular;
}

// A reading that failed: its error of the kind, with the message, and
// nothing taken.
template <typename Content>
[[nodiscard]] bool readingFailed(const Result<Content>& reading, FileError::Kind kind, const QString& message)
{
    STEP_VERIFY(reading.error);
    STEP_COMPARE(reading.error->kind, kind);
    STEP_COMPARE(reading.error->message(), message);
    STEP_VERIFY(reading.content == Content {});
    return true;
}

}  // namespace

class TestSavedFiles : public WorkingDirectoryTest {
    Q_OBJECT

private slots:
    void fileNames_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("name");  // empty: refused
        QTest::newRow("a date stamp") << "05-14-2004"
                                      << "g05-14-2004.txt";
        QTest::newRow("trailing blank kept") << "05-14-2004 "
                                             << "g05-14-2004 .txt";
        QTest::newRow("another order used as typed") << "2004-05-14"
                                                     << "g2004-05-14.txt";
        QTest::newRow("no leading zeros") << "5-14-2004"
                                          << "g5-14-2004.txt";
        QTest::newRow("empty") << ""
                               << "g.txt";
        QTest::newRow("slashes") << "05/14/2004"
                                 << "";
        QTest::newRow("into the parent folder") << "/../../etc/passwd"
                                                << "";
        QTest::newRow("backslash") << "05\\14\\2004"
                                   << "";
        QTest::newRow("control character") << "05-14\n-2004"
                                           << "";
        QTest::newRow("too long for a name") << QString(260, '1') << "";
    }
    void fileNames()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, name);
        const std::optional<QString> made = savedFileName(u'g', dateText);
        QCOMPARE(made.value_or(QString()), name);
    }

    void loadsTheSavedGrundrad()
    {
        QVERIFY(putFile("g05-14-2004.txt", baseRowFileBytes(signsOf("1X2111X2112X1"))));
        const Result<Signs> load = loadBaseRow("05-14-2004");
        QVERIFY(load.ok());
        QCOMPARE(load.content, signsOf("1X2111X2112X1"));

        // More than 13 items: only the first 13 count; items are taken unchanged.
        QVERIFY(putFile("g01-01-2005.txt", "E,X,2,1,1,1,X,2,1,1,2,X,1,2,2,2\r\n"));
        QCOMPARE(loadBaseRow("01-01-2005").content, signsOf("EX2111X2112X1"));
    }

    void readsTheSavedRows()
    {
        const std::vector<QString> rader {"E,1,1,1,1,1,X,X,2,2,1,2,X,2", "E,1,1,2,1,1,X,X,2,X,1,2,2,1"};
        QVERIFY(putFile("s05-14-2004.txt", rowFileBytes(rader)));
        Result<SavedRows> reading = readRowTexts("05-14-2004");
        QVERIFY(reading.ok());
        QCOMPARE(reading.content.rowTexts,
            (std::vector<QString> {" 1 1 1 1 1 X X 2 2 1 2 X 2", " 1 1 2 1 1 X X 2 X 1 2 2 1"}));

        // An "E" after three signs starts the count again; the row keeps all 16.
        QVERIFY(putFile("s05-15-2004.txt", "\"Stryktips\"\r\nE,1,1,1,E,X,X,X,X,X,X,X,X,X,X,X,X,X\r\n\r\n"));
        reading = readRowTexts("05-15-2004");
        QCOMPARE(reading.content.rowTexts, std::vector<QString> {" 1 1 1 X X X X X X X X X X X X X"});

        // The stamp line and the empty line alone: no rows.
        QVERIFY(putFile("s05-16-2004.txt", rowFileBytes({})));
        reading = readRowTexts("05-16-2004");
        QVERIFY(reading.ok());
        QVERIFY(reading.content.rowTexts.empty());
    }

    // A file with more rows than a correction takes: the first 10001 are
    // read, the others counted, and the count is said in the program's
    // number form.
    void rowsBeyondTheCapacityAreCounted()
    {
        QVERIFY(putFile("s05-14-2004.txt", rowFileBytes(madeUpRader(kRaderCapacity + 2))));
        const Result<SavedRows> reading = readRowTexts("05-14-2004");
        QVERIFY(reading.ok());
        QCOMPARE(reading.content.rowTexts.size(), std::size_t(kRaderCapacity));
        QCOMPARE(reading.content.rowsLeftOut, 2);

        QVERIFY(putFile("s05-15-2004.txt", rowFileBytes(madeUpRader(kRaderCapacity))));
        QCOMPARE(readRowTexts("05-15-2004").content.rowsLeftOut, 0);

        QCOMPARE(rowsLeftOutMessage(2),
            QString(" 2 rader i filen rättades inte: Brolvax rättar högst 10001 rader."));
        QCOMPARE(rowsLeftOutMessage(1),
            QString(" 1 rad i filen rättades inte: Brolvax rättar högst 10001 rader."));
        QCOMPARE(rowsLeftOutMessage(25000),
            QString(" 25000 rader i filen rättades inte: Brolvax rättar högst 10001 rader."));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("letter");  // g: the base-row file, s: the row file
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("kind");  // what stands under the name of 05-14-2004
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        addBadPlaces("g");
        addBadPlaces("s");

        const QString at = "g05-14-2004.txt i mappen %folder: ";
        QTest::newRow("g: fewer than 13 items") << "g"
                                                << "05-14-2004"
                                                << "file" << QByteArray("\"1\"\r\n\"X\"\r\n")
                                                << at + "filen har färre än 13 tecken. Kontrollera datumet.";
        QTest::newRow("g: one item of 1 MB") << "g"
                                             << "05-14-2004"
                                             << "file" << QByteArray(1000 * 1000, 'X')
                                             << at
                + "tecknet för match 1 är längre än 25 tecken, och så ser ingen sparad grundradsfil ut. "
                  "Kontrollera datumet.";
        QTest::newRow("g: an item longer than a row's signs")
            << "g"
            << "05-14-2004"
            << "file" << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,12121212121212121212121212\r\n")
            << at
                + "tecknet för match 13 är längre än 25 tecken, och så ser ingen sparad grundradsfil ut. "
                  "Kontrollera datumet.";

        QByteArray pattern("\"Stryktips\"\r\n");
        for (int i = 0; i < 1000; ++i)
            pattern += "1,1,1,1,1,1,1,1,1,1,1,1,E,";
        QTest::newRow("s: 100 MB of rows that never complete")
            << "s"
            << "05-14-2004"
            << "100 MB" << pattern
            << "s05-14-2004.txt i mappen %folder: filen är större än 1048576 byte, och så stor blir ingen "
               "fil "
               "som Brolvax sparar. Kontrollera datumet.";
    }
    void unreadableFiles()
    {
        QFETCH(QString, letter);
        QFETCH(QString, dateText);
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(putInThePlace(letter + "05-14-2004.txt", kind, bytes));
        const QString message = "Kunde inte läsa filen " + reason.replace("%folder", QDir::currentPath());
        if (letter == "g")
            QVERIFY(readingFailed(loadBaseRow(dateText), FileError::Kind::File, message));
        else
            QVERIFY(readingFailed(readRowTexts(dateText), FileError::Kind::File, message));
    }

    void noStamp()
    {
        QVERIFY(putFile("s05-14-2004.txt", "\"stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n"));
        QVERIFY(readingFailed(readRowTexts("05-14-2004"), FileError::Kind::NoStamp,
            "Du har inget Stryktips stämpel i filen. Vi avslutar"));
    }

    void refusedDate()
    {
        const QString message
            = "Datumet \"../05-14-2004\" kan inte bli ett filnamn i arbetsmappen, så ingen fil "
              "läses in. Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.";
        QVERIFY(readingFailed(loadBaseRow("../05-14-2004"), FileError::Kind::RefusedName, message));
        QVERIFY(readingFailed(readRowTexts("../05-14-2004"), FileError::Kind::RefusedName, message));
    }
};

QTEST_GUILESS_MAIN(TestSavedFiles)
#include "test_saved_files.moc"
