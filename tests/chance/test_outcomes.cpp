// Outcome codes and which rows the chance figures count.
#include "chance/outcomes.h"
#include "outcome_reference.h"
#include "signs_text.h"

#include <QTest>

using namespace brolvax;

// Checks a row's code as a base-3 number in which match 1 is the lowest digit and the signs 1, X
// and 2 are the digits 0, 1 and 2. Qt Test runs the private slots as tests and feeds a slot from
// the one with the same name plus _data, so such a pair must be renamed together.
class TestOutcomes : public QObject {
    Q_OBJECT

private slots:
    void codeOfSigns_data();
    void codeOfSigns();
    void codeIsReadBack();
    void rowsOfEachForm_data();
    void rowsOfEachForm();
    void differingMatches_data();
    void differingMatches();
};

void TestOutcomes::codeOfSigns_data()
{
    QTest::addColumn<QString>("signs");
    QTest::addColumn<int>("code");
    QTest::newRow("thirteen ones") << "1111111111111" << 0;
    QTest::newRow("match 1 is the lowest digit") << "X111111111111" << 1;
    QTest::newRow("match 2") << "1211111111111" << 6;
    // Match 13 weighs 3 to the power 12, which is 531441, and the sign 2 is the digit 2, so the
    // code is 1062882.
    QTest::newRow("match 13 is the highest digit") << "1111111111112" << 2 * 531441;
    QTest::newRow("thirteen twos") << "2222222222222" << kOutcomeCount - 1;
    QTest::newRow("an unfinished match") << "11111E1111111" << -1;
    QTest::newRow("a lower-case x") << "x111111111111" << -1;
    QTest::newRow("a match left empty") << "111111111111" << -1;
}

void TestOutcomes::codeOfSigns()
{
    QFETCH(QString, signs);
    QFETCH(int, code);
    QCOMPARE(rowCodeOf(signsOf(signs)).value_or(-1), code);
}

void TestOutcomes::codeIsReadBack()
{
    // 4242 is 3 + 27 + 81 + 2 * 243 + 2 * 729 + 2187, so its signs are 1X1XX22X11111, and 797161
    // is thirteen digits of 1, the row of X throughout. Going from code to signs and back shows
    // whether both directions agree on the order of the digits.
    for (const int code : {0, 1, 2, 3, 4242, 797161, kOutcomeCount - 1}) {
        Signs signs;
        for (int i = 0; i < kMatchCount; ++i)
            signs[i] = signFromCode(signCodeOfOutcome(code, i));
        QCOMPARE(rowCodeOf(signs).value_or(-1), code);
    }
}

// The created rows are row strings, the corrected ones row texts; a row
// holding anything but 1, X or 2 is left out and counted.
void TestOutcomes::rowsOfEachForm_data()
{
    QTest::addColumn<QStringList>("tipsrader");
    QTest::addColumn<QStringList>("rowTexts");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("leftOut");
    QTest::newRow("two rows") << QStringList {"E,X,1,1,1,1,1,1,1,1,1,1,1,1", "E,2,2,2,2,2,2,2,2,2,2,2,2,2"}
                              << QStringList {" X 1 1 1 1 1 1 1 1 1 1 1 1", " 2 2 2 2 2 2 2 2 2 2 2 2 2"}
                              << QList<int> {1, kOutcomeCount - 1} << 0;
    // The row with Y and the row of three signs are dropped and bring leftOut to 2. The last row
    // has X at match 13, so its code is 1 * 531441.
    QTest::newRow("an edited sign and a short row")
        << QStringList {"E,1,1,1,1,1,1,Y,1,1,1,1,1,1", "E,1,1,1", "E,1,1,1,1,1,1,1,1,1,1,1,1,X"}
        << QStringList {" 1 1 1 1 1 1 Y 1 1 1 1 1 1", " 1 1 1", " 1 1 1 1 1 1 1 1 1 1 1 1 X"}
        << QList<int> {531441} << 2;
    // An empty string still counts as a row that was left out, so leftOut is 1 and not 0.
    QTest::newRow("an empty place of rader") << QStringList {""} << QStringList {""} << QList<int> {} << 1;
    // A row that collected more signs is compared by its first 13.
    QTest::newRow("a row text of fifteen signs")
        << QStringList {"E,X,1,1,1,1,1,1,1,1,1,1,1,1"} << QStringList {" X 1 1 1 1 1 1 1 1 1 1 1 1 2 2"}
        << QList<int> {1} << 0;
}

void TestOutcomes::rowsOfEachForm()
{
    QFETCH(QStringList, tipsrader);
    QFETCH(QStringList, rowTexts);
    QFETCH(QList<int>, codes);
    QFETCH(int, leftOut);
    const std::vector<int> expected(codes.begin(), codes.end());
    const std::vector<QString> rader(tipsrader.begin(), tipsrader.end());
    const std::vector<QString> texts(rowTexts.begin(), rowTexts.end());

    ChanceRows rows = chanceRowsOfTipsrader(rader);
    QCOMPARE(rows.codes, expected);
    QCOMPARE(rows.leftOut, leftOut);
    rows = chanceRowsOfRowTexts(texts);
    QCOMPARE(rows.codes, expected);
    QCOMPARE(rows.leftOut, leftOut);
    // The same rows once more as parsed signs, so that the function in the test namespace is held
    // to the same codes and count as the two above.
    std::vector<Signs> signs;
    for (const QString& tipsrad : rader)
        signs.push_back(signsOfTipsrad(tipsrad));
    rows = test::chanceRowsOfSigns(signs);
    QCOMPARE(rows.codes, expected);
    QCOMPARE(rows.leftOut, leftOut);
}

void TestOutcomes::differingMatches_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("differing");
    QTest::newRow("the same") << "1X21X21X21X2X"
                              << "1X21X21X21X2X" << 0;
    QTest::newRow("the first and the last") << "1X21X21X21X2X"
                                            << "2X21X21X21X21" << 2;
    QTest::newRow("all") << "1111111111111"
                         << "X2X2X2X2X2X2X" << 13;
}

void TestOutcomes::differingMatches()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, differing);
    // Both texts need thirteen finished signs, as the optional codes are dereferenced without a
    // check. A match counts once however far apart its digits are: 1 against 2 at the first match
    // and X against 1 at the last give 2.
    QCOMPARE(test::differingMatches(*rowCodeOf(signsOf(a)), *rowCodeOf(signsOf(b))), differing);
}

QTEST_GUILESS_MAIN(TestOutcomes)
#include "test_outcomes.moc"
