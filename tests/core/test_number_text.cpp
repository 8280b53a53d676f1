/*
 * Checks how typed text becomes numbers and how numbers become text. Reading comes in three
 * degrees of strictness: leadingNumber takes what stands at the start and falls back to 0,
 * numberValue wants the whole text to be a number, and wholeNumberValue wants an integer that fits
 * in 64 bits. The last two return an empty optional when they refuse. Writing uses a decimal
 * comma, for shares in per cent, for numbers with fixed decimals and for numbers as they would be
 * typed.
 */
#include "core/number_text.h"

#include <QTest>

using namespace brolvax;

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void leading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // The values are written as 28.0 and not 28 because Qt Test checks the type of a streamed
        // value against the type of its column.
        QTest::newRow("digits") << "28" << 28.0;
        QTest::newRow("leading blanks") << "   2000" << 2000.0;
        QTest::newRow("trailing letters") << "12x" << 12.0;
        // Text without a number gives 0, the same as a typed 0, so a caller that must tell them
        // apart needs numberValue.
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("fraction") << "10000.5" << 10000.5;
        QTest::newRow("negative") << "-5" << -5.0;
    }
    void leading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    void number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "28" << true << 28.0;
        QTest::newRow("blanks around") << "  10000 " << true << 10000.0;
        QTest::newRow("fraction point") << "10000.5" << true << 10000.5;
        QTest::newRow("fraction comma") << "2,5" << true << 2.5;
        QTest::newRow("negative") << "-5" << true << -5.0;
        // A double holds this size, so the text is accepted here, while whole_data has the same
        // text refused as too big for 64 bits.
        QTest::newRow("huge") << "99999999999999999999" << true << 1e20;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("digits then letters") << "12x" << false << 0.0;
        QTest::newRow("blank inside") << "1 2" << false << 0.0;
    }
    void number()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const auto parsed = numberValue(text);
        // This comparison returns from the test when it fails, so the optional is known to hold a
        // value when it is dereferenced below.
        QCOMPARE(parsed.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*parsed, value);
    }

    void whole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isWhole");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("plain") << "28" << true << 28LL;
        QTest::newRow("blanks") << " 7 " << true << 7LL;
        QTest::newRow("zero") << "0" << true << 0LL;
        QTest::newRow("negative") << "-5" << true << -5LL;
        // A fraction is refused and not rounded or cut off to 2.
        QTest::newRow("fraction") << "2.5" << false << 0LL;
        QTest::newRow("letters") << "abc" << false << 0LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << false << 0LL;
    }
    void whole()
    {
        QFETCH(QString, text);
        QFETCH(bool, isWhole);
        QFETCH(qlonglong, value);
        const auto parsed = wholeNumberValue(text);
        QCOMPARE(parsed.has_value(), isWhole);
        if (isWhole)
            QCOMPARE(*parsed, value);
    }

    void share_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("text");
        QTest::newRow("a third") << 1 << 3 << "33,3 %";
        QTest::newRow("two thirds round up") << 2 << 3 << "66,7 %";
        QTest::newRow("an eighth, half rounds up") << 1 << 8 << "12,5 %";
        QTest::newRow("all") << 28 << 28 << "100,0 %";
        QTest::newRow("none") << 0 << 28 << "0,0 %";
        // 5 of 10000 is 0,05 %, exactly half of the last decimal shown, and goes up to 0,1; 4 of
        // 10000 is 0,04 % and goes down.
        QTest::newRow("5 of 10000") << 5 << 10000 << "0,1 %";
        QTest::newRow("4 of 10000") << 4 << 10000 << "0,0 %";
        // No rows at all must give 0,0 % without a division by 0.
        QTest::newRow("of no rows") << 0 << 0 << "0,0 %";
    }

    void share()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(QString, text);
        QCOMPARE(shareText(part, whole), text);
    }

    void decimalComma_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("typed");
        QTest::newRow("whole") << 145.0 << 2 << "145,00"
                               << "145";
        QTest::newRow("a tenth") << 100.5 << 1 << "100,5"
                                 << "100,5";
        // The fixed text rounds to the given decimals, while the typed text takes no count of
        // decimals and keeps 0,6251 whole. For 145 the typed text has neither a comma nor zeroes.
        QTest::newRow("rounded to its decimals") << 0.6251 << 2 << "0,63"
                                                 << "0,6251";
        QTest::newRow("below zero") << -2.54 << 1 << "-2,5"
                                    << "-2,54";
    }

    void decimalComma()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, fixed);
        QFETCH(QString, typed);
        QCOMPARE(decimalCommaText(value, decimals), fixed);
        QCOMPARE(typedNumberText(value), typed);
    }

    void signedNumbers()
    {
        // Zero and positive numbers get a blank where a negative number has its minus, so 7 and -3
        // take up the same width.
        QCOMPARE(signedForm(0), QString(" 0"));
        QCOMPARE(signedForm(7), QString(" 7"));
        QCOMPARE(signedForm(500), QString(" 500"));
        QCOMPARE(signedForm(-3), QString("-3"));
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
