// The 39 numbers of a paste, as players copy them from web pages and
// spreadsheets, and what is said about a text that does not hold them.
#include "core/pasted_numbers.h"

#include <QTest>

using namespace brolvax;

// The "kind" column and its QFETCH carry a PastedKind through Qt's meta-type system, which has to
// know the type.
Q_DECLARE_METATYPE(PastedKind)

namespace {

// Match m's numbers are m, 20 + m and 40 + m (m from 1), so a number taken
// from the wrong place shows; "{m}" in a line's format is the match number.
QString matchLine(int match, const QString& format)
{
    // Each arg() fills the lowest marker left, so for match 1 "%1% %2% %3%" becomes "1% 21% 41%":
    // a "%" with no digit after it is not a marker and stays as text. The "{m}" is filled last,
    // outside that numbering, so a format may show the match number without shifting the three
    // values.
    return format.arg(match)
        .arg(20 + match)
        .arg(40 + match)
        .replace(QStringLiteral("{m}"), QString::number(match));
}

// The break stands between matches only, with none after the last. A blank as the break therefore
// puts all 39 numbers on a single line, which is how the tests get text without any line
// structure.
QString table(
    const QString& format, const QString& heading = {}, const QString& lineBreak = QStringLiteral("\n"))
{
    QStringList lines;
    // Without this check, an empty heading would put an empty line in front of every table.
    if (!heading.isEmpty())
        lines << heading;
    for (int match = 1; match <= kMatchCount; ++match)
        lines << matchLine(match, format);
    return lines.join(lineBreak);
}

// Every match 7, 8 and 9: the numbers beside the ones expected().
PastedNumbers sevenEightNine()
{
    PastedNumbers numbers {};
    // The remainder starts again at each match: places 0, 1 and 2 hold 7, 8 and 9, and place 3
    // holds 7 again.
    for (int n = 0; n < kPastedNumberCount; ++n)
        numbers[n] = 7 + n % kSignCount;
    return numbers;
}

PastedNumbers expected()
{
    PastedNumbers numbers {};
    for (int match = 1; match <= kMatchCount; ++match) {
        // Matches count from 1 and places from 0. Match 1 fills places 0 to 2 with 1, 21 and 41,
        // and match 13 fills places 36 to 38 with 13, 33 and 53.
        numbers[(match - 1) * kSignCount] = match;
        numbers[(match - 1) * kSignCount + 1] = 20 + match;
        numbers[(match - 1) * kSignCount + 2] = 40 + match;
    }
    return numbers;
}

}  // namespace

class TestPastedNumbers : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void markedAndUnmarkedOnALine_data();
    void markedAndUnmarkedOnALine();
    void refused_data();
    void refused();
    void tooLongIsRefusedUnread();
};

// There is no column for the result, since each of these texts has to give the numbers of
// expected(), whatever its separators, signs or extra words.
void TestPastedNumbers::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks") << table("%1 %2 %3", {}, " ");
    QTest::newRow("one line a match") << table("%1 %2 %3");
    QTest::newRow("one line a number, CR LF") << table("%1\r\n%2\r\n%3", {}, "\r\n") + "\r\n";
    QTest::newRow("tabs, as copied from a spreadsheet") << table("%1\t%2\t%3");
    QTest::newRow("semicolons") << table("%1;%2;%3", {}, ";");
    QTest::newRow("per cent signs") << table("%1% %2% %3%", {}, " ");
    QTest::newRow("per cent signs after a blank") << table("%1 % %2 % %3 %", {}, " ");
    // The no-break space is decoded from UTF-8 into one character, so here the sign is parted from
    // its number by something other than a plain blank.
    QTest::newRow("per cent signs after a no-break space")
        << table(QString::fromUtf8("%1\u00a0% %2\u00a0% %3\u00a0%"), {}, " ");
    QTest::newRow("match number and teams in front") << table("{m}. Lag A - Lag B %1 %2 %3");
    // The heading adds the numbers 1 and 2, so the text holds 41. They must not count: a line
    // needs at least three numbers to stand for a match.
    QTest::newRow("a heading line") << table("%1 %2 %3", "1 X 2");
    QTest::newRow("a web page's table")
        << table("Match\tHemma - Borta\t%1 %\t%2 %\t%3 %", "Match\tLag\t1\tX\t2", "\r\n");
    QTest::newRow("CR line breaks") << table("%1 %2 %3", {}, "\r");
    QTest::newRow("empty lines between") << table("%1 %2 %3", {}, "\n\n");
    // Match 1 reads "7 8 1 21 41", and the last three numbers of the line are the ones wanted.
    QTest::newRow("more numbers in front on a line") << table("7 8 %1 %2 %3");
}

