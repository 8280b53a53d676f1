// Dina procent: each match's numbers in proportion to their sum, the
// finished matches of a result row, and what "Klistra in procent" and
// "Klistra in odds" take.
#include "chance/per_cent.h"
#include "signs_text.h"

#include <QTest>

#include <type_traits>

using namespace brolvax;

// Per cent and chances do not pass for each other; signChances is the way.
static_assert(!std::is_convertible_v<PerCent, SignChances>);
static_assert(!std::is_convertible_v<SignChances, PerCent>);
static_assert(!std::is_convertible_v<const PerCent&, const SignChances&>);
static_assert(!std::is_convertible_v<const SignChances&, const PerCent&>);

namespace {

QString thirtyNine(const QString& between)
{
    QStringList numbers;
    for (int i = 0; i < kMatchCount; ++i)
        numbers << QStringLiteral("45") << QStringLiteral("30,5") << QStringLiteral("24.5");
    return numbers.join(between);
}

// A heading and one line a match, team names in front of the numbers.
QString matchLines(const QString& numbers)
{
    QString text = QStringLiteral("1 X 2");
    for (int match = 1; match <= kMatchCount; ++match)
        text += QStringLiteral("\n%1. Lag A - Lag B %2").arg(match).arg(numbers);
    return text;
}

}  // namespace

class TestPerCent : public QObject {
    Q_OBJECT

private slots:
    void matchChances_data();
    void matchChances();
    void evenIsOneThirdExactly();
    void givenResults();
    void pasted_data();
    void pasted();
    void pastedErrors_data();
    void pastedErrors();
    void odds_data();
    void odds();
};

void TestPerCent::matchChances_data()
{
    QTest::addColumn<MatchPerCent>("perCent");
    QTest::addColumn<QList<double>>("chances");
    QTest::newRow("adding up to 100") << MatchPerCent {50, 30, 20} << QList<double> {0.5, 0.3, 0.2};
    QTest::newRow("as published, adding up to 99")
        << MatchPerCent {45, 30, 24} << QList<double> {45.0 / 99, 30.0 / 99, 24.0 / 99};
    QTest::newRow("one sign certain") << MatchPerCent {0, 100, 0} << QList<double> {0, 1, 0};
    QTest::newRow("small numbers") << MatchPerCent {1, 1, 2} << QList<double> {0.25, 0.25, 0.5};
    QTest::newRow("all 0") << MatchPerCent {0, 0, 0} << QList<double> {};
    QTest::newRow("a negative number") << MatchPerCent {50, -10, 60} << QList<double> {};
    QTest::newRow("over 100") << MatchPerCent {150, 0, 0} << QList<double> {};
}

void TestPerCent::matchChances()
{
    QFETCH(MatchPerCent, perCent);
    QFETCH(QList<double>, chances);
    const auto result = brolvax::matchChances(perCent);
    QCOMPARE(result.has_value(), !chances.isEmpty());
    for (int code = 0; result && code < kSignCount; ++code)
        QCOMPARE((*result)[code], chances[code]);
}

void TestPerCent::evenIsOneThirdExactly()
{
    for (const auto& match : signChances(evenPerCent())) {
        for (const double chance : match)
            QCOMPARE(chance, 1.0 / 3);
    }
    // The boxes show even as 33,3: typed back it is still one third.
    const auto typedBack = brolvax::matchChances({33.3, 33.3, 33.3});
    QVERIFY(typedBack);
    for (const double chance : *typedBack)
        QCOMPARE(chance, 1.0 / 3);
    QCOMPARE(signChances(evenPerCent()), evenChances());
}

void TestPerCent::givenResults()
{
    PerCent perCent = evenPerCent();
    perCent[1] = {70, 20, 10};
    const SignChances given = brolvax::givenResults(signChances(perCent), signsOf("2EXEEEEEEEEE1"));
    QCOMPARE(given[0], (std::array<double, kSignCount> {0, 0, 1}));
    QCOMPARE(given[1], (std::array<double, kSignCount> {0.7, 0.2, 0.1}));
    QCOMPARE(given[2], (std::array<double, kSignCount> {0, 1, 0}));
    QCOMPARE(given[3], (std::array<double, kSignCount> {1.0 / 3, 1.0 / 3, 1.0 / 3}));
    QCOMPARE(given[12], (std::array<double, kSignCount> {1, 0, 0}));
}

void TestPerCent::pasted_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks") << thirtyNine(" ");
    QTest::newRow("tabs, as copied from a table") << thirtyNine("\t");
    QTest::newRow("semicolons") << thirtyNine(";");
    QTest::newRow("a line a number, CR LF") << thirtyNine("\r\n") + "\r\n";
    QTest::newRow("several between, around the text") << "  " + thirtyNine(" ;\t ") + " \n";
    QTest::newRow("per cent signs, as on a web page") << thirtyNine("% ") + "%";
    QTest::newRow("a line a match, names in front") << matchLines("45 % 30,5 % 24.5 %");
}

void TestPerCent::pasted()
{
    QFETCH(QString, text);
    const auto result = pastedPerCent(text);
    QVERIFY(std::holds_alternative<PastedPerCent>(result));
    const PastedPerCent& pasted = std::get<PastedPerCent>(result);
    for (const MatchPerCent& match : pasted.perCent)
        QCOMPARE(match, (MatchPerCent {45, 30.5, 24.5}));
    QVERIFY(pasted.zeroMatches.isEmpty());
}

