// Date stamp, file names, the Windows-1252 bytes and the line writer.

#include "files/date_stamp.h"
#include "files/encoding.h"
#include "files/line_writer.h"

#include <QRegularExpression>
#include <QTest>

using namespace brolvax;

// Checks the small building blocks of the saved files one by one, without touching the disk. Most
// slots are pairs, where the _data slot lists inputs with their exact expected results and its
// partner runs once per row. The results are compared character by character or byte by byte, so
// any change to the form of a date, a name or a line fails here.
class TestFileBasics : public QObject {
    Q_OBJECT

private slots:
    void dateStampOfADay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("14 May 2004") << QDate(2004, 5, 14) << "05-14-2004";
        QTest::newRow("first of January") << QDate(2000, 1, 1) << "01-01-2000";
        QTest::newRow("last of December") << QDate(1999, 12, 31) << "12-31-1999";
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "02-29-2024";
        // The year is filled to four digits, so 987 gives "0987" and the stamp keeps its ten
        // characters.
        QTest::newRow("three-digit year zero-filled") << QDate(987, 3, 4) << "03-04-0987";
    }
    void dateStampOfADay()
    {
        QFETCH(QDate, date);
        QFETCH(QString, stamp);
        QCOMPARE(dateStamp(date), stamp);
    }

    void dateStampTakesTheClockAtEveryUse()
    {
        QDate day(2004, 5, 14);
        int calls = 0;
        // Captures by reference, so the clock sees the new day set between the two calls and the
        // count can be read afterwards.
        const Clock clock = [&] {
            ++calls;
            return day;
        };
        QCOMPARE(dateStamp(clock), QString("05-14-2004"));
        day = day.addDays(1);
        QCOMPARE(dateStamp(clock), QString("05-15-2004"));
        // One reading of the clock per stamp. Taking day and month from separate readings could
        // mix two dates around midnight.
        QCOMPARE(calls, 2);
    }

    void systemTodayIsTheLocalDate()
    {
        // The date is read on both sides of the call: if midnight passes in between, the stamp
        // matches one of the two and the test still holds.
        const QDate before = QDate::currentDate();
        const QString stamp = dateStamp(systemToday());
        const QDate after = QDate::currentDate();
        QVERIFY(stamp == dateStamp(before) || stamp == dateStamp(after));
        QVERIFY(QRegularExpression("^\\d\\d-\\d\\d-\\d\\d\\d\\d$").match(stamp).hasMatch());
    }

    // The name is the letter, the text as given and ".txt". Nothing is trimmed, zero-filled or
    // checked as a date, so "5-14-2004" and "05-14-2004" name different files and an empty text
    // gives "g.txt".
    void fileNameTakesTheDateTextUnchanged_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("name");
        QTest::newRow("base-row file") << QChar('g') << "05-14-2004"
                                       << "g05-14-2004.txt";
        QTest::newRow("row file") << QChar('s') << "05-14-2004"
                                  << "s05-14-2004.txt";
        QTest::newRow("information file") << QChar('i') << "05-14-2004"
                                          << "i05-14-2004.txt";
        QTest::newRow("result file") << QChar('r') << "05-14-2004"
                                     << "r05-14-2004.txt";
        QTest::newRow("typed without zeros") << QChar('g') << "5-14-2004"
                                             << "g5-14-2004.txt";
        QTest::newRow("trailing blank kept") << QChar('s') << "05-14-2004 "
                                             << "s05-14-2004 .txt";
        QTest::newRow("empty text") << QChar('g') << ""
                                    << "g.txt";
    }
    void fileNameTakesTheDateTextUnchanged()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, dateText);
        QFETCH(QString, name);
        QCOMPARE(fileName(letter, dateText), name);
    }

    void plainFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("saved name") << "g05-14-2004.txt" << true;
        QTest::newRow("blank inside") << "s05 14 2004 .txt" << true;
        QTest::newRow("non-ASCII letters") << QString::fromUtf8("gåäö.txt") << true;
        // The limit of 255 counts bytes of the encoded name, not characters, as Linux file systems
        // commonly do.
        QTest::newRow("255 bytes") << QString(255, QChar('a')) << true;
        QTest::newRow("256 bytes") << QString(256, QChar('a')) << false;
        // Only 128 characters, but ä takes two bytes in UTF-8, which makes 256 bytes and is one
        // too many.
        QTest::newRow("128 two-byte letters") << QString(128, QChar(0xE4)) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        // Only "." and ".." stand for folders; a third dot makes an ordinary name.
        QTest::newRow("three dots are a name") << "..." << true;
        QTest::newRow("slash") << "g../etc/passwd.txt" << false;
        QTest::newRow("leading slash") << "/tmp/x" << false;
        QTest::newRow("backslash") << "g05\\14.txt" << false;
        // Built from pieces, because a NUL inside a plain string literal would end the text there
        // and the row would test "g05" alone.
        QTest::newRow("NUL") << QString("g05") + QChar(0) + "x.txt" << false;
        QTest::newRow("line feed") << "g05\n.txt" << false;
        QTest::newRow("tab") << "g05\t.txt" << false;
        QTest::newRow("DEL") << QString("g05") + QChar(0x7F) << false;
        // Above 0x7F and two bytes long in UTF-8, so a check for ASCII control characters alone
        // would let it through.
        QTest::newRow("C1 control") << QString("g05") + QChar(0x85) << false;
    }
    void plainFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
    }

    void windows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readsBack");
        QTest::newRow("ASCII") << "E,1,X,2" << QByteArray("E,1,X,2") << true;
        // A hex escape takes in all the hex digits that follow it. These work because r and n are
        // not hex digits; before a letter from a to f the literal would have to be split.
        QTest::newRow("ö and ä") << QString::fromUtf8("ovanför ändringar")
                                 << QByteArray("ovanf\xF6r \xE4ndringar") << true;
        QTest::newRow("Å Ä Ö") << QString::fromUtf8("ÅÄÖ") << QByteArray("\xC5\xC4\xD6") << true;
        // From 0x80 to 0x9F the code page differs from Latin-1, so this row and the next ones
        // would fail with a Latin-1 conversion.
        QTest::newRow("euro sign") << QString::fromUtf8("€") << QByteArray("\x80") << true;
        QTest::newRow("quotes of the code page")
            << QString::fromUtf8("“”‘’") << QByteArray("\x93\x94\x91\x92") << true;
        QTest::newRow("Ÿ at 0x9F") << QString::fromUtf8("Ÿ") << QByteArray("\x9F") << true;
        // The code page gives 0x81 no character. It is mapped to the control U+0081 and back, so
        // that the byte is not lost.
        QTest::newRow("undefined 0x81 as its control") << QString(QChar(0x81)) << QByteArray("\x81") << true;
        // Each character without a place becomes one question mark. The original cannot be
        // recovered from that, so reading back is left out for this row.
        QTest::newRow("outside the code page") << QString::fromUtf8("łΩ") << QByteArray("??") << false;
    }
    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readsBack);
        QCOMPARE(toWindows1252(text), bytes);
        if (readsBack)
            QCOMPARE(fromWindows1252(bytes), text);
    }

    void everyByteReadsBackAsItself()
    {
        QByteArray all;
        // Counts in an int, since a char could not reach 256 and the loop would not end.
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = fromWindows1252(all);
        // One character per byte, the undefined ones included. With the comparison below this
        // shows that no two bytes share a character.
        QCOMPARE(text.size(), 256);
        QCOMPARE(toWindows1252(text), all);
    }

    void lineForms_data()
    {
        using Item = LineWriter::Item;
        QTest::addColumn<std::function<void(LineWriter&)>>("write");
        QTest::addColumn<QByteArray>("bytes");

        // The lambda is wrapped by hand because QTest requires the type of the value to match that
        // of the column, and a bare lambda has a type of its own. The items are joined by commas,
        // and an empty item still gets its pair of quotes.
        QTest::newRow("quoted items") << std::function<void(LineWriter&)>([](LineWriter& w) {
            w.quoted({Item::text(" "), Item::text("1"), Item::text("")});
        }) << QByteArray("\" \",\"1\",\"\"\r\n");
        QTest::newRow("one quoted item")
            << std::function<void(LineWriter&)>([](LineWriter& w) { w.quoted({Item::text("Stryktips")}); })
            << QByteArray("\"Stryktips\"\r\n");
        QTest::newRow("quoted text keeps its blanks and ö") << std::function<void(LineWriter&)>(
            [](LineWriter& w) { w.quoted({Item::text(QString::fromUtf8("  för  "))}); })
                                                            << QByteArray("\"  f\xF6r  \"\r\n");
        QTest::newRow("plain line") << std::function<void(LineWriter&)>([](LineWriter& w) {
            w.plain("E,1,1,1,1,1,X,X,2,2,1,2,X,2");
        }) << QByteArray("E,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n");
        // An empty text still gives a line, made of its line end alone.
        QTest::newRow("empty line") << std::function<void(LineWriter&)>([](LineWriter& w) {
            w.plain(QString());
        }) << QByteArray("\r\n");
        // The pieces follow one another with nothing added between them: the only comma outside
        // quotes comes from appendComma, and 13 stands right after the closing quote. After
        // endLine the next plain line starts afresh.
        QTest::newRow("a line in pieces then a plain line") << std::function<void(LineWriter&)>(
            [](LineWriter& w) {
                w.appendText(u" 1X2");
                w.appendComma();
                w.appendQuotedItem(u"= 5 ");
                w.appendText(u"13");
                w.endLine();
                w.plain(" ");
            }) << QByteArray(" 1X2,\"= 5 \"13\r\n \r\n");
    }
    void lineForms()
    {
        QFETCH(std::function<void(LineWriter&)>, write);
        QFETCH(QByteArray, bytes);
        // A new writer for each row, so the bytes taken below come from that row's calls alone.
        LineWriter writer;
        write(writer);
        QCOMPARE(writer.takeBytes(), bytes);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFileBasics)
#include "test_file_basics.moc"
