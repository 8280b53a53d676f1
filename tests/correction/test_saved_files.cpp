// Reading the saved files of a typed date: the name made from the text as
// typed, the refusal of a text that would leave the working directory, the
// grundrad of the base-row file and the row texts of the row file.

#include "correction/saved_files.h"
#include "correction_fixture.h"
#include "files/base_row_file.h"
#include "files/row_file.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// What can stand in the place of a saved file, set up under the given name:
// the bytes as a file, or one of the things a file of the day must not be.
void putInThePlace(const QString& name, const QString& kind, const QByteArray& bytes)
{
    if (kind == "file") {
        QVERIFY(putFile(name, bytes));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(name));
    } else if (kind.startsWith("/dev/")) {
        QVERIFY(QFile::link(kind, name));
    } else if (kind == "100 MB") {
        // Its size alone refuses it: the bytes are never read.
        QVERIFY(putFile(name, bytes));
        QVERIFY(QFile::resize(name, 100 * 1000 * 1000));
    }
}

// The failures a user can meet, read from the working folder; the folder
// is named in the message, here %folder.
void addBadPlaces(const QString& name, const QString& missingStep)
{
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("kind");  // what stands under the name of 05-14-2004
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString at = name + "05-14-2004.txt i mappen %folder: ";
    const QString notRegular = at + "det finns ingen vanlig fil med det namnet. " + missingStep;
    QTest::newRow("missing") << "05-15-2004"
                             << "none" << QByteArray()
                             << name + "05-15-2004.txt i mappen %folder: filen finns inte. " + missingStep;
    QTest::newRow("a named pipe") << "05-14-2004"
                                  << "fifo" << QByteArray() << notRegular;
    QTest::newRow("a folder") << "05-14-2004"
                              << "folder" << QByteArray()
                              << at + "det är en mapp och ingen fil. Kontrollera datumet.";
    QTest::newRow("a link to /dev/zero") << "05-14-2004"
                                         << "/dev/zero" << QByteArray() << notRegular;
    QTest::newRow("a link to /dev/urandom") << "05-14-2004"
                                            << "/dev/urandom" << QByteArray() << notRegular;
}

}  // namespace

class TestSavedFiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_ = std::make_unique<WorkingDirectory>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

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
        const BaseRowLoad load = loadBaseRow("05-14-2004");
        QCOMPARE(load.status, BaseRowLoad::Status::Loaded);
        QCOMPARE(load.items, signsOf("1X2111X2112X1"));

        // More than 13 items: only the first 13 count; items are taken unchanged.
        QVERIFY(putFile("g01-01-2005.txt", "E,X,2,1,1,1,X,2,1,1,2,X,1,2,2,2\r\n"));
        QCOMPARE(loadBaseRow("01-01-2005").items, signsOf("EX2111X2112X1"));
    }

    void baseRowFailures_data()
    {
        addBadPlaces("g", "Kontrollera datumet, eller spara raderna först.");
        const QString at = "g05-14-2004.txt i mappen %folder: ";
        QTest::newRow("fewer than 13 items") << "05-14-2004"
                                             << "file" << QByteArray("\"1\"\r\n\"X\"\r\n")
                                             << at + "filen har färre än 13 tecken. Kontrollera datumet.";
        QTest::newRow("one item of 1 MB") << "05-14-2004"
                                          << "file" << QByteArray(1000 * 1000, 'X')
                                          << at
                + "filen är större än 1024 byte, och så stor blir ingen fil "
                  "som Brolvax sparar. Kontrollera datumet.";
        QTest::newRow("an item of two signs") << "05-14-2004"
                                              << "file" << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,12\r\n")
                                              << at
                + "tecknet för match 13 är längre än ett tecken, och så ser ingen sparad grundradsfil ut. "
                  "Kontrollera datumet.";
    }
    void baseRowFailures()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        putInThePlace("g05-14-2004.txt", kind, bytes);
        const BaseRowLoad load = loadBaseRow(dateText);
        QCOMPARE(load.status, BaseRowLoad::Status::Failed);
        QCOMPARE(load.message, "Kunde inte läsa filen " + reason.replace("%folder", QDir::currentPath()));
        QCOMPARE(load.items, Signs());
    }

    void readsTheSavedRows()
    {
        const std::vector<QString> rader {"E,1,1,1,1,1,X,X,2,2,1,2,X,2", "E,1,1,2,1,1,X,X,2,X,1,2,2,1"};
        QVERIFY(putFile("s05-14-2004.txt", rowFileBytes(rader, 2)));
        RowTextReading reading = readRowTexts("05-14-2004");
        QCOMPARE(reading.status, RowTextReading::Status::Read);
        QCOMPARE(reading.rowTexts,
            (std::vector<QString> {" 1 1 1 1 1 X X 2 2 1 2 X 2", " 1 1 2 1 1 X X 2 X 1 2 2 1"}));

        // An "E" after three signs starts the count again; the row keeps all 16.
        QVERIFY(putFile("s05-15-2004.txt", "\"Stryktips\"\r\nE,1,1,1,E,X,X,X,X,X,X,X,X,X,X,X,X,X\r\n\r\n"));
        reading = readRowTexts("05-15-2004");
        QCOMPARE(reading.rowTexts, std::vector<QString> {" 1 1 1 X X X X X X X X X X X X X"});

        // The stamp line and the empty line alone: no rows.
        QVERIFY(putFile("s05-16-2004.txt", rowFileBytes({}, 0)));
        reading = readRowTexts("05-16-2004");
        QCOMPARE(reading.status, RowTextReading::Status::Read);
        QVERIFY(reading.rowTexts.empty());
    }

    void rowFileFailures_data()
    {
        addBadPlaces("s", "Kontrollera datumet, eller spara raderna först.");
        QByteArray pattern("\"Stryktips\"\r\n");
        for (int i = 0; i < 1000; ++i)
            pattern += "1,1,1,1,1,1,1,1,1,1,1,1,E,";
        QTest::newRow("100 MB of rows that never complete")
            << "05-14-2004"
            << "100 MB" << pattern
            << "s05-14-2004.txt i mappen %folder: filen är större än 1048576 byte, och så stor blir ingen "
               "fil "
               "som Brolvax sparar. Kontrollera datumet.";
    }
    void rowFileFailures()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        putInThePlace("s05-14-2004.txt", kind, bytes);
        const RowTextReading reading = readRowTexts(dateText);
        QCOMPARE(reading.status, RowTextReading::Status::Unreadable);
        QCOMPARE(reading.message, "Kunde inte läsa filen " + reason.replace("%folder", QDir::currentPath()));
        QVERIFY(reading.rowTexts.empty());
    }

    void noStamp()
    {
        QVERIFY(putFile("s05-14-2004.txt", "\"stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n"));
        const RowTextReading reading = readRowTexts("05-14-2004");
        QCOMPARE(reading.status, RowTextReading::Status::NoStamp);
        QCOMPARE(reading.message, QString("Du har inget Stryktips stämpel i filen. Vi avslutar"));
        QVERIFY(reading.rowTexts.empty());
    }

    void refusedDate()
    {
        const QString message
            = "Datumet \"../05-14-2004\" kan inte bli ett filnamn i arbetsmappen, så ingen fil "
              "läses in. Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.";
        const BaseRowLoad load = loadBaseRow("../05-14-2004");
        QCOMPARE(load.status, BaseRowLoad::Status::Refused);
        QCOMPARE(load.message, message);
        const RowTextReading reading = readRowTexts("../05-14-2004");
        QCOMPARE(reading.status, RowTextReading::Status::Refused);
        QCOMPARE(reading.message, message);
    }

private:
    std::unique_ptr<WorkingDirectory> dir_;
};

QTEST_GUILESS_MAIN(TestSavedFiles)
#include "test_saved_files.moc"