void TestPerCent::pastedErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("zeroMatches");
    QString zeroes = thirtyNine(" ");
    zeroes.replace(0, 12, QStringLiteral("0 0,0 0.0"));
    QTest::newRow("one match all 0") << zeroes << QString() << QList<int> {1};
    QTest::newRow("a word")
        << thirtyNine(" ").replace(3, 4, "abcd")
        << "Texten att klistra in har \"abcd\" som tal nummer 2; den ska bara ha tal (med "
           "decimalkomma eller decimalpunkt). Inga procent har ändrats."
        << QList<int> {};
    QTest::newRow("commas between numbers") << "45,30,25"
                                            << "Texten att klistra in har \"45,30,25\" som tal "
                                               "nummer 1; den ska bara ha tal (med decimalkomma "
                                               "eller decimalpunkt). Inga procent har ändrats."
                                            << QList<int> {};
    QTest::newRow("a negative number")
        << "-5 " + thirtyNine(" ").mid(3)
        << "Texten att klistra in har \"-5\" som tal nummer 1; den ska bara ha tal "
           "(med decimalkomma eller decimalpunkt). Inga procent har ändrats."
        << QList<int> {};
    QTest::newRow("over 100") << "100.5 " + thirtyNine(" ").mid(3)
                              << "Texten att klistra in har 100,5 som tal nummer 1; en procent är högst 100. "
                                 "Inga procent har ändrats."
                              << QList<int> {};
    QTest::newRow("over 100 in a line of a match")
        << matchLines("45 30,5 24.5").replace("2. Lag A - Lag B 45", "2. Lag A - Lag B 145")
        << "Texten att klistra in har 145 som tal nummer 4; en procent är högst 100. Inga procent har "
           "ändrats."
        << QList<int> {};
    QTest::newRow("38 numbers")
        << thirtyNine(" ").mid(3)
        << "Texten att klistra in har 38 tal, men det ska vara 39: 1, X och 2 för var och "
           "en av de 13 matcherna, i matchordning. Inga procent har ändrats."
        << QList<int> {};
    QTest::newRow("40 numbers")
        << thirtyNine(" ") + " 1"
        << "Texten att klistra in har 40 tal, men det ska vara 39: 1, X och 2 för var och "
           "en av de 13 matcherna, i matchordning. Inga procent har ändrats."
        << QList<int> {};
    QTest::newRow("nothing")
        << " \n"
        << "Texten att klistra in har 0 tal, men det ska vara 39: 1, X och 2 för var och "
           "en av de 13 matcherna, i matchordning. Inga procent har ändrats."
        << QList<int> {};
}

void TestPerCent::pastedErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QList<int>, zeroMatches);
    const auto result = pastedPerCent(text);
    if (message.isEmpty()) {
        QVERIFY(std::holds_alternative<PastedPerCent>(result));
        QCOMPARE(std::get<PastedPerCent>(result).zeroMatches, zeroMatches);
        QCOMPARE(zeroMatchMessage(zeroMatches.front()),
            "Match 1 har 0 procent på alla tre tecknen. Matchen behåller sina tidigare procent.");
    } else {
        QVERIFY(std::holds_alternative<QString>(result));
        QCOMPARE(std::get<QString>(result), message);
    }
}

void TestPerCent::odds_data()
{
    // The odds of match 7, the 19th to 21st numbers; every other match is 3 3 3.
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QList<double>>("perCent");
    QTest::addColumn<QString>("message");
    // 1/1,5 of 1/1,5 + 1/4,2 + 1/6 is 62,2 %.
    QTest::newRow("a favourite") << "1,50 4,20 6,00" << QList<double> {62.2, 22.2, 15.6} << QString();
    QTest::newRow("the least odds there are") << "1,01 26 51" << QList<double> {94.5, 3.7, 1.9} << QString();
    QTest::newRow("equal odds") << "1.01 1.01 1.01" << QList<double> {33.3, 33.3, 33.3} << QString();
    QTest::newRow("odds of 1")
        << "1,00 26 51" << QList<double> {}
        << "Texten att klistra in har 1,00 som odds nummer 19; ett odds är minst 1,01. "
           "Inga procent har ändrats.";
    QTest::newRow("odds of 0")
        << "2 0 3" << QList<double> {}
        << "Texten att klistra in har 0,00 som odds nummer 20; ett odds är minst 1,01. "
           "Inga procent har ändrats.";
}

void TestPerCent::odds()
{
    QFETCH(QString, odds);
    QFETCH(QList<double>, perCent);
    QFETCH(QString, message);
    QStringList matches(kMatchCount, QStringLiteral("3 3 3"));
    matches[6] = odds;
    const auto result = perCentOfOdds(matches.join(u'\n'));
    if (!message.isEmpty()) {
        QVERIFY(std::holds_alternative<QString>(result));
        QCOMPARE(std::get<QString>(result), message);
        return;
    }
    QVERIFY(std::holds_alternative<PerCent>(result));
    const PerCent& taken = std::get<PerCent>(result);
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchPerCent expected
            = i == 6 ? MatchPerCent {perCent[0], perCent[1], perCent[2]} : MatchPerCent {33.3, 33.3, 33.3};
        QCOMPARE(taken[i], expected);
    }
}

QTEST_GUILESS_MAIN(TestPerCent)
#include "test_per_cent.moc"
