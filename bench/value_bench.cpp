// What the rows are worth in kronor, over all 3^13 outcomes: every figure of
// created rows (the table of own rows' counts, the figures before the round
// and those during it) for 10000 and 200 rows; a change of the public's per
// cent, the turnover or the jackpot; a change of the player's per cent; and
// beside them the naive reading on 200 rows (every outcome against every
// row, the public's chances multiplied out over every set of up to three
// wrong matches), with the ratio of the two at 200 rows.
#include "naive_value.h"
#include "value/value_figures.h"

#include "created_rows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// The public's per cent of a pools site: the favourite turned by the match.
PerCent publicPerCent()
{
    PerCent perCent;
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchPerCent published = {55, 27, 18};
        for (int code = 0; code < kSignCount; ++code)
            perCent[i][code] = published[(code + 2 * i) % kSignCount];
    }
    return perCent;
}

constexpr RoundMoney kRound {25'000'000, 0};

struct BothFigures {
    std::optional<ValueReading> before;
    std::optional<ValueReading> during;
};

BothFigures bothFigures(
    const RowSetValue& set, const PerCent& own, const PerCent& shares, const RoundMoney& money)
{
    const SignChances chances = signChances(own);
    const SignChances publicShares = signChances(shares);
    return {set.reading(chances, publicShares, money),
        set.reading(givenResults(chances, resultSoFar()), publicShares, money)};
}

BothFigures allFigures(const ChanceRows& rows)
{
    return bothFigures(RowSetValue(rows.codes), unevenPerCent(), publicPerCent(), kRound);
}

void BM_AllFigures(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(allFigures(rows));
}

// One public box, the turnover or the jackpot changed: the figures before
// and during the round again, on the table already built.
void BM_PublicOrKronorChange(benchmark::State& state)
{
    const RowSetValue set(createdRows(static_cast<int>(state.range(0))).codes);
    PerCent shares = publicPerCent();
    RoundMoney money = kRound;
    int step = 0;
    for (auto _ : state) {
        shares[step % kMatchCount][0] = 20 + step % 50;
        money.turnover = kRound.turnover + step % 3 * 1'000'000;
        money.jackpot = step % 2 * 5'000'000;
        ++step;
        benchmark::DoNotOptimize(bothFigures(set, unevenPerCent(), shares, money));
    }
}

// One box of the player's per cent changed.
void BM_OwnPerCentChange(benchmark::State& state)
{
    const RowSetValue set(createdRows(static_cast<int>(state.range(0))).codes);
    PerCent own = unevenPerCent();
    int step = 0;
    for (auto _ : state) {
        own[step % kMatchCount][0] = 20 + step % 50;
        ++step;
        benchmark::DoNotOptimize(bothFigures(set, own, publicPerCent(), kRound));
    }
}

// The naive reading of the figures before the round; the counter "ratio"
// is its time over that of every figure above for the same rows.
void BM_AllFigures_Naive(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(static_cast<int>(state.range(0)));
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    using Clock = std::chrono::steady_clock;
    Clock::duration naive {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(naiveValue(rows.codes, own, shares, kRound, publicRightChancesBySubsets));
        naive += Clock::now() - start;
    }
    constexpr int kFastRuns = 20;
    const Clock::time_point start = Clock::now();
    for (int run = 0; run < kFastRuns; ++run)
        benchmark::DoNotOptimize(allFigures(rows));
    const auto fast = (Clock::now() - start) / kFastRuns;
    state.counters["ratio"] = std::chrono::duration<double>(naive).count()
        / static_cast<double>(state.iterations()) / std::chrono::duration<double>(fast).count();
}

}  // namespace

BENCHMARK(BM_AllFigures)->Arg(10000)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublicOrKronorChange)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnPerCentChange)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllFigures_Naive)->Arg(200)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
namespace {
void BM_Tmp(benchmark::State& state)
{
    const RowSetValue set(createdRows(static_cast<int>(state.range(0))).codes);
    const SignChances chances = signChances(unevenPerCent());
    const SignChances publicShares = signChances(publicPerCent());
    for (auto _ : state) {
        if (state.range(1))
            benchmark::DoNotOptimize(set.reading(state.range(1) == 2 ? givenResults(chances, resultSoFar()) : chances, publicShares, kRound));
        else
            benchmark::DoNotOptimize(set.figures(chances, publicShares, kRound));
    }
}
}
BENCHMARK(BM_Tmp)->Args({10000, 0})->Args({10000, 1})->Args({200, 0})->Args({200, 1})->Args({10000, 2})->Unit(benchmark::kMillisecond);
