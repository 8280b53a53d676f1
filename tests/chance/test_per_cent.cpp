// Dina procent: each match's numbers in proportion to their sum, the
// finished matches of a result row, and what "Klistra in procent" and
// "Klistra in odds" take.
#include "chance/per_cent.h"
#include "core/pasted_numbers.h"
#include "signs_text.h"

#include <QTest>

#include <type_traits>

using namespace brolvax;

// Makes the enum a metatype, so that it can be a data column and be read back with QFETCH. The
// macro specialises a Qt template, which is why it stands outside the namespace and takes the full
// name.
Q_DECLARE_METATYPE(brolvax::PastedKind)

// Per cent and chances do not pass for each other; signChances is the way.
static_assert(!std::is_convertible_v<PerCent, SignChances>);
// Tested in both directions, since a converting constructor or operator on one of the types would
// open one direction and leave the other closed.
static_assert(!std::is_convertible_v<SignChances, PerCent>);
static_assert(!std::is_convertible_v<const PerCent&, const SignChances&>);
static_assert(!std::is_convertible_v<const SignChances&, const PerCent&>);

namespace {

// Thirteen times 45, 30,5 and 24.5, which add up to 100 and mix decimal comma and decimal point.
// With a separator of one character a match takes 12 characters plus the separator. Tests below
// cut and replace by position and rely on that: mid(3) drops the first number, and replace(3, 4,
// ...) hits the second.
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
    // The heading and the match numbers put extra digits in the text, which a paste must not take
    // for per cent or odds. The numbers are filled in by the last arg call, so a per cent sign
    // inside them is not searched for place markers.
    QString text = QStringLiteral("1 X 2");
    for (int match = 1; match <= kMatchCount; ++match)
        text += QStringLiteral("\n%1. Lag A - Lag B %2").arg(match).arg(numbers);
    return text;
}

}  // namespace

// The data slots for pastes give a kind and a text, and the test slots choose pastedPerCent or
// perCentOfOdds by the kind. Both return either the thirteen matches or a message in Swedish, so a
// test first settles which of the two it holds. The messages are compared in full, so a change of
// wording must be made here too.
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
    // An empty list stands for no result. With all three at 0 there is no sum to divide by.
    QTest::newRow("all 0") << MatchPerCent {0, 0, 0} << QList<double> {};
    // The three add up to 100, so it is the sign of -10 that must be refused and not the sum.
    QTest::newRow("a negative number") << MatchPerCent {50, -10, 60} << QList<double> {};
    QTest::newRow("over 100") << MatchPerCent {150, 0, 0} << QList<double> {};
}

void TestPerCent::matchChances()
{
    QFETCH(MatchPerCent, perCent);
    QFETCH(QList<double>, chances);
    // The namespace is spelled out because the test slot of the same name hides the free function
    // inside the class.
    const auto result = brolvax::matchChances(perCent);
    QCOMPARE(result.has_value(), !chances.isEmpty());
    // The loop also asks for a result, so that nothing is dereferenced or looked up in the empty
    // list when no chances are expected.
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
    // Stops the test before the loop below would dereference an empty result. 33.3 / 99.9 is one
    // third, whereas 33.3 / 100 would not be.
    QVERIFY(typedBack);
    for (const double chance : *typedBack)
        QCOMPARE(chance, 1.0 / 3);
    QCOMPARE(signChances(evenPerCent()), evenChances());
}

void TestPerCent::givenResults()
{
    PerCent perCent = evenPerCent();
    perCent[1] = {70, 20, 10};
    // A finished match gets 1 for its sign and 0 for the other two, whatever its per cent were; an
    // E keeps the chances it had. Match 2 therefore stays at 0.7, 0.2 and 0.1, and match 4 at one
    // third each.
    const SignChances given = brolvax::givenResults(signChances(perCent), signsOf("2EXEEEEEEEEE1"));
    QCOMPARE(given[0], (std::array<double, kSignCount> {0, 0, 1}));
    QCOMPARE(given[1], (std::array<double, kSignCount> {0.7, 0.2, 0.1}));
    QCOMPARE(given[2], (std::array<double, kSignCount> {0, 1, 0}));
    QCOMPARE(given[3], (std::array<double, kSignCount> {1.0 / 3, 1.0 / 3, 1.0 / 3}));
    QCOMPARE(given[12], (std::array<double, kSignCount> {1, 0, 0}));
}

