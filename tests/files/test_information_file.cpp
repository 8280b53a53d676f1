// The information file and the listing lines it shares with the result file.

#include "file_fixture.h"
#include "files/information_file.h"
#include "files/listing_lines.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// The three lower limits come first and the three upper ones after, each in the order 1, X, 2:
// here min and max are both 6 for 1, both 3 for X and both 4 for 2.
const CountLimits kDefaults {6, 3, 4, 6, 3, 4};

}  // namespace

class TestInformationFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleByteForByte()
    {
        // The text is a leading E and then 13 signs. Block by block, 1 1 1 stands against the
        // base's 1 X 2, 1 1 X against 1 1 1, X 2 2 against X 2 1, and 1 2 X 2 against 1 2 X 1,
        // which gives the counts 2, 1, 1, 1 that end the row's line.
        const std::vector<QString> rader {"E,1,1,1,1,1,X,X,2,2,1,2,X,2"};
        const QByteArray bytes
            = informationFileBytes("05-14-2004", signsOf("1X2111X2112X1"), rader, kDefaults);
        // A hex escape swallows every hex digit that follows it. Here r, g or n comes next and
        // ends it; before a letter from a to f the literal would have to be split in two.
        QCOMPARE(bytes,
            QByteArray("\"05-14-2004\"\r\n"
                       "\" \"\r\n"
                       "\"Antal 1:or min \",\"6\",\"  Antal 1:or max \",\"6\"\r\n"
                       "\"Antal X min    \",\"3\",\"  Antal X max    \",\"3\"\r\n"
                       "\"Antal 2:or min \",\"4\",\"  Antal 2:or max \",\"4\"\r\n"
                       "\" \"\r\n"
                       "\"Visar dina rader. Grundraden visas alltid ovanf\xF6r samtliga tippade rader. "
                       "L\xE4ngst till h\xF6ger visas antalet \xE4ndringar inom match blocken.\"\r\n"
                       "\" \"\r\n"
                       "\"  M 1-3     M 4-6     M 7-9     M 10-13    M1-3 M4-6 M7-9 M10-13\"\r\n"
                       "\" \",\"1\",\"X\",\"2\",\"   \",\"1\",\"1\",\"1\",\"   \",\"X\",\"2\",\"1\",\"   \","
                       "\"1\",\"2\",\"X\",\"1\"\r\n"
                       "\" \",\"1\",\"1\",\"1\",\"   \",\"1\",\"1\",\"X\",\"   \",\"X\",\"2\",\"2\",\"   \","
                       "\"1\",\"2\",\"X\",\"2\",\"     \",2,\" \",1,\" \",1,\" \",1\r\n"
                       "\" \"\r\n"));
    }

    void fixedTextsToTheBlank()
    {
        QCOMPARE(kListingExplanation.size(), 135);
        QCOMPARE(kListingHeading.size(), 64);
        const QByteArray bytes = informationFileBytes("05-14-2004", signsOf("1X2111X2112X1"), {}, kDefaults);
        const QList<QByteArray> lines = linesOf(bytes);
        // Date, blank, three limit lines, blank, explanation, blank, heading: nine lines at index
        // 0 to 8, so the explanation is at 6. A first row would add its base line at 9, its own
        // line at 10 and a blank at 11.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[6].size(), 1 + 135 + 1 + 1);  // quotes and CR
        QCOMPARE(lines[6].count('\xF6'), 2);
        QCOMPARE(lines[6].count('\xE4'), 2);
        // The added 1 is the opening quote: 47 characters stand before the first ö, which puts it
        // at byte 48.
        QCOMPARE(
            lines[6].indexOf('\xF6'), 1 + QString("Visar dina rader. Grundraden visas alltid ovanf").size());
        for (const QByteArray& line : lines) {
            QVERIFY(line.endsWith('\r'));
            // Plain char may be signed, and then every byte from 0x80 up is negative and would
            // pass a bare comparison with 0x80. The cast is what lets this check fail on a stray
            // byte.
            for (const char c : line)
                QVERIFY2(
                    static_cast<unsigned char>(c) < 0x80 || c == '\xF6' || c == '\xE4', line.constData());
        }
    }

    void lineCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("no rows") << 0;
        QTest::newRow("28 rows") << 28;
        QTest::newRow("10000 rows") << 10000;
    }
    void lineCount()
    {
        QFETCH(int, n);
        // The rows are built the same way for each n, and only the span's length tells the writer
        // where to stop. first(n) needs n to be no more than the number of rows in the vector.
        const std::vector<QString> rader = madeUpRader(kRaderCapacity);
        const QByteArray bytes = informationFileBytes(
            "05-14-2004", signsOf("1X2111X2112X1"), std::span(rader).first(n), kDefaults);
        QCOMPARE(bytes.count("\r\n"), 9 + 3 * n);
        // Equal counts of line feeds and of CR LF pairs mean that no line feed stands without its
        // CR. For 28 rows both are 9 + 3 * 28 = 93.
        QCOMPARE(bytes.count('\n'), 9 + 3 * n);
        QVERIFY(bytes.endsWith("\r\n"));
        if (n > 0) {
            // The last row of the run is the last row shown.
            const QList<QByteArray> lines = linesOf(bytes);
            const Signs last = signsOfTipsrad(rader[n - 1]);
            // Each row's group closes with a blank line, so the row itself is the last line but
            // one.
            QVERIFY(lines[lines.size() - 2].startsWith(
                "\" \",\"" + last[0].toLatin1() + "\",\"" + last[1].toLatin1()));
        }
    }

    void countLabelsAreQuotedChangeCountsBare()
    {
        // Each limit line takes one field from each half: the line for 1 shows the first and
        // fourth, 13 and 0, and the line for X the second and fifth, 0 and 13. A min above its max
        // is still written as given.
        const CountLimits limits {13, 0, 0, 0, 13, 13};
        const Signs grundrad = signsOf("1X2111X2112X1");
        const std::vector<QString> rader {makeTipsrad(grundrad)};
        const QList<QByteArray> lines = linesOf(informationFileBytes("05-14-2004", grundrad, rader, limits));
        QCOMPARE(lines[2], QByteArray("\"Antal 1:or min \",\"13\",\"  Antal 1:or max \",\"0\"\r"));
        QCOMPARE(lines[3], QByteArray("\"Antal X min    \",\"0\",\"  Antal X max    \",\"13\"\r"));
        QVERIFY(lines[10].endsWith("\"     \",0,\" \",0,\" \",0,\" \",0\r"));
    }

    // Rows that no run makes still list as their texts say: a match beyond
    // the end of the row string is the empty sign, a character beyond ASCII
    // is written in the code page, and a base sign is compared as text.
    void oddRowsAndBases_data()
    {
        QTest::addColumn<QString>("grundrad");
        QTest::addColumn<QString>("tipsrad");
        QTest::addColumn<QByteArray>("baseRowLine");
        QTest::addColumn<QByteArray>("rowLine");
        // This stops before the sign of match 13, so that each case can add its own ending, a 1 or
        // an empty sign.
        const QByteArray base = "\" \",\"1\",\"X\",\"2\",\"   \",\"1\",\"1\",\"1\",\"   "
                                "\",\"X\",\"2\",\"1\",\"   \",\"1\",\"2\",\"X\",";
        const QByteArray shortRow = "\" \",\"1\",\"X\",\"\",\"   \",\"\",\"\",\"\",\"   \",\"\",\"\",\"\",\" "
                                    "  \",\"\",\"\",\"\",\"\",\"     \",";
        // Only matches 1 and 2 have signs, and both equal the base. The empty sign of match 3
        // differs, as do those of all later matches, which gives 1, 3, 3, 4.
        QTest::newRow("a short row string")
            << "1X2111X2112X1"
            << "E,1,X" << base + "\"1\"\r" << shortRow + "1,\" \",3,\" \",3,\" \",4\r";
        // The base has 12 signs here, so match 13 is empty on both sides and counts as equal:
        // block 4 falls from 4 to 3.
        QTest::newRow("a short row string under an empty base sign")
            << "1X2111X2112X"
            << "E,1,X" << base + "\"\"\r" << shortRow + "1,\" \",3,\" \",3,\" \",3\r";
        QTest::newRow("a whole row under an empty base sign")
            << "1X2111X2112X"
            << "E,1,X,2,1,1,1,X,2,1,1,2,X,1" << base + "\"\"\r"
            << base + "\"1\",\"     \",0,\" \",0,\" \",0,\" \",1\r";
        QTest::newRow("a sign beyond ASCII")
            << "1X2111X2112X1" << QString::fromUtf8("E,ä,X,2,1,1,1,X,2,1,1,2,X,1") << base + "\"1\"\r"
            << QByteArray(
                   "\" \",\"\xE4\",\"X\",\"2\",\"   \",\"1\",\"1\",\"1\",\"   \",\"X\",\"2\",\"1\",\"   "
                   "\",\"1\",\"2\",\"X\",\"1\","
                   "\"     \",1,\" \",0,\" \",0,\" \",0\r");
    }
    void oddRowsAndBases()
    {
        QFETCH(QString, grundrad);
        QFETCH(QString, tipsrad);
        QFETCH(QByteArray, baseRowLine);
        QFETCH(QByteArray, rowLine);
        const std::vector<QString> rader {tipsrad};
        const QList<QByteArray> lines
            = linesOf(informationFileBytes("05-14-2004", signsOf(grundrad), rader, kDefaults));
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[9], baseRowLine);
        QCOMPARE(lines[10], rowLine);
        QCOMPARE(lines[11], QByteArray("\" \"\r"));
    }

    void changeCounts_data()
    {
        QTest::addColumn<Signs>("row");
        QTest::addColumn<Signs>("base");
        QTest::addColumn<QList<int>>("counts");
        const Signs base = signsOf("1X2111X2112X1");
        QTest::newRow("the example") << signsOf("11111XX2212X2") << base << QList<int> {2, 1, 1, 1};
        QTest::newRow("equal to the base") << base << base << QList<int> {0, 0, 0, 0};
        QTest::newRow("differs everywhere") << signsOf("X112221122112") << base << QList<int> {3, 3, 3, 4};
        QTest::newRow("match 13 counts in block 4")
            << signsOf("1X2111X2112XX") << base << QList<int> {0, 0, 0, 1};
        QTest::newRow("compared as exact texts")
            << signsOf("xX2111X2112X1") << base << QList<int> {1, 0, 0, 0};
        QTest::newRow("an empty sign differs") << Signs() << base << QList<int> {3, 3, 3, 4};
    }
    void changeCounts()
    {
        QFETCH(Signs, row);
        QFETCH(Signs, base);
        QFETCH(QList<int>, counts);
        // The counts end the row's listing line: count, " ", count, " ", ...
        QString text;
        // Each sign gets a blank before it, so sign i, counted from 0, lands at index 2i + 1. The
        // text ends at the first empty sign, and a row of empty signs gives an empty text.
        for (const QString& sign : row) {
            if (sign.isEmpty())
                break;
            text += u' ' + sign;
        }
        const RowListing listing(base, 1);
        char line[RowListing::kRowLineBound];
        // The line is written into the caller's buffer and its length is known only from the
        // returned end, so the bytes are taken as end - line and not read up to a terminator.
        const char* end = listing.writeRowLine(line, text);
        const QList<QByteArray> items = QByteArray(line, end - line).trimmed().split(',');
        QList<int> got;
        // Four counts with three quoted blanks between them make the last seven items. Starting at
        // size - 7 and stepping by 2 meets the counts alone; a blank would be read by toInt as 0
        // and pass for a count.
        for (qsizetype i = items.size() - 7; i < items.size(); i += 2)
            got << items[i].toInt();
        QCOMPARE(got, counts);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it, at the end.
QTEST_GUILESS_MAIN(TestInformationFile)
#include "test_information_file.moc"
