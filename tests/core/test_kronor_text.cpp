// Kronor as a player types them, and as the program writes them.
#include "core/kronor_text.h"

#include <QTest>

using namespace brolvax;

// Amounts are whole öre in a long long, 100 to the krona, both when a typed text is read and when
// a text is written. The writing tests feed their result back to the reader, so the two must agree
// on group blanks, decimal comma and unit.
class TestKronorText : public QObject {
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void written_data();
    void written();
    void wholeAndFigures();
};

void TestKronorText::typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("ore");  // -1: not kronor
    QTest::newRow("whole kronor") << "1250" << 125000LL;
    QTest::newRow("0") << "0" << 0LL;
    QTest::newRow("blanks around") << "  40 " << 4000LL;
    QTest::newRow("groups with blanks") << "1 500 000" << 150000000LL;
    QTest::newRow("groups with no-break spaces") << QString::fromUtf8("1\u00a0500\u00a0000") << 150000000LL;
    QTest::newRow("groups with thin spaces") << QString::fromUtf8("1\u2009500\u2009000") << 150000000LL;
    QTest::newRow("groups with narrow no-break spaces") << QString::fromUtf8("2\u202f500") << 250000LL;
    QTest::newRow("groups with points") << "1.500.000" << 150000000LL;
    // A point followed by three digits separates groups, while one followed by one or two digits
    // is a decimal point. So 1.500 is 1500 kronor, but 350.5 is 350 kronor and 50 öre.
    QTest::newRow("a point before three digits groups") << "1.500" << 150000LL;
    QTest::newRow("decimal comma") << "350,50" << 35050LL;
    QTest::newRow("decimal comma, one digit") << "350,5" << 35050LL;
    QTest::newRow("decimal point, one digit") << "350.5" << 35050LL;
    QTest::newRow("decimal point, two digits") << "350.05" << 35005LL;
    QTest::newRow("groups and öre") << "1 500 350,50" << 150035050LL;
    QTest::newRow("point groups and decimal comma") << "1.500,25" << 150025LL;
    QTest::newRow("kr at the end") << "350 kr" << 35000LL;
    QTest::newRow("kr without a blank") << "350,50kr" << 35050LL;
    QTest::newRow("groups, öre and kr") << "1 500 000,50 kr" << 150000050LL;
    QTest::newRow("Kr") << "12 Kr" << 1200LL;

    QTest::newRow("empty") << "" << -1LL;
    QTest::newRow("blanks only") << "   " << -1LL;
    QTest::newRow("only kr") << "kr" << -1LL;
    QTest::newRow("negative") << "-5" << -1LL;
    QTest::newRow("plus") << "+5" << -1LL;
    QTest::newRow("exponent") << "1e9" << -1LL;
    QTest::newRow("letters") << "mycket" << -1LL;
    QTest::newRow("three decimals") << "350,505" << -1LL;
    // Unlike the point, a comma never separates groups, and three digits are too many for öre, so
    // the text is refused rather than read as 1500 or as 1,5.
    QTest::newRow("a comma before three digits") << "1,500" << -1LL;
    QTest::newRow("a comma without digits after it") << "350," << -1LL;
    QTest::newRow("a decimal without digits before it") << ",50" << -1LL;
    QTest::newRow("a group of two digits") << "1 50 000" << -1LL;
    QTest::newRow("a group of four digits") << "1 5000" << -1LL;
    QTest::newRow("a first group of four digits") << "1500 000" << -1LL;
    QTest::newRow("two kinds of groups") << "1 500.000" << -1LL;
    // The points can't all separate groups, as the last one has two digits after it, and a point
    // can't have both meanings in one text.
    QTest::newRow("point groups and a decimal point") << "1.500.50" << -1LL;
    QTest::newRow("two blanks in a group") << "1  500" << -1LL;
    QTest::newRow("kr in front") << "kr 350" << -1LL;
    QTest::newRow("another unit") << "350 sek" << -1LL;
    // These are the Arabic-Indic digits one and two, which QChar::isDigit accepts, so the check
    // for digits must be narrower than that.
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0662") << -1LL;
    QTest::newRow("too many for the amount") << "99999999999999999999" << -1LL;
    // In öre this leaves room for 99 more: 9223372036854775799 is still below the largest long
    // long, 9223372036854775807.
    QTest::newRow("the most that is held") << "92233720368547757" << 9223372036854775700LL;
}

void TestKronorText::typed()
{
    QFETCH(QString, text);
    QFETCH(long long, ore);
    // -1 can stand for a refused text because a text with a minus sign is refused as well, so no
    // accepted amount is negative.
    QCOMPARE(kronorInOre(text).value_or(-1), ore);
}

void TestKronorText::written_data()
{
    QTest::addColumn<long long>("ore");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole kronor") << 150035000LL << "1\u00A0500\u00A0350 kr";
    QTest::newRow("öre") << 150035050LL << "1\u00A0500\u00A0350,50 kr";
    QTest::newRow("three digits, no group") << 99900LL << "999 kr";
    QTest::newRow("four digits, one group") << 100000LL << "1\u00A0000 kr";
    QTest::newRow("below zero in groups") << -123456700LL << "-1\u00A0234\u00A0567 kr";
    QTest::newRow("one öre") << 1LL << "0,01 kr";
    QTest::newRow("0") << 0LL << "0 kr";
    QTest::newRow("below zero") << -2800LL << "-28 kr";
    QTest::newRow("below zero with öre") << -2850LL << "-28,50 kr";
    // The whole kronor are 0 here, and an integer 0 has no sign, so the minus must be taken from
    // the amount itself.
    QTest::newRow("under a krona below zero") << -50LL << "-0,50 kr";
    // The lowest long long has no positive counterpart, so the text can't be made by negating the
    // amount in the same type.
    QTest::newRow("the lowest amount")
        << std::numeric_limits<long long>::min() << "-92\u00A0233\u00A0720\u00A0368\u00A0547\u00A0758,08 kr";
}

void TestKronorText::written()
{
    QFETCH(long long, ore);
    QFETCH(QString, text);
    QCOMPARE(kronorText(ore), text);
    // What is written reads back as the same amount.
    if (ore >= 0)
        QCOMPARE(kronorInOre(text).value_or(-1), ore);
}

// Whole kronor and kronor figures end as every amount does.
void TestKronorText::wholeAndFigures()
{
    // The argument is in kronor here and not in öre as for kronorText. Figures from
    // kronorFigureText keep two decimals even when they are whole, so 15 becomes 15,00 kr where an
    // amount would be 15 kr.
    QCOMPARE(wholeKronorText(25'000'000), "25\u00A0000\u00A0000 kr");
    QCOMPARE(wholeKronorText(0), "0 kr");
    QCOMPARE(wholeKronorText(-28), "-28 kr");
    QCOMPARE(kronorFigureText(357.674), "357,67 kr");
    QCOMPARE(kronorFigureText(15), "15,00 kr");
    QCOMPARE(kronorFigureText(2'182'557.974), "2\u00A0182\u00A0557,97 kr");
    QCOMPARE(kronorFigureText(-342.7397), "-342,74 kr");
    // A figure that rounds to no öre has no sign.
    QCOMPARE(kronorFigureText(-0.004), "0,00 kr");
}

QTEST_GUILESS_MAIN(TestKronorText)
#include "test_kronor_text.moc"