// Where no line mixes numbers marked "%" with others, per cent and odds
// are read alike.
void TestPastedNumbers::read()
{
    QFETCH(QString, text);
    for (const PastedKind kind : {PastedKind::PerCent, PastedKind::Odds}) {
        const auto result = pastedMatchNumbers(text, kind);
        // QFAIL leaves the function, so a refusal shows its own message here and the std::get
        // below is reached only when there are numbers.
        if (const QString* error = std::get_if<QString>(&result))
            QFAIL(qPrintable(*error));
        QCOMPARE(std::get<PastedNumbers>(result), expected());
    }
}

// A web page's line of a match: its per cent marked "%" and its odds. A
// paste of per cent takes the marked numbers, one of odds the others.
void TestPastedNumbers::markedAndUnmarkedOnALine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PastedKind>("kind");
    QTest::addColumn<PastedNumbers>("numbers");
    const QString perCentFirst = table("{m}. Lag A - Lag B | %1% - %2% - %3% | 7 - 8 - 9");
    const QString oddsFirst = table("{m}\tLag A - Lag B\t7\t8\t9\t%1 %\t%2 %\t%3 %");
    // Each match adds six numbers to one long line, 78 in all. With no line ends to go by, only
    // the "%" tells the 39 of one kind from the 39 of the other.
    const QString oneLine = table("%1% %2% %3% 7 8 9", {}, " ");
    QTest::newRow("per cent, then odds: per cent") << perCentFirst << PastedKind::PerCent << expected();
    QTest::newRow("per cent, then odds: odds") << perCentFirst << PastedKind::Odds << sevenEightNine();
    QTest::newRow("odds, then per cent: per cent") << oddsFirst << PastedKind::PerCent << expected();
    QTest::newRow("odds, then per cent: odds") << oddsFirst << PastedKind::Odds << sevenEightNine();
    QTest::newRow("all on one line: per cent") << oneLine << PastedKind::PerCent << expected();
    QTest::newRow("all on one line: odds") << oneLine << PastedKind::Odds << sevenEightNine();
}

void TestPastedNumbers::markedAndUnmarkedOnALine()
{
    QFETCH(QString, text);
    QFETCH(PastedKind, kind);
    QFETCH(PastedNumbers, numbers);
    const auto result = pastedMatchNumbers(text, kind);
    if (const QString* error = std::get_if<QString>(&result))
        QFAIL(qPrintable(*error));
    QCOMPARE(std::get<PastedNumbers>(result), numbers);
}

