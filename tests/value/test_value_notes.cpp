// The lines of Värde beside its figures: the share of the rows playing each
// sign, the mark of a value ratio above 1, and the line of the kept rows.
#include "signs_text.h"

#include "chance/outcomes.h"
#include "value/own_row_shares.h"
#include "value/value_notes.h"
#include "value/value_text.h"

#include <QTest>

using namespace brolvax;

using SignShares = std::array<double, brolvax::kSignCount>;
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(SignShares)

namespace {

int codeOf(const char* signs)
{
    return *rowCodeOf(signsOf(QString::fromUtf8(signs)));
}

}  // namespace

class TestValueNotes : public QObject {
    Q_OBJECT

private slots:
    void rowSignShares_data();
    void rowSignShares();
    void ratioMarkedAboveOne_data();
    void ratioMarkedAboveOne();
    void keptRows_data();
    void keptRows();
    void explainedFigures();
};

void TestValueNotes::rowSignShares_data()
{
    QTest::addColumn<std::vector<int>>("rows");
    QTest::addColumn<int>("match");
    QTest::addColumn<SignShares>("shares");
    const int ones = codeOf("1111111111111");
    const int mixed = codeOf("1X21X21X21X21");
    QTest::newRow("no rows") << std::vector<int> {} << 1 << SignShares {0, 0, 0};
    QTest::newRow("one row") << std::vector<int> {mixed} << 2 << SignShares {0, 100, 0};
    QTest::newRow("the last match") << std::vector<int> {mixed, ones} << 13 << SignShares {100, 0, 0};
    // A row given twice counts twice.
    QTest::newRow("a twin") << std::vector<int> {mixed, mixed, ones, ones} << 3 << SignShares {50, 0, 50};
    QTest::newRow("thirds") << std::vector<int> {ones, codeOf("XXXXXXXXXXXXX"), codeOf("2222222222222")} << 7
                            << SignShares {100.0 / 3, 100.0 / 3, 100.0 / 3};
}

void TestValueNotes::rowSignShares()
{
    QFETCH(std::vector<int>, rows);
    QFETCH(int, match);
    QFETCH(SignShares, shares);
    const PerCent all = ownRowShares(rows);
    for (int code = 0; code < kSignCount; ++code)
        QCOMPARE(all[match - 1][code], shares[code]);
}

void TestValueNotes::ratioMarkedAboveOne_data()
{
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    QTest::newRow("above one") << 0.5 << 0.4 << "1,25 ▲";
    QTest::newRow("one") << 0.4 << 0.4 << "1,00";
    // Shown as 1,00, so not above 1 to the player either.
    QTest::newRow("just above one") << 0.4019 << 0.4 << "1,00";
    QTest::newRow("1,01 as shown") << 0.4041 << 0.4 << "1,01 ▲";
    QTest::newRow("below one") << 0.2 << 0.4 << "0,50";
    QTest::newRow("nobody plays it") << 0.2 << 0.0 << "–";
}

void TestValueNotes::ratioMarkedAboveOne()
{
    QFETCH(double, own);
    QFETCH(double, share);
    QFETCH(QString, text);
    const ShownRatio ratio = shownRatio(own, share);
    QCOMPARE(ratio.text, text);
    QCOMPARE(ratio.aboveOne, text.endsWith(kRatioAboveOneMark));
}

void TestValueNotes::keptRows_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("line");
    QTest::newRow("40 of 300") << 40 << 300 << "Behöll de 40 av 300 rader som har högst värde.";
    QTest::newRow("one") << 1 << 300 << "Behöll den av 300 rader som har högst värde.";
    QTest::newRow("one of two") << 1 << 2 << "Behöll den av 2 rader som har högst värde.";
}

void TestValueNotes::keptRows()
{
    QFETCH(int, kept);
    QFETCH(int, rows);
    QFETCH(QString, line);
    QCOMPARE(keptRowsMessage(kept, rows), line);
}

// The four figures a newcomer asks about have one sentence each.
void TestValueNotes::explainedFigures()
{
    for (const QString& name : {kWinChanceName, kStakeBackName, kReturnedName, QStringLiteral("Värdekvot")}) {
        const QString sentence = figureExplanation(name);
        QVERIFY2(sentence.endsWith(u'.') && sentence.count(u'.') == 1, qPrintable(name + ": " + sentence));
    }
    QVERIFY(figureExplanation(kExpectedWinTotalName).isEmpty());
}

QTEST_GUILESS_MAIN(TestValueNotes)
#include "test_value_notes.moc"
