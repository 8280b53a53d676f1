// The item reader that every file of the program is read back with.

#include "files/item_reader.h"

#include <QTest>

using namespace brolvax;

// Each case feeds raw bytes to a fresh ItemReader, drains it, and compares two parallel results:
// the item texts and one end mark per item. The marks matter because an item carries the news that
// the file ended with it; callers get no separate end item, just an empty optional on the next
// call.
class TestItemReader : public QObject {
    Q_OBJECT

private slots:
    // Each case lists the items in order; the one read together with the end of
    // the file is marked by a trailing '$' in `ends`, one character per item.
    void items_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("ends");

        QTest::newRow("nothing at all") << QByteArray() << QStringList() << "";
        // The closing CR LF is taken together with the 2 before it, so that item is already the
        // last and no empty one follows.
        QTest::newRow("quoted-item line")
            << QByteArray("\" \",\"1\",2\r\n") << QStringList {" ", "1", "2"} << "..$";
        QTest::newRow("plain line of texts and commas")
            << QByteArray("E,1,X\r\n") << QStringList {"E", "1", "X"} << "..$";
        QTest::newRow("stamp quoted") << QByteArray("\"Stryktips\"\r\n") << QStringList {"Stryktips"} << "$";
        QTest::newRow("stamp bare") << QByteArray("Stryktips\r\n") << QStringList {"Stryktips"} << "$";
        QTest::newRow("an empty line is one empty item") << QByteArray("\r\n") << QStringList {""} << "$";
        QTest::newRow("two empty lines") << QByteArray("\r\n\r\n") << QStringList {"", ""} << ".$";
        // The first line end belongs to a. The second has nothing before it and so makes an empty
        // item of its own.
        QTest::newRow("empty line closing a file")
            << QByteArray("a\r\n\r\n") << QStringList {"a", ""} << ".$";
        QTest::newRow("quoted item holds commas")
            << QByteArray("\"a,b\",c\r\n") << QStringList {"a,b", "c"} << ".$";
        QTest::newRow("quoted item holds a line end")
            << QByteArray("\"a\r\nb\"\r\nc") << QStringList {"a\r\nb", "c"} << ".$";
        QTest::newRow("quoted empty item") << QByteArray("\"\",x") << QStringList {"", "x"} << ".$";
        // After the closing quote, c and d are passed over up to the comma, so the item is ab and
        // not abcd.
        QTest::newRow("bytes after the closing quote skipped")
            << QByteArray("\"ab\"cd,e") << QStringList {"ab", "e"} << ".$";
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("\"abc,d") << QStringList {"abc,d"} << "$";
        QTest::newRow("quote inside an unquoted item is kept")
            << QByteArray("ab\"c,d") << QStringList {"ab\"c", "d"} << ".$";
        QTest::newRow("no final line end") << QByteArray("a,b") << QStringList {"a", "b"} << ".$";
        // A comma with nothing after it adds no empty item, unlike the two commas in the next
        // case, where the second ends an empty one.
        QTest::newRow("comma closing the file") << QByteArray("a,") << QStringList {"a"} << "$";
        QTest::newRow("two commas make an empty item")
            << QByteArray("a,,b") << QStringList {"a", "", "b"} << "..$";
        QTest::newRow("LF alone ends a line") << QByteArray("a\nb\n") << QStringList {"a", "b"} << ".$";
        QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QStringList {"a", "b"} << ".$";
        // The first CR is not followed by LF and ends the line alone. The second pairs with the LF
        // and ends an empty line, hence the empty item between a and b.
        QTest::newRow("CR CR LF is two line ends")
            << QByteArray("a\r\r\nb") << QStringList {"a", "", "b"} << "..$";
        QTest::newRow("blanks belong to the item")
            << QByteArray(" 1 , X") << QStringList {" 1 ", " X"} << ".$";
        // The byte 80 tells the code page from Latin-1, where it would be a control character; ö
        // and ä have the same bytes in both.
        QTest::newRow("decoded from Windows-1252")
            << QByteArray("\"\xF6\xE4\",\x80")
            << QStringList {QString::fromUtf8("öä"), QString::fromUtf8("€")} << ".$";
    }
    void items()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        QFETCH(QString, ends);

        ItemReader reader(bytes);
        QStringList readTexts;
        QString readEnds;
        while (const std::optional<ItemReader::Item> item = reader.next()) {
            readTexts.append(item->text);
            readEnds.append(item->atEnd ? QChar('$') : QChar('.'));
            // One item too many may pass, so that the comparison below can show it. With two items
            // expected, the fourth one read ends the test, which keeps a reader that never
            // finishes from looping for ever.
            QVERIFY2(readTexts.size() <= texts.size() + 1, "the reader does not stop");
        }
        QCOMPARE(readTexts, texts);
        QCOMPARE(readEnds, ends);
        // Asking again after the end must give nothing again, not start over.
        QVERIFY(!reader.next());
    }
};

QTEST_GUILESS_MAIN(TestItemReader)
#include "test_item_reader.moc"