// Each row pairs a text with the whole message expected. Faults in a single piece name that piece
// and its place counted from 1, while the other rows expect a count of numbers or of table lines.
void TestPastedNumbers::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString notANumber = QStringLiteral(
        "Texten att klistra in har \"%1\" som tal nummer %2; den ska bara ha tal (med decimalkomma eller "
        "decimalpunkt). Inga procent har ändrats.");
    const QString count = QStringLiteral(
        "Texten att klistra in har %1 tal, men det ska vara 39: 1, X och 2 för var och en av de 13 "
        "matcherna, i matchordning. Inga procent har ändrats.");
    const QString lines = QStringLiteral(
        "Texten att klistra in har %1 rader med minst tre tal, men det ska vara 13: en rad för varje "
        "match, med procenten för 1, X och 2 sist på raden. Inga procent har ändrats.");
    // This begins "1 21 41 2 22 42". Taking mid(2) drops the first number and its blank, so a row
    // that puts one bad piece in front has 39 pieces again and only that piece is at fault.
    const QString flat = table("%1 %2 %3", {}, " ");
    QTest::newRow("a word") << QString(flat).replace(" 21 ", " abcd ") << notANumber.arg("abcd").arg(2);
    // Only one number stands before the word, yet the word is what gets reported, not the count.
    // Its 30 characters are shown as 20 and an ellipsis.
    QTest::newRow("a long word is cut")
        << "1 " + QString(30, u'x') << notANumber.arg(QString(20, u'x') + "…").arg(2);
    QTest::newRow("commas between numbers") << "45,30,25" << notANumber.arg("45,30,25").arg(1);
    QTest::newRow("a negative number") << "-5 " + flat.mid(2) << notANumber.arg("-5").arg(1);
    QTest::newRow("an exponent") << "1e9 " + flat.mid(2) << notANumber.arg("1e9").arg(1);
    QTest::newRow("a per cent sign in front") << "%1 " + flat.mid(2) << notANumber.arg("%1").arg(1);
    QTest::newRow("a per cent sign alone") << "% " + flat << notANumber.arg("%").arg(1);
    // The first sign belongs to the 1 before it. The second has no number of its own and is
    // reported as number 2.
    QTest::newRow("two per cent signs") << "1 % % " + flat.mid(2) << notANumber.arg("%").arg(2);
    QTest::newRow("38 numbers") << flat.mid(2) << count.arg(38);
    QTest::newRow("40 numbers") << flat + " 1" << count.arg(40);
    QTest::newRow("nothing") << " \n" << count.arg(0);
    // section() from field 1 drops the first line and leaves 12. The word "Lag" on each line is
    // not reported here, unlike the word in the flat text above: the complaint is about the number
    // of lines.
    QTest::newRow("12 lines of a table") << table("Lag %1 %2 %3").section(u'\n', 1) << lines.arg(12);
    QTest::newRow("a 14th line of three numbers")
        << table("Lag %1 %2 %3") + "\nOmsättning 12 345 678 kr" << lines.arg(14);
    // The first match keeps only two numbers, so its line no longer counts and 12 of the 13
    // remain.
    QTest::newRow("a table line of two numbers")
        << table("Lag %1 %2 %3").replace("Lag 1 21 41", "Lag 1 21") << lines.arg(12);
}

void TestPastedNumbers::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto result = pastedMatchNumbers(text, PastedKind::PerCent);
    // Checked before std::get, which would throw if the text had been accepted.
    QVERIFY(std::holds_alternative<QString>(result));
    QCOMPARE(std::get<QString>(result), message);
}

void TestPastedNumbers::tooLongIsRefusedUnread()
{
    // 39 good numbers, then blanks up to the bound: still read.
    QString text = table("%1 %2 %3");
    // The padding brings the text to exactly kMostPastedLength, so the bound itself is still
    // allowed.
    text += QString(kMostPastedLength - text.size(), u' ');
    QVERIFY(std::holds_alternative<PastedNumbers>(pastedMatchNumbers(text, PastedKind::PerCent)));
    // One character more is refused, whatever it holds.
    text += u' ';
    // The 39 numbers are still there, so only the length can cause this refusal. Asking for odds
    // here, after per cent above, shows that the bound does not depend on the kind.
    const auto result = pastedMatchNumbers(text, PastedKind::Odds);
    QVERIFY(std::holds_alternative<QString>(result));
    QCOMPARE(std::get<QString>(result), "Urklippet innehåller för mycket text. Kopiera bara procenttalen.");
}

QTEST_GUILESS_MAIN(TestPastedNumbers)
#include "test_pasted_numbers.moc"
