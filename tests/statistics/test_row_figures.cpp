// The figures of the created rows: per match the rows holding each sign, per
// sign the spread over the rows, the grundrad signs and the locks.

#include "generation/generation_run.h"
#include "generation/random_source.h"
#include "statistics/row_figures.h"
#include "statistics_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// Per match the rows holding "1", "X" and "2" as three digits, the 13
// matches separated by blanks: "301 211 ...".
QString matchCountsText(const RowFigures& figures)
{
    QStringList groups;
    for (const MatchFigures& m : figures.matches)
        groups.append(QStringLiteral("%1%2%3").arg(m.rows[0]).arg(m.rows[1]).arg(m.rows[2]));
    return groups.join(u' ');
}

// Per sign the spread as "n:rows" for every n some row holds.
QStringList spreadText(const RowFigures& figures)
{
    QStringList perSign;
    for (const SignSpread& spread : figures.spread) {
        QStringList entries;
        for (int n = 0; n <= kMatchCount; ++n) {
            if (spread[n] > 0)
                entries.append(QStringLiteral("%1:%2").arg(n).arg(spread[n]));
        }
        perSign.append(entries.join(u' '));
    }
    return perSign;
}

}  // namespace

class TestRowFigures : public QObject {
    Q_OBJECT

private slots:
    void countsAndSpread_data();
    void countsAndSpread();
    void grundradAndLocks();
    void runWithLocks();
};

void TestRowFigures::countsAndSpread_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("after");  // entries of rader beyond the run's rows
    QTest::addColumn<int>("klaraRader");
    QTest::addColumn<QString>("matchCounts");
    QTest::addColumn<QStringList>("spread");  // ettor, kryss, tvåor

    QTest::newRow("four rows") << kFourRows << QStringList() << 4
                               << "301 211 202 211 211 211 112 103 202 301 301 211 103"
                               << QStringList {"0:1 6:1 7:1 13:1", "0:2 3:2", "0:1 3:1 4:1 13:1"};
    // A stopped run leaves its rejected candidate at rader(K), and rows of an
    // earlier, longer run stay above it: neither belongs to the run.
    QTest::newRow("entries after K") << kFourRows.mid(0, 2) << kFourRows.mid(2) << 2
                                     << "200 110 101 110 110 110 011 002 101 200 200 110 002"
                                     << QStringList {"6:1 7:1", "3:2", "3:1 4:1"};
    QTest::newRow("stopped at row 0")
        << QStringList() << kFourRows.mid(0, 1) << 0 << "000 000 000 000 000 000 000 000 000 000 000 000 000"
        << QStringList {"", "", ""};
}

void TestRowFigures::countsAndSpread()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, after);
    QFETCH(int, klaraRader);
    QFETCH(QString, matchCounts);
    QFETCH(QStringList, spread);

    std::vector<QString> rader = raderOf(rows + after);
    rader.resize(kRaderCapacity);
    const RowFigures figures = rowFigures(runOf(QStringLiteral("1111111111111"), klaraRader), rader);

    QCOMPARE(figures.rowCount, klaraRader);
    QCOMPARE(matchCountsText(figures), matchCounts);
    QCOMPARE(spreadText(figures), spread);
}

void TestRowFigures::grundradAndLocks()
{
    const RowFigures figures
        = rowFigures(runOf(QStringLiteral("1X2111X2111X2"), 4, {3, 7, 13}), raderOf(kFourRows));
    const QList<int> baseCodes = {0, 1, 2, 0, 0, 0, 1, 2, 0, 0, 0, 1, 2};
    for (int i = 0; i < kMatchCount; ++i) {
        QCOMPARE(figures.matches[i].baseCode, baseCodes[i]);
        QCOMPARE(figures.matches[i].locked, i == 2 || i == 6 || i == 12);
    }
    QCOMPARE(figures.run.limits.kryssMax, 3);
}

// The figures of a real run with locks: a locked match holds its grundrad
// sign in every row, and since every row differs from grundrad at exactly
// seven matches, the grundrad signs over all matches add up to 6 a row.
void TestRowFigures::runWithLocks()
{
    RowArrays arrays;
    arrays.grundrad = signsOf(QStringLiteral("1X21X21X21X21"));
    GenerationInput input;
    input.locked[0] = input.locked[5] = input.locked[12] = true;
    input.limits = {2, 2, 2, 8, 8, 8};
    input.countText = QStringLiteral("300");
    EngineRandomSource random(2004);
    const GenerationOutcome outcome = runGeneration(arrays, input, random);
    QCOMPARE(outcome.klaraRader, 300);

    GenerationSummary run;
    run.grundrad = arrays.grundrad;
    run.locked = input.locked;
    run.limits = input.limits;
    run.klaraRader = outcome.klaraRader;
    const RowFigures figures = rowFigures(run, arrays.rader);

    int grundradSigns = 0;
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchFigures& m = figures.matches[i];
        QCOMPARE(m.rows[0] + m.rows[1] + m.rows[2], 300);
        if (m.locked)
            QCOMPARE(m.rows[m.baseCode], 300);
        grundradSigns += m.rows[m.baseCode];
    }
    QCOMPARE(grundradSigns, 6 * 300);

    for (int code = 0; code < kSignCount; ++code) {
        int rows = 0;
        int signs = 0;
        for (int n = 0; n <= kMatchCount; ++n) {
            rows += figures.spread[code][n];
            signs += n * figures.spread[code][n];
            // The limits held for every row.
            if (n < 2 || n > 8)
                QCOMPARE(figures.spread[code][n], 0);
        }
        QCOMPARE(rows, 300);
        int perMatch = 0;
        for (const MatchFigures& m : figures.matches)
            perMatch += m.rows[code];
        QCOMPARE(signs, perMatch);
    }
}

QTEST_GUILESS_MAIN(TestRowFigures)
#include "test_row_figures.moc"
