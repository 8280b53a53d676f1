// What the rows are worth in kronor, over all 3^13 outcomes: every figure of
// created rows with every row's value and the curve of the chance of
// winning at least a sum (the table of own rows' counts, the reading before
// the round and the one during it) for 10000 and 200 rows; a change of the
// public's per cent, the turnover or the jackpot; a change of the player's
// per cent; "Behåll raderna"; and beside them each row's value the naive
// way on 200 rows (each row's 2627 outcomes, every row compared in each),
// with the ratio of the two.
#include "naive_value.h"
#include "value/row_ranking.h"
#include "value/value_figures.h"
#include "value_by_outcome.h"

#include "created_rows.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

// The player's per cent with no sign certain and none at 0, so that every
// outcome has a chance and is counted.
PerCent everyOutcomePerCent()
{
    PerCent perCent;
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchPerCent typed = {48, 29, 23};
        for (int code = 0; code < kSignCount; ++code)
            perCent[i][code] = typed[(code + i) % kSignCount];
    }
    return perCent;
}

BothFigures allFigures(const ChanceRows& rows, const PerCent& own)
{
    return bothFigures(RowSetValue(rows.codes), own, publicPerCent(), kRound);
}

// Arg 1: the player's per cent with a match certain and a sign at 0 (a
// third of the outcomes without a chance); 2: every outcome with a chance.
void BM_AllFigures(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(static_cast<int>(state.range(0)));
    const PerCent own = state.range(1) == 1 ? unevenPerCent() : everyOutcomePerCent();
    for (auto _ : state)
        benchmark::DoNotOptimize(allFigures(rows, own));
}

// One public box, the turnover or the jackpot changed: the figures before
// and during the round again, on the table already built; arg 1 as in
// BM_AllFigures.
void BM_PublicOrKronorChange(benchmark::State& state)
{
    const RowSetValue set(createdRows(static_cast<int>(state.range(0))).codes);
    const PerCent own = state.range(1) == 1 ? unevenPerCent() : everyOutcomePerCent();
    PerCent shares = publicPerCent();
    RoundMoney money = kRound;
    int step = 0;
    for (auto _ : state) {
        shares[step % kMatchCount][0] = 20 + step % 50;
        money.turnover = kRound.turnover + step % 3 * 1'000'000;
        money.jackpot = step % 2 * 5'000'000;
        ++step;
        benchmark::DoNotOptimize(bothFigures(set, own, shares, money));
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

// "Behåll raderna" on 10000 rows: the rows ranked by their values, the
// best 2000 kept, and every figure, row value and the curve of the kept
// rows before and during the round.
void BM_KeepBest(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(10000);
    const RowSetValue set(rows.codes);
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    const std::vector<double> values = set.reading(own, shares, kRound)->rowValues;
    for (auto _ : state) {
        const std::vector<int> kept = rowsAt(rows.codes, bestRows(rowsByValue(values), 2000));
        benchmark::DoNotOptimize(bothFigures(RowSetValue(kept), unevenPerCent(), publicPerCent(), kRound));
    }
}

// Each row's value the naive way: for every row, every one of the 2627
// outcomes in which it has 10 right or more, found by changing up to three
// of its signs; in each the outcome's chance, the own rows' right counts by
// comparing every row, the public's chance of as many right match by match,
// and the row's prize over the other winners.
std::vector<double> naiveRowValues(
    const std::vector<int>& codes, const SignChances& own, const SignChances& shares, const RoundMoney& money)
{
    std::vector<OutcomeSigns> rows;
    for (const int code : codes)
        rows.push_back(signsOfOutcome(code));
    const PrizePots pots = prizePots(money);
    const long long others = money.turnover - static_cast<long long>(codes.size());
    std::vector<double> values;
    for (const OutcomeSigns& row : rows) {
        double value = 0;
        const auto addOutcome = [&](const OutcomeSigns& outcome) {
            double chance = 1;
            for (int i = 0; i < kMatchCount; ++i)
                chance *= own[i][outcome[i]];
            std::array<int, kPrizeRightCount> counts {};
            int level = 0;
            for (const OutcomeSigns& other : rows) {
                int wrong = 0;
                for (int i = 0; i < kMatchCount; ++i)
                    wrong += other[i] != outcome[i];
                if (wrong < kPrizeRightCount)
                    ++counts[wrong];
                if (&other == &row)
                    level = wrong;
            }
            const ExactLevels publicChances = publicRightChancesMatchByMatch(shares, outcome);
            value += chance * expectedPrize(pots[level], others, publicChances[level], counts[level]);
        };
        OutcomeSigns outcome = row;
        addOutcome(outcome);
        for (int a = 0; a < kMatchCount; ++a) {
            for (int sa = 1; sa < kSignCount; ++sa) {
                outcome[a] = (row[a] + sa) % kSignCount;
                addOutcome(outcome);
                for (int b = a + 1; b < kMatchCount; ++b) {
                    for (int sb = 1; sb < kSignCount; ++sb) {
                        outcome[b] = (row[b] + sb) % kSignCount;
                        addOutcome(outcome);
                        for (int c = b + 1; c < kMatchCount; ++c) {
                            for (int sc = 1; sc < kSignCount; ++sc) {
                                outcome[c] = (row[c] + sc) % kSignCount;
                                addOutcome(outcome);
                            }
                            outcome[c] = row[c];
                        }
                    }
                    outcome[b] = row[b];
                }
            }
            outcome[a] = row[a];
        }
        values.push_back(value);
    }
    return values;
}

// The naive row values on 200 rows; the counter "ratio" is their time over
// that of every figure, row value and the curve before the round for the
// same rows.
void BM_RowValues_Naive(benchmark::State& state)
{
    const ChanceRows& rows = createdRows(static_cast<int>(state.range(0)));
    const SignChances own = signChances(unevenPerCent());
    const SignChances shares = signChances(publicPerCent());
    using Clock = std::chrono::steady_clock;
    Clock::duration naive {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(naiveRowValues(rows.codes, own, shares, kRound));
        naive += Clock::now() - start;
    }
    constexpr int kFastRuns = 20;
    const RowSetValue set(rows.codes);
    const Clock::time_point start = Clock::now();
    for (int run = 0; run < kFastRuns; ++run)
        benchmark::DoNotOptimize(set.reading(own, shares, kRound));
    const auto fast = (Clock::now() - start) / kFastRuns;
    state.counters["ratio"] = std::chrono::duration<double>(naive).count()
        / static_cast<double>(state.iterations()) / std::chrono::duration<double>(fast).count();
}

}  // namespace

BENCHMARK(BM_AllFigures)->Args({10000, 1})->Args({10000, 2})->Args({200, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublicOrKronorChange)->Args({10000, 1})->Args({10000, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnPerCentChange)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepBest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowValues_Naive)->Arg(200)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
