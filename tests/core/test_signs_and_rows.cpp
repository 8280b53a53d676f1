/*
 * Checks the conversions between sign codes, sign texts and the 27-character row string, together
 * with the grouping of 13 matches into blocks and the empty state of the row arrays. Most tests
 * build a row with makeTipsrad from a 13-sign text and then read it back by position, by count or
 * as a whole. Codes and array indexes start at 0, while matches, blocks and places within a block
 * start at 1, and many of the cases guard the step between the two. Each test makes its own data,
 * so their order does not matter.
 */
#include "core/row_arrays.h"
#include "core/signs.h"
#include "core/tipsrad.h"

#include "signs_text.h"

#include <QTest>

using namespace brolvax;

class TestSignsAndRows : public QObject {
    Q_OBJECT
private slots:
    void signCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sign");
        QTest::newRow("0 is one") << 0 << "1";
        QTest::newRow("1 is cross") << 1 << "X";
        QTest::newRow("2 is two") << 2 << "2";
    }
    void signCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, sign);
        QCOMPARE(signFromCode(code), sign);
        QCOMPARE(codeOfSign(sign), code);
    }
    // Whatever is not exactly "1", "X" or "2" gives -1, including a small "x" and the "E" that
    // opens a row string. In the other direction, a code past 2 gives an empty text.
    void notSigns()
    {
        QCOMPARE(codeOfSign(u"E"), -1);
        QCOMPARE(codeOfSign(u"x"), -1);
        QCOMPARE(codeOfSign(u""), -1);
        QVERIFY(signFromCode(3).isEmpty());
    }

    void blocks_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("index");
        QTest::newRow("first of block 1") << 1 << 1 << 0;
        QTest::newRow("third of block 1") << 1 << 3 << 2;
        QTest::newRow("first of block 2") << 2 << 1 << 3;
        QTest::newRow("third of block 3") << 3 << 3 << 8;
        QTest::newRow("first of block 4") << 4 << 1 << 9;
        QTest::newRow("fourth of block 4 is match 13") << 4 << 4 << 12;
    }
    // Checks both directions: block 4, place 4 gives index 12, and match 13 leads back to block 4.
    // Plain division by three would put match 13 in a fifth block.
    void blocks()
    {
        QFETCH(int, block);
        QFETCH(int, p);
        QFETCH(int, index);
        QCOMPARE(matchIndexInBlock(block, p), index);
        QCOMPARE(blockOfMatch(index + 1), block);
    }
    void blockSizesAndMembership()
    {
        // Entry 0 is a filler, so that the match number can be used as the index.
        const int expected[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
        for (int match = 1; match <= kMatchCount; ++match)
            QCOMPARE(blockOfMatch(match), expected[match]);
        QCOMPARE(blockSize(1), 3);
        QCOMPARE(blockSize(3), 3);
        QCOMPARE(blockSize(4), 4);
    }

    void rowString()
    {
        const QString row = makeTipsrad(signsOf("1X21112X11XX2"));
        QCOMPARE(row, QString("E,1,X,2,1,1,1,2,X,1,1,X,X,2"));
        QCOMPARE(row.size(), kTipsradLength);
        QCOMPARE(row.at(0), QChar('E'));
        // Positions count from 1 here: the commas stand at the even ones, 2 to 26, and the signs
        // at the odd ones, 3 to 27.
        for (int pos = 2; pos <= 26; pos += 2)
            QCOMPARE(row.at(pos - 1), QChar(','));
        QCOMPARE(makeTipsrad(signsOf("1111111111111")), QString("E,1,1,1,1,1,1,1,1,1,1,1,1,1"));
    }
    // The run writes each row into the text its rader entry holds: into that
    // text's own characters when it is a row string, never into a text a
    // list still shows.
    void rowStringIntoItsText()
    {
        // Value-initialised codes are all 0, which is the sign "1".
        SignCodes ones {};
        QString text = makeTipsrad(signsOf("1X21112X11XX2"));
        // The address is taken while no other QString shares the characters. If it is unchanged
        // after the write, the row was written in place without a new allocation.
        const QChar* own = text.constData();
        writeTipsrad(text, ones);
        QCOMPARE(text, QString("E,1,1,1,1,1,1,1,1,1,1,1,1,1"));
        QCOMPARE(text.constData(), own);

        // The copy shares its characters with text until one of them is changed. The next write
        // must detach first, or the twos would show up in this copy too.
        const QString shown = text;
        SignCodes twos {};
        twos.fill(2);
        writeTipsrad(text, twos);
        QCOMPARE(text, QString("E,2,2,2,2,2,2,2,2,2,2,2,2,2"));
        QCOMPARE(shown, QString("E,1,1,1,1,1,1,1,1,1,1,1,1,1"));

        // This text is too short to hold a row, so writeTipsrad has to replace it whole instead of
        // filling in signs.
        QString shorter = QStringLiteral("E,1");
        writeTipsrad(shorter, twos);
        QCOMPARE(shorter, text);
    }
    void signPositions()
    {
        const QString row = makeTipsrad(signsOf("1X21112X11XX2"));
        QCOMPARE(signOfMatch(row, 1), QString("1"));
        QCOMPARE(signOfMatch(row, 2), QString("X"));
        QCOMPARE(signOfMatch(row, 8), QString("X"));
        QCOMPARE(signOfMatch(row, 13), QString("2"));  // position 27, the last character
        // Match 14 would stand at position 29, past the 27 characters, and gives an empty text
        // instead of reading beyond the end.
        QVERIFY(signOfMatch(row, 14).isEmpty());
        QVERIFY(signOfMatch(QString("E,1"), 2).isEmpty());
        QCOMPARE(signsOfTipsrad(row), signsOf("1X21112X11XX2"));
    }
    void counts_data()
    {
        QTest::addColumn<QString>("signs");
        QTest::addColumn<int>("ettor");
        QTest::addColumn<int>("kryss");
        QTest::addColumn<int>("tvaor");
        QTest::newRow("all ones") << "1111111111111" << 13 << 0 << 0;
        QTest::newRow("defaults shape") << "111111XXX2222" << 6 << 3 << 4;
        QTest::newRow("mixed") << "1X21112X11XX2" << 6 << 4 << 3;
    }
    void counts()
    {
        QFETCH(QString, signs);
        QFETCH(int, ettor);
        QFETCH(int, kryss);
        QFETCH(int, tvaor);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(signCounts(makeTipsrad(signsOf(signs))), (SignCounts {ettor, kryss, tvaor}));
    }
    void equalityIsExactText()
    {
        const QString a = makeTipsrad(signsOf("1X21112X11XX2"));
        QVERIFY(a == makeTipsrad(signsOf("1X21112X11XX2")));
        QVERIFY(a != makeTipsrad(signsOf("1X21112X11XX1")));
    }
    void rowArraysStartEmpty()
    {
        RowArrays arrays;
        // size() is cast because QCOMPARE wants both sides to be of the same type.
        QCOMPARE(int(arrays.rader.size()), kRaderCapacity);
        QVERIFY(arrays.rader[0].isEmpty());
        QVERIFY(arrays.rader[10000].isEmpty());
        for (int i = 0; i < kMatchCount; ++i) {
            QVERIFY(arrays.grundrad[i].isEmpty());
            QCOMPARE(arrays.andrad[i], 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSignsAndRows)
#include "test_signs_and_rows.moc"