// What a paste of per cent or of odds makes of a text: each match as the
// boxes show it, with one decimal. Odds become per cent in proportion to
// their inverses.
void TestPerCent::pasted_data()
{
    QTest::addColumn<PastedKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MatchPerCent>("match");
    const MatchPerCent published {45, 30.5, 24.5};
    QTest::newRow("blanks") << PastedKind::PerCent << thirtyNine(" ") << published;
    QTest::newRow("tabs, as copied from a table") << PastedKind::PerCent << thirtyNine("\t") << published;
    QTest::newRow("semicolons") << PastedKind::PerCent << thirtyNine(";") << published;
    QTest::newRow("a line a number, CR LF") << PastedKind::PerCent << thirtyNine("\r\n") + "\r\n"
                                            << published;
    QTest::newRow("several between, around the text")
        << PastedKind::PerCent << "  " + thirtyNine(" ;\t ") + " \n"
        << published;
    QTest::newRow("per cent signs, as on a web page")
        << PastedKind::PerCent << thirtyNine("% ") + "%" << published;
    QTest::newRow("a line a match, names in front")
        << PastedKind::PerCent << matchLines("45 % 30,5 % 24.5 %") << published;
    // The line holds six numbers besides the match number. Those with a per cent sign are taken
    // here, and the odds paste of the same line further down takes the three without one.
    QTest::newRow("per cent and odds on a web page's line")
        << PastedKind::PerCent << matchLines("| 55% - 26% - 19% | 1,80 - 3,60 - 4,40")
        << MatchPerCent {55, 26, 19};
    // The numbers are kept as they were pasted and not scaled up to 100; bringing them into
    // proportion is the work of matchChances.
    QTest::newRow("adding up to 95, as rounded")
        << PastedKind::PerCent << matchLines("45 30 20") << MatchPerCent {45, 30, 20};
    QTest::newRow("adding up to 105, as rounded")
        << PastedKind::PerCent << matchLines("45 35 25") << MatchPerCent {45, 35, 25};
    QTest::newRow("adding up to 94,96: 95,0 with one decimal")
        << PastedKind::PerCent << matchLines("44,96 30 20") << MatchPerCent {45, 30, 20};
    // 1/1,8 + 1/3,6 + 1/4,4 = 1,0606: 52,38 %, 26,19 % and 21,43 %.
    const MatchPerCent luton {52.4, 26.2, 21.4};
    // The shares come from the unrounded inverses: 0,5556 / 1,0606 is 52,4 %, while inverses
    // rounded to two decimals would give 0,56 / 1,07, or 52,3 %.
    QTest::newRow("odds: a line a match") << PastedKind::Odds << matchLines("1,80 3,60 4,40") << luton;
    QTest::newRow("odds: per cent and odds on a web page's line")
        << PastedKind::Odds << matchLines("| 55% - 26% - 19% | 1,80 - 3,60 - 4,40") << luton;
    // With the order turned round the result is the same, so it is the per cent sign that tells
    // the numbers apart and not their place in the line.
    QTest::newRow("odds: odds before per cent")
        << PastedKind::Odds << matchLines("1.80 3.60 4.40 55 % 26 % 19 %") << luton;
    QTest::newRow("odds: inverses adding up to 0,95")
        << PastedKind::Odds << matchLines("2 4 5") << MatchPerCent {52.6, 26.3, 21.1};
    // 0,5 / 1,3 is 38,46 % and 0,4 / 1,3 is 30,77 %. Rounded one by one they add up to 100,1, and
    // no number is adjusted to make it 100.
    QTest::newRow("odds: inverses adding up to 1,30")
        << PastedKind::Odds << matchLines("2 2,5 2,5") << MatchPerCent {38.5, 30.8, 30.8};
}

void TestPerCent::pasted()
{
    QFETCH(PastedKind, kind);
    QFETCH(QString, text);
    QFETCH(MatchPerCent, match);
    const auto result = kind == PastedKind::PerCent ? pastedPerCent(text) : perCentOfOdds(text);
    // An error is looked for first, so that a refused paste fails with its own message instead of
    // an exception from std::get.
    if (const QString* error = std::get_if<QString>(&result))
        QFAIL(qPrintable(*error));
    // All thirteen matches are held against the same three numbers, so a text in the data must
    // repeat them for every match.
    for (const MatchPerCent& pasted : std::get<PerCent>(result))
        QCOMPARE(pasted, match);
}

