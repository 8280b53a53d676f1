// Raderna efter värde and the rows "Behåll raderna" keeps: best first,
// equal values in the rows' own order, the kept rows in their own order;
// and on a small set of rows, the ranking and the rows kept by the values
// the naive figures give.
#include "value/row_ranking.h"
#include "value_by_outcome.h"
#include "value_fixture.h"

using namespace brolvax;
using namespace brolvax::test;

using Values = QList<double>;
using Indices = QList<int>;

class TestRowsByValue : public QObject {
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void kept_data();
    void kept();
    void keptByTheNaiveValues();
};

void TestRowsByValue::ranking_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<Indices>("ranking");
    QTest::newRow("best first") << Values {0.5, 2.25, 0.75} << Indices {1, 2, 0};
    QTest::newRow("equal values in the rows' order") << Values {1, 3, 1, 3, 2} << Indices {1, 3, 4, 0, 2};
    // 0,1 + 0,2 is not 0,3 in floating point; the two rows are worth the same.
    QTest::newRow("equal but for the last bits") << Values {0.1 + 0.2, 0.3, 0.25} << Indices {0, 1, 2};
    QTest::newRow("a value just above another") << Values {0.3, 0.3 * (1 + 1e-6)} << Indices {1, 0};
    QTest::newRow("all worth nothing") << Values {0, 0, 0} << Indices {0, 1, 2};
    QTest::newRow("one row") << Values {4} << Indices {0};
    QTest::newRow("no rows") << Values {} << Indices {};
}

void TestRowsByValue::ranking()
{
    QFETCH(Values, values);
    QFETCH(Indices, ranking);
    const std::vector<double> rowValues(values.begin(), values.end());
    const std::vector<int> actual = rowsByValue(rowValues);
    QCOMPARE(Indices(actual.begin(), actual.end()), ranking);
}

void TestRowsByValue::kept_data()
{
    QTest::addColumn<Indices>("ranking");
    QTest::addColumn<int>("keep");
    QTest::addColumn<Indices>("kept");
    QTest::newRow("two of five, in their own order") << Indices {3, 0, 4, 1, 2} << 2 << Indices {0, 3};
    QTest::newRow("all but one") << Indices {3, 0, 4, 1, 2} << 4 << Indices {0, 1, 3, 4};
    QTest::newRow("one") << Indices {3, 0, 4, 1, 2} << 1 << Indices {3};
    QTest::newRow("more than there are") << Indices {1, 0} << 5 << Indices {0, 1};
    QTest::newRow("none") << Indices {1, 0} << 0 << Indices {};
    QTest::newRow("below none") << Indices {1, 0} << -1 << Indices {};
}

void TestRowsByValue::kept()
{
    QFETCH(Indices, ranking);
    QFETCH(int, keep);
    QFETCH(Indices, kept);
    const std::vector<int> order(ranking.begin(), ranking.end());
    const std::vector<int> actual = bestRows(order, keep);
    QCOMPARE(Indices(actual.begin(), actual.end()), kept);
}

// Six rows, one of them twice: ranked by the values, and the three best
// kept, as the naive values rank them. The twins stand side by side.
void TestRowsByValue::keptByTheNaiveValues()
{
    const QStringList rows {
        "1X21X21X21X2X", "2222222222222", "1X21X21X21X22", "X2X12X1X1X2X1", "1X21X21X21X22", "1111111111111"};
    const std::vector<int> codes = codesOf(rows);
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    const RoundMoney money {2'000'000, 0};
    const std::optional<ValueReading> reading = RowSetValue(codes).reading(own, shares, money);
    QVERIFY(reading);
    const NaiveValue naive = naiveValue(codes, own, shares, money, publicRightChancesMatchByMatch);
    std::vector<int> naiveRanking(codes.size());
    std::iota(naiveRanking.begin(), naiveRanking.end(), 0);
    std::stable_sort(naiveRanking.begin(), naiveRanking.end(), [&naive](int a, int b) {
        return naive.rowValues[static_cast<std::size_t>(a)] > naive.rowValues[static_cast<std::size_t>(b)]
            && !nearTo(
                naive.rowValues[static_cast<std::size_t>(a)], naive.rowValues[static_cast<std::size_t>(b)]);
    });
    const std::vector<int> ranking = rowsByValue(reading->rowValues);
    QCOMPARE(ranking, naiveRanking);
    const auto twin = std::find(ranking.begin(), ranking.end(), 2);
    QVERIFY(twin + 1 != ranking.end() && *(twin + 1) == 4);
    std::vector<int> best(naiveRanking.begin(), naiveRanking.begin() + 3);
    std::sort(best.begin(), best.end());
    QCOMPARE(bestRows(ranking, 3), best);
    QCOMPARE(rowsAt(codes, best).size(), std::size_t {3});
    QCOMPARE(rowsAt(codes, best)[0], codes[static_cast<std::size_t>(best[0])]);
}

QTEST_GUILESS_MAIN(TestRowsByValue)
#include "test_rows_by_value.moc"
