// The base-row file: written by the save command, read by the correction window.

#include "file_fixture.h"
#include "files/base_row_file.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

// Checks the bytes made from a base row, and what is read back from such bytes in memory and from
// a file on disk. Two of the tests are driven by tables: a _data method fills the rows, and the
// method of the same name runs once for each of them. The tables cover the separators and quoting
// that are accepted, the limits on an item's length and content, and the part of a large file
// within which the 13 items must lie. A reading is expected to give either 13 items and no error,
// or an error and empty content. The tests on disk use relative names, so the working directory
// must be in place before a file is put there.
class TestBaseRowFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleByteForByte()
    {
        const QByteArray bytes = baseRowFileBytes(signsOf("1X2111X2112X1"));
        // Each sign takes five bytes, two quotes, the sign, CR and LF, so 13 signs give 13 * 5 =
        // 65.
        QCOMPARE(bytes.size(), 65);
        QCOMPARE(bytes,
            QByteArray("\"1\"\r\n\"X\"\r\n\"2\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"X\"\r\n"
                       "\"2\"\r\n\"1\"\r\n\"1\"\r\n\"2\"\r\n\"X\"\r\n\"1\"\r\n"));
    }

    // Every row here must be accepted. The items are compared as texts, so a row can also hold
    // items that are no signs at all.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");

        const QStringList example {"1", "X", "2", "1", "1", "1", "X", "2", "1", "1", "2", "X", "1"};
        QTest::newRow("as saved") << baseRowFileBytes(signsOf("1X2111X2112X1")) << example;
        QTest::newRow("one line, quoted")
            << QByteArray("\"1\",\"X\",\"2\",\"1\",\"1\",\"1\",\"X\",\"2\",\"1\",\"1\",\"2\",\"X\",\"1\"\r\n")
            << example;
        // The end of the bytes closes the 13th item just as a line end would.
        QTest::newRow("one line, bare, no line end") << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,1") << example;
        QTest::newRow("LF line ends") << QByteArray("1\nX\n2\n1\n1\n1\nX\n2\n1\n1\n2\nX\n1\n") << example;
        // Sixteen items on the line: the last three, 2, 2 and 2, are dropped without an error.
        QTest::newRow("more than 13 items: the first 13")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,1,2,2,2\r\n") << example;
        // The two commas in a row enclose an empty item, which counts as the fourth of the 13 and
        // does not shift those after it.
        QTest::newRow("other texts taken unchanged")
            << QByteArray("\"E\",x,\" \",,1,1,X,2,1,1,2,X,1\r\n")
            << QStringList {"E", "x", " ", "", "1", "1", "X", "2", "1", "1", "2", "X", "1"};
        // As an editor may leave them: read as they are, so " 1" is no "1".
        QTest::newRow("blanks around items kept")
            << QByteArray(" 1\r\nX \r\n2\r\n1\r\n1\r\n1\r\nX\r\n2\r\n1\r\n1\r\n2\r\nX\r\n1\r\n")
            << QStringList {" 1", "X ", "2", "1", "1", "1", "X", "2", "1", "1", "2", "X", "1"};
        // The longest item allowed: 13 signs and 12 commas make 25 characters. The commas stand
        // inside quotes, so they do not split it.
        QTest::newRow("an item of a whole row's signs") << QByteArray(
            "\"1,X,2,1,1,1,X,2,1,1,2,X,1\"\r\nX\r\n2\r\n1\r\n1\r\n1\r\nX\r\n2\r\n1\r\n1\r\n2\r\nX\r\n1\r\n")
                                                        << QStringList {"1,X,2,1,1,1,X,2,1,1,2,X,1", "X", "2",
                                                               "1", "1", "1", "X", "2", "1", "1", "2", "X",
                                                               "1"};
        // The open quote, the 2000 tabs and the NUL would be refused for length or control
        // characters in one of the first 13 items. Here they must not matter.
        QTest::newRow("anything after the 13th item is not looked at")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,1\r\n\"").append(QByteArray(2000, '\t')).append('\0')
            << example;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        const Result<Signs> reading = parseBaseRowFile(bytes);
        QVERIFY(!reading.error);
        // The content is turned into a list of strings to match the type of the column, since
        // QCOMPARE wants both sides alike.
        QCOMPARE(QStringList(reading.content.begin(), reading.content.end()), items);
    }

    void readsAFileFromDisk()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        const Signs grundrad = signsOf("2X1XX12211X21");
        QVERIFY(putFile("g05-14-2004.txt", baseRowFileBytes(grundrad)));
        const Result<Signs> reading = readBaseRowFile("g05-14-2004.txt");
        QVERIFY(!reading.error);
        QCOMPARE(reading.content, grundrad);
    }

    // An empty reason marks a row whose reading must succeed with the example row. Otherwise
    // reason and nextStep are the last two parts of the expected message.
    void reportsWhatWentWrong_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // a null array: no such file
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("nextStep");
        const QString fewer = "filen har färre än 13 tecken";
        // The only row whose next step also suggests saving the rows first, as there is no file at
        // all.
        QTest::newRow("missing file") << QByteArray() << "filen finns inte"
                                      << "Kontrollera datumet, eller spara raderna först.";
        // QByteArray("") is empty but not null, so the file is created with no bytes and must be
        // told apart from a missing one.
        QTest::newRow("empty file") << QByteArray("") << fewer << "Kontrollera datumet.";
        // The line end after the 12th item closes that item and does not begin an empty 13th.
        QTest::newRow("12 items") << QByteArray(
            "1\r\nX\r\n2\r\n1\r\n1\r\n1\r\nX\r\n2\r\n1\r\n1\r\n2\r\nX\r\n")
                                  << fewer << "Kontrollera datumet.";
        // The result file repeats the base row above every row: its bound
        // holds items of a row's 25 characters of signs, and no more.
        QTest::newRow("an item of 26 characters")
            << QByteArray("1,X,2,1,").append(QByteArray(26, 'X')).append(",1,X,2,1,1,2,X,1\r\n")
            << "tecknet för match 5 är längre än 25 tecken, och så ser ingen sparad grundradsfil ut"
            << "Kontrollera datumet.";
        // A sign followed by a tab: the message says the item has a control character, where the
        // rows below, with nothing else in the item, say that it is one.
        QTest::newRow("a control character inside an item")
            << QByteArray("1,X,2,1,\"1\t\",1,X,2,1,1,2,X,1\r\n")
            << "tecknet för match 5 har ett styrtecken, och så ser ingen sparad grundradsfil ut"
            << "Kontrollera datumet.";
        // A control character is no sign a save writes, and a label would
        // not show it: NUL, a tab, a line end inside quotes, and the bytes the
        // code page leaves undefined, which decode to control characters.
        const QString control
            = "tecknet för match 5 är ett styrtecken, och så ser ingen sparad grundradsfil ut";
        // The length is given because the constructor would otherwise stop at the NUL: 8 bytes
        // before it, the NUL, 16 after it, then CR and LF make 27.
        QTest::newRow("a NUL item") << QByteArray("1,X,2,1,\0,1,X,2,1,1,2,X,1\r\n", 27) << control
                                    << "Kontrollera datumet.";
        QTest::newRow("a tab item") << QByteArray("1,X,2,1,\t,1,X,2,1,1,2,X,1\r\n") << control
                                    << "Kontrollera datumet.";
        QTest::newRow("a line end in quotes")
            << QByteArray("1,X,2,1,\"\n\",1,X,2,1,1,2,X,1\r\n") << control << "Kontrollera datumet.";
        QTest::newRow("an undefined byte of the code page")
            << QByteArray("1,X,2,1,\x81,1,X,2,1,1,2,X,1\r\n") << control << "Kontrollera datumet.";
        // DEL has the code 127, so a test for codes below the blank alone would let it through.
        QTest::newRow("DEL") << QByteArray("1,X,2,1,\x7F,1,X,2,1,1,2,X,1\r\n") << control
                             << "Kontrollera datumet.";
        // A file larger than the part that is read is not refused: its 13
        // items must lie within that part.
        QTest::newRow("a file above the bound, its items within it")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,1\r\n").leftJustified(10 * kBaseRowFileBound, ' ')
            << QString() << QString();
        // The LF that ends the 13th item is the last byte but one within the bound, and the last
        // is the opening quote of a 14th item. That item runs far past the bound and must not
        // cause a refusal.
        QTest::newRow("the 13th item ending just within the bound")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,\"1\"").leftJustified(kBaseRowFileBound - 2, ' ') + "\n\"X"
                + QByteArray(kBaseRowFileBound, 'X')
            << QString() << QString();
        // Bytes after a closing quote are skipped up to the next comma.
        QTest::newRow("the 13th item going on beyond the bound")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,\"X\"").leftJustified(kBaseRowFileBound - 3, ' ')
                + ",\"12\"\r\n"
            << "de 13 tecknen ryms inte i filens första 4096 byte"
            << "Kontrollera datumet.";
        // Items too long for the part that is read are refused for their
        // length, whatever they hold: blanks after the closing quote, blanks
        // inside it, signs.
        QByteArray blanksAfterQuotes;
        QByteArray blanksInQuotes;
        for (const char sign : QByteArray("1X2111X2112X1")) {
            // The sign is wrapped in a QByteArray so that + joins bytes instead of adding
            // character codes. A line is 3 + 1000 + 2 = 1005 bytes, so the 13th item starts at
            // offset 12060, far beyond 4096, while the items themselves are one character long.
            blanksAfterQuotes += '"' + QByteArray(1, sign) + '"' + QByteArray(1000, ' ') + "\r\n";
            // The blanks now belong to the item, which makes the first one 1001 characters, so its
            // length is reported before the bound comes into play.
            blanksInQuotes += '"' + QByteArray(1, sign) + QByteArray(1000, ' ') + "\"\r\n";
        }
        const QString beyond = "de 13 tecknen ryms inte i filens första 4096 byte";
        QTest::newRow("1000 blanks after every item's quote")
            << blanksAfterQuotes << beyond << "Kontrollera datumet.";
        QTest::newRow("1000 blanks in every item's quotes")
            << blanksInQuotes
            << "tecknet för match 1 är längre än 25 tecken, och så ser ingen sparad grundradsfil ut"
            << "Kontrollera datumet.";
        // The comma, the quote and the 1 fill the last three bytes of the bound. The whole item
        // has 101 characters but only one lies within the bound, so the bound is reported and not
        // the length.
        QTest::newRow("the 4th item cut by the bound")
            << QByteArray("1,X,\"2\"").leftJustified(kBaseRowFileBound - 3, ' ') + ",\"1"
                + QByteArray(100, ' ') + "\",1,1,X,2,1,1,2,X,1\r\n"
            << beyond << "Kontrollera datumet.";
        // The comma after the 12th item is the last byte within the bound and the 13th item lies
        // wholly outside. The reason must be the bound, not that the file has too few items.
        QTest::newRow("the 12th item ending at the bound")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,\"X\"").leftJustified(kBaseRowFileBound - 1, ' ') + ",1\r\n"
            << beyond << "Kontrollera datumet.";
        // The padding with 1 makes a 14th item of well over 25 characters, which is accepted
        // because the length limit concerns the first 13 only.
        QTest::newRow("exactly the bound, a long item beyond the 13th")
            << QByteArray("1,X,2,1,1,1,X,2,1,1,2,X,1,").leftJustified(kBaseRowFileBound, '1') << QString()
            << QString();
    }
    void reportsWhatWentWrong()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QString, nextStep);
        // A new folder for every row, so that a file put there by an earlier row cannot stand in
        // for the missing one.
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        if (!bytes.isNull())
            QVERIFY(putFile("g05-14-2004.txt", bytes));

        const Result<Signs> reading = readBaseRowFile("g05-14-2004.txt");
        if (reason.isEmpty()) {
            QVERIFY(!reading.error);
            QCOMPARE(reading.content, signsOf("1X2111X2112X1"));
            return;
        }
        QVERIFY(reading.error);
        // The folder is part of the message, so currentPath() has to be asked while dir is still
        // alive.
        QCOMPARE(reading.error->message(),
            "Kunde inte läsa filen g05-14-2004.txt i mappen " + QDir::currentPath() + ": " + reason + ". "
                + nextStep);
        QCOMPARE(reading.content, Signs());  // nothing is taken
    }
};

// The tests need no GUI, so a QCoreApplication is enough. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBaseRowFile)
#include "test_base_row_file.moc"
