// The figures of the last correction: the stake, the rows at each prize
// level, the best count now and the best still reachable.

#include "correction/correction_run.h"
#include "row_texts.h"
#include "statistics/correction_figures.h"
#include "statistics_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

// Checks the figures computed from a correction, in two ways. The table test feeds counts of right
// signs straight into correctionFigures and compares each field with the row's expected values.
// The other test lets correctRows produce the counts from row texts first, so the two steps are
// also tried together.
class TestCorrectionFigures : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void fromCorrectionRun();
};

void TestCorrectionFigures::figures_data()
{
    QTest::addColumn<QString>("resultRow");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("levels");  // 13, 12, 11, 10 right, fewer
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("reachable");
    QTest::addColumn<int>("unfinished");

    // The ten counts fall as one 13, two 12s, one 11 and three 10s, while 9, 0 and 7 share the
    // last level, giving 1, 2, 1, 3, 3.
    QTest::newRow("every level") << "1X21X21X21X21" << QList<int> {13, 12, 12, 11, 10, 10, 10, 9, 0, 7}
                                 << QList<int> {1, 2, 1, 3, 3} << 13 << 13 << 0;
    // The reachable count is the best row plus the unfinished matches: 11 + 2 = 13.
    QTest::newRow("two unfinished") << "1X2E1X21EX211" << QList<int> {11, 9, 11, 4}
                                    << QList<int> {0, 0, 2, 0, 2} << 11 << 13 << 2;
    QTest::newRow("best below 10") << "1X2EEEEEEEEEE" << QList<int> {3, 1, 2} << QList<int> {0, 0, 0, 0, 3}
                                   << 3 << 13 << 10;
    QTest::newRow("all unfinished") << "EEEEEEEEEEEEE" << QList<int> {0, 0, 0} << QList<int> {0, 0, 0, 0, 3}
                                    << 0 << 13 << 13;
    // With no rows there is nothing to build on, so the reachable count stays 0 and not 0 + 2.
    QTest::newRow("no rows") << "1X2E1X21EX211" << QList<int> {} << QList<int> {0, 0, 0, 0, 0} << 0 << 0 << 2;
}

void TestCorrectionFigures::figures()
{
    QFETCH(QString, resultRow);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, levels);
    QFETCH(int, best);
    QFETCH(int, reachable);
    QFETCH(int, unfinished);

    const CorrectionFigures f = correctionFigures(correctionOf(
        QStringLiteral("05-14-2004"), resultRow, std::vector<int>(counts.begin(), counts.end())));
    QCOMPARE(f.rowFileDate, QStringLiteral("05-14-2004"));
    QCOMPARE(f.resultRow, signsOf(resultRow));
    QCOMPARE(f.rowCount, counts.size());
    QCOMPARE(f.stake, counts.size());
    QCOMPARE(QList<int>(f.prizeLevels.begin(), f.prizeLevels.end()), levels);
    QCOMPARE(f.best, best);
    QCOMPARE(f.bestReachable, reachable);
    QCOMPARE(f.unfinished, unfinished);
}

// The counts the correction run gives, against a result with matches 4 and 9
// unfinished: 11, 10 and 3 right.
void TestCorrectionFigures::fromCorrectionRun()
{
    // An E equals no sign of a row, so the first row gets 11 right, not 13. The second also misses
    // match 1 and gets 10, and the all-2 row is right at matches 3, 7 and 11.
    const QString result = QStringLiteral("1X2E1X21EX211");
    std::vector<QString> rowTexts;
    for (const QString& row : QStringList {"1X211X21XX211", "2X2X1X21XX211", "2222222222222"})
        rowTexts.push_back(rowTextOf(signList(row)));
    const CorrectionOutcome outcome
        = correctRows(rowTexts, signsOf(QStringLiteral("1X211X21XX211")), signsOf(result));

    const CorrectionFigures f
        = correctionFigures({QStringLiteral("05-14-2004"), signsOf(result), outcome.counts, {}, {}});
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(QList<int>(f.prizeLevels.begin(), f.prizeLevels.end()), (QList<int> {0, 0, 1, 1, 1}));
    QCOMPARE(f.best, 11);
    QCOMPARE(f.bestReachable, 13);
    QCOMPARE(f.unfinished, 2);
    QCOMPARE(f.stake, 3);
}

QTEST_GUILESS_MAIN(TestCorrectionFigures)
#include "test_correction_figures.moc"