// A paste that is not what it should be changes nothing and says why.
void TestPerCent::pastedErrors_data()
{
    QTest::addColumn<PastedKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString sum
        = QStringLiteral("Texten att klistra in har talen för match %1 med summan %2, inte 100. "
                         "Kopiera procenten, tre för varje match. Inga procent har ändrats.");
    QString zeroes = thirtyNine(" ");
    // The first 12 characters are the three numbers of match 1, so the text still has 39 numbers
    // and it is the sum that is wrong.
    zeroes.replace(0, 12, QStringLiteral("0 0,0 0.0"));
    QTest::newRow("one match all 0") << PastedKind::PerCent << zeroes << sum.arg(1).arg("0,0");
    QTest::newRow("odds pasted as per cent")
        << PastedKind::PerCent << matchLines("1,80 3,60 4,40") << sum.arg(1).arg("9,8");
    QTest::newRow("adding up to 94,9")
        << PastedKind::PerCent << matchLines("44,9 30 20") << sum.arg(1).arg("94,9");
    QTest::newRow("adding up to 105,1")
        << PastedKind::PerCent << matchLines("45,1 35 25") << sum.arg(1).arg("105,1");
    QTest::newRow("a later match off")
        << PastedKind::PerCent
        << matchLines("45 30,5 24.5").replace("7. Lag A - Lag B 45", "7. Lag A - Lag B 60")
        << sum.arg(7).arg("115,0");
    QTest::newRow("a word")
        << PastedKind::PerCent << thirtyNine(" ").replace(3, 4, "abcd")
        << "Texten att klistra in har \"abcd\" som tal nummer 2; den ska bara ha tal (med "
           "decimalkomma eller decimalpunkt). Inga procent har ändrats.";
    // The comma is a decimal mark and does not separate numbers, so the text is a single piece
    // that is no number. That is reported rather than the wrong count of numbers.
    QTest::newRow("commas between numbers") << PastedKind::PerCent << "45,30,25"
                                            << "Texten att klistra in har \"45,30,25\" som tal "
                                               "nummer 1; den ska bara ha tal (med decimalkomma "
                                               "eller decimalpunkt). Inga procent har ändrats.";
    // The new number takes the place of the 45 that mid(3) cuts away, which keeps the count at 39
    // and leaves the minus sign as the thing to report.
    QTest::newRow("a negative number")
        << PastedKind::PerCent << "-5 " + thirtyNine(" ").mid(3)
        << "Texten att klistra in har \"-5\" som tal nummer 1; den ska bara ha tal "
           "(med decimalkomma eller decimalpunkt). Inga procent har ändrats.";
    QTest::newRow("over 100") << PastedKind::PerCent << "100.5 " + thirtyNine(" ").mid(3)
                              << "Texten att klistra in har 100,5 som tal nummer 1; en procent är högst 100. "
                                 "Inga procent har ändrats.";
    // The replaced text is also found in the line of match 12, so two numbers become 145. The
    // message names the first of them: match 1 has numbers 1 to 3, so match 2 starts at number 4.
    QTest::newRow("over 100 in a line of a match")
        << PastedKind::PerCent
        << matchLines("45 30,5 24.5").replace("2. Lag A - Lag B 45", "2. Lag A - Lag B 145")
        << "Texten att klistra in har 145 som tal nummer 4; en procent är högst 100. Inga procent har "
           "ändrats.";
    QTest::newRow("38 numbers")
        << PastedKind::PerCent << thirtyNine(" ").mid(3)
        << "Texten att klistra in har 38 tal, men det ska vara 39: 1, X och 2 för var och "
           "en av de 13 matcherna, i matchordning. Inga procent har ändrats.";
    QTest::newRow("nothing")
        << PastedKind::PerCent << " \n"
        << "Texten att klistra in har 0 tal, men det ska vara 39: 1, X och 2 för var och "
           "en av de 13 matcherna, i matchordning. Inga procent har ändrats.";
    const QString notOdds = QStringLiteral(
        "Texten att klistra in har tal för match %1 som inte ser ut som odds (1/odds blir tillsammans %2). "
        "Kopiera tre odds för varje match. Inga procent har ändrats.");
    // 1/55 + 1/26 + 1/19 shown as 0,02 + 0,04 + 0,05.
    QTest::newRow("odds: per cent marked")
        << PastedKind::Odds << matchLines("55% 26% 19%") << notOdds.arg(1).arg("0,11");
    // Here too the inverses are rounded before they are added: 0,02 + 0,03 + 0,04 is 0,09,
    // although the exact sum, 0,0958, would be shown as 0,10.
    QTest::newRow("odds: per cent unmarked")
        << PastedKind::Odds << thirtyNine(" ") << notOdds.arg(1).arg("0,09");
    QTest::newRow("odds: inverses adding up to 0,94")
        << PastedKind::Odds << matchLines("2 4 5,3") << notOdds.arg(1).arg("0,94");
    QTest::newRow("odds: inverses adding up to 1,31")
        << PastedKind::Odds << matchLines("2 2,5 2,44") << notOdds.arg(1).arg("1,31");
    // The sum in the message is 0,91 + 0,28 + 0,23 = 1,42, from inverses rounded to two decimals;
    // the exact sum would be shown as 1,41.
    QTest::newRow("odds: a later match off")
        << PastedKind::Odds
        << matchLines("1,80 3,60 4,40").replace("9. Lag A - Lag B 1,80", "9. Lag A - Lag B 1,10")
        << notOdds.arg(9).arg("1,42");
    // The inverses add up to about 1,51, which is also outside the range, but the message about
    // the least odds comes first.
    QTest::newRow("odds: odds under 1,01")
        << PastedKind::Odds << matchLines("1 3,60 4,40")
        << "Texten att klistra in har 1,00 som odds nummer 1; ett odds är minst "
           "1,01. Inga procent har ändrats.";
    QTest::newRow("odds: 38 numbers")
        << PastedKind::Odds << thirtyNine(" ").mid(3)
        << "Texten att klistra in har 38 tal, men det ska vara 39: 1, X och 2 för var och "
           "en av de 13 matcherna, i matchordning. Inga procent har ändrats.";
}

