// What a set of rows is worth, over all 3^13 outcomes: every figure of
// created rows (the nearest-row table, the table of the base row's wrong
// matches, the per-cent figures and those during a round) for 10000 and 28
// rows; a change of per cent, which only re-weighs the table; and beside them
// the naive count of every outcome against every row on 500 rows, with the
// ratio of the two at 500 rows.
#include "chance/chance_figures.h"

#include <map>

#include "created_rows.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace brolvax;
using namespace brolvax::test;

namespace {

struct AllFigures {
    PerCentFigures perCent;
    PerCentFigures duringTheRound;
    int guarantee = 0;
};

AllFigures allFigures(const ChanceRows& rows, const SignChances& chances)
{
    const RowSetChances set(rows, signsOf(kBenchGrundrad));
    return {set.perCentFigures(chances), set.duringTheRound(chances, resultSoFar()),
        (*set.wrongMatches())[7].guarantee()};
}

void BM_AllFigures(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(static_cast<int>(state.range(0)));
    const SignChances chances = signChances(unevenPerCent());
    for (auto _ : state)
        benchmark::DoNotOptimize(allFigures(rows, chances));
}

// One box changed: the per-cent figures and those during the round again.
void BM_PerCentChange(benchmark::State& state)
{
    const RowSetChances set(createdRows(static_cast<int>(state.range(0))), signsOf(kBenchGrundrad));
    PerCent perCent = unevenPerCent();
    int step = 0;
    for (auto _ : state) {
        perCent[step % kMatchCount][0] = 20 + step % 50;
        ++step;
        const SignChances chances = signChances(perCent);
        benchmark::DoNotOptimize(set.perCentFigures(chances));
        benchmark::DoNotOptimize(set.duringTheRound(chances, resultSoFar()));
    }
}

// Every outcome against every row; the counter "ratio" is its time over
// that of the figures above for the same rows.
void BM_AllFigures_Naive(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(static_cast<int>(state.range(0)));
    const SignChances chances = signChances(unevenPerCent());
    const int base = codeOf(kBenchGrundrad);
    using Clock = std::chrono::steady_clock;
    Clock::duration naive {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(directFigures(rows.codes, base, chances));
        naive += Clock::now() - start;
    }
    constexpr int kFastRuns = 20;
    const Clock::time_point start = Clock::now();
    for (int run = 0; run < kFastRuns; ++run)
        benchmark::DoNotOptimize(allFigures(rows, chances));
    const auto fast = (Clock::now() - start) / kFastRuns;
    state.counters["ratio"] = std::chrono::duration<double>(naive).count()
        / static_cast<double>(state.iterations()) / std::chrono::duration<double>(fast).count();
}

}  // namespace

BENCHMARK(BM_AllFigures)->Arg(10000)->Arg(500)->Arg(28)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCentChange)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllFigures_Naive)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
