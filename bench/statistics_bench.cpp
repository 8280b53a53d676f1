// The figures the statistics window shows: those of 10000 created rows,
// read as sign codes from the row strings, beside a naive reading that
// splits every row into its sign texts; those of 10000 corrected rows; and
// the whole text "Kopiera som text" makes of both.

#include "core/row_arrays.h"
#include "core/tipsrad.h"
#include "made_up_rows.h"
#include "signs_text.h"
#include "statistics/correction_figures.h"
#include "statistics/row_figures.h"
#include "statistics/statistics_text.h"

#include <benchmark/benchmark.h>

using namespace brolvax;
using brolvax::test::madeUpRader;

namespace {

constexpr int kRows = 10000;

// Describes a finished run to go with the made-up rows. Its base row is row 0 of the same series,
// so it is a valid row of thirteen signs.
GenerationSummary madeUpRun()
{
    GenerationSummary run;
    run.grundrad = signsOfTipsrad(madeUpRader(1).front());
    run.locked[4] = true;
    run.limits = {0, 0, 0, 13, 13, 13};
    // Tells the naive count how many entries to read, so the list passed along with this run must
    // hold at least 10000 rows.
    run.klaraRader = kRows;
    return run;
}

CorrectionSummary madeUpCorrection()
{
    CorrectionSummary summary;
    summary.rowFileDate = QStringLiteral("05-14-2004");
    summary.resultRow = signsOfTipsrad(madeUpRader(1).front());
    // Match 4 is left unfinished, so twelve matches have a sign.
    summary.resultRow[3] = QStringLiteral("E");
    // 7 and 13 share no factor, so the counts run 0, 7, 1, 8, 2 and so on through every value 0 to
    // 12 before repeating. None exceeds the twelve finished matches.
    for (int i = 0; i < kRows; ++i)
        summary.counts.push_back((i * 7) % 13);
    return summary;
}

void BM_RowFigures(benchmark::State& state)
{
    // The list has its full capacity, as in the program, with the entries after the first 10000
    // left empty.
    const std::vector<QString> rader = madeUpRader(kRows, kRaderCapacity);
    const GenerationSummary run = madeUpRun();
    for (auto _ : state)
        benchmark::DoNotOptimize(rowFigures(run, rader));
}

// Every row split into its 13 sign texts and each compared as a text.
RowFigures naiveRowFigures(const GenerationSummary& run, const std::vector<QString>& rader)
{
    RowFigures figures;
    figures.run = run;
    figures.rowCount = run.klaraRader;
    for (int r = 0; r < run.klaraRader; ++r) {
        const Signs signs = signsOfTipsrad(rader[r]);
        // Starts from zero for each row. With thirteen valid signs its entries add up to 13.
        std::array<int, kSignCount> perRow {};
        for (int i = 0; i < kMatchCount; ++i) {
            for (int code = 0; code < kSignCount; ++code) {
                if (signs[i] == signFromCode(code)) {
                    ++figures.matches[i].rows[code];
                    ++perRow[code];
                }
            }
        }
        // A row with 6, 4 and 3 of the signs coded 0, 1 and 2 adds one to spread[0][6],
        // spread[1][4] and spread[2][3]. A sign missing from the row counts under 0, so each
        // sign's spread adds up to the number of rows.
        for (int code = 0; code < kSignCount; ++code)
            ++figures.spread[code][perRow[code]];
    }
    return figures;
}

void BM_RowFigures_Naive(benchmark::State& state)
{
    const std::vector<QString> rader = madeUpRader(kRows, kRaderCapacity);
    const GenerationSummary run = madeUpRun();
    // Compared once, before the timing. After an error the loop below runs no iterations.
    if (naiveRowFigures(run, rader).spread != rowFigures(run, rader).spread)
        state.SkipWithError("the naive figures differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(naiveRowFigures(run, rader));
}

void BM_CorrectionFigures(benchmark::State& state)
{
    const CorrectionSummary summary = madeUpCorrection();
    for (auto _ : state)
        benchmark::DoNotOptimize(correctionFigures(summary));
}

void BM_StatisticsText(benchmark::State& state)
{
    // Both sets of figures are made before the loop, so only the making of the text is timed.
    const RowFigures rows = rowFigures(madeUpRun(), madeUpRader(kRows, kRaderCapacity));
    const CorrectionFigures correction = correctionFigures(madeUpCorrection());
    for (auto _ : state)
        benchmark::DoNotOptimize(statisticsText(rows, correction));
}

}  // namespace

BENCHMARK(BM_RowFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowFigures_Naive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorrectionFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