void TestPerCent::pastedErrors()
{
    QFETCH(PastedKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto result = kind == PastedKind::PerCent ? pastedPerCent(text) : perCentOfOdds(text);
    QVERIFY(std::holds_alternative<QString>(result));
    QCOMPARE(std::get<QString>(result), message);
}

void TestPerCent::odds_data()
{
    // The odds of match 7, the 19th to 21st numbers; every other match is 3 3 3.
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QList<double>>("perCent");
    QTest::addColumn<QString>("message");
    // 1/1,5 of 1/1,5 + 1/4,2 + 1/6 is 62,2 %.
    QTest::newRow("a favourite") << "1,50 4,20 6,00" << QList<double> {62.2, 22.2, 15.6} << QString();
    // The inverses 0,990, 0,038 and 0,020 add up to 1,048, so even the lowest odds allowed pass
    // when the other two are high enough.
    QTest::newRow("the least odds there are") << "1,01 26 51" << QList<double> {94.5, 3.7, 1.9} << QString();
    QTest::newRow("equal odds") << "2.9 2.9 2.9" << QList<double> {33.3, 33.3, 33.3} << QString();
    // 1,01 is allowed for a single sign, so here it is the sum that is refused: 0,99 three times
    // is 2,97.
    QTest::newRow("equal odds of a sure sign each")
        << "1.01 1.01 1.01" << QList<double> {}
        << "Texten att klistra in har tal för match 7 som inte ser ut som odds (1/odds blir tillsammans "
           "2,97). "
           "Kopiera tre odds för varje match. Inga procent har ändrats.";
    QTest::newRow("odds of 1")
        << "1,00 26 51" << QList<double> {}
        << "Texten att klistra in har 1,00 som odds nummer 19; ett odds är minst 1,01. "
           "Inga procent har ändrats.";
    // The message must come before any division by the odds, and it gives the place in the whole
    // text: 18 numbers in front, then the second of match 7.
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
    // A message in the data means the paste must be refused. The list of per cent is empty in
    // those rows, so the test returns before it is indexed.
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
