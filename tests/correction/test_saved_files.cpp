// Reading the saved files of a typed date: the name made from the text as
// typed, the refusal of a text that would leave the working directory, the
// grundrad of the base-row file and the row texts of the row file.

#include "correction/saved_files.h"
#include "correction_fixture.h"
#include "files/base_row_file.h"
#include "files/row_file.h"

#include <QFile>
#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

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
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QByteArray>("file");  // written as g05-14-2004.txt, unless empty
        QTest::addColumn<BaseRowLoad::Status>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "05-15-2004" << QByteArray("\"1\"\r\n") << BaseRowLoad::Status::Failed
                                 << "Kunde inte läsa filen g05-15-2004.txt: filen finns inte";
        QTest::newRow("fewer than 13 items")
            << "05-14-2004" << QByteArray("\"1\"\r\n\"X\"\r\n") << BaseRowLoad::Status::Failed
            << "Kunde inte läsa filen g05-14-2004.txt: filen har färre än 13 tecken";
        QTest::newRow("path separator")
            << "../05-14-2004" << QByteArray() << BaseRowLoad::Status::Refused
            << "Datumet \"../05-14-2004\" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. "
               "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.";
    }
    void baseRowFailures()
    {
        QFETCH(QString, dateText);
        QFETCH(QByteArray, file);
        QFETCH(BaseRowLoad::Status, status);
        QFETCH(QString, message);
        if (!file.isEmpty())
            QVERIFY(putFile("g05-14-2004.txt", file));
        const BaseRowLoad load = loadBaseRow(dateText);
        QCOMPARE(load.status, status);
        QCOMPARE(load.message, message);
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
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QByteArray>("file");  // written as s05-14-2004.txt, unless empty
        QTest::addColumn<RowTextReading::Status>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("stamp in lower case")
            << "05-14-2004" << QByteArray("\"stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n")
            << RowTextReading::Status::NoStamp << "Du har inget Stryktips stämpel i filen. Vi avslutar";
        QTest::newRow("missing") << "05-15-2004" << QByteArray("\"Stryktips\"\r\n\r\n")
                                 << RowTextReading::Status::Unreadable
                                 << "Kunde inte läsa filen s05-15-2004.txt: filen finns inte";
        QTest::newRow("path separator")
            << "x/05-14-2004" << QByteArray() << RowTextReading::Status::Refused
            << "Datumet \"x/05-14-2004\" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. "
               "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.";
    }
    void rowFileFailures()
    {
        QFETCH(QString, dateText);
        QFETCH(QByteArray, file);
        QFETCH(RowTextReading::Status, status);
        QFETCH(QString, message);
        if (!file.isEmpty())
            QVERIFY(putFile("s05-14-2004.txt", file));
        const RowTextReading reading = readRowTexts(dateText);
        QCOMPARE(reading.status, status);
        QCOMPARE(reading.message, message);
        QVERIFY(reading.rowTexts.empty());
    }

private:
    std::unique_ptr<WorkingDirectory> dir_;
};

QTEST_GUILESS_MAIN(TestSavedFiles)
#include "test_saved_files.moc"
