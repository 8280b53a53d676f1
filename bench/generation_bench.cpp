// Speed of "Skapa  rader": whole runs of 10000 rows as the window makes them,
// side by side with the naive run that builds the row string of every attempt
// and compares it with every earlier row of the run. The literal run with the
// row code set in between shows what the duplicate test alone costs; the draw
// floor, what the run's draws alone cost.
#include "generation/counted_draws.h"
#include "generation/generation_run.h"
#include "generation/literal_generation_run.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>

using namespace brolvax;

namespace {

const CountLimits kPermissive {0, 0, 0, 13, 13, 13};
const CountLimits kDefaults {6, 3, 4, 6, 3, 4};
constexpr std::uint64_t kSeed = 20240601;

enum class Run { AsTheWindow, LiteralWithCodeSet, Naive };

void runRows(benchmark::State& state, const char* grundrad, const CountLimits& limits, Run kind)
{
    RowArrays arrays;
    for (int i = 0; i < kMatchCount; ++i)
        arrays.grundrad[i] = QString(QLatin1Char(grundrad[i]));
    GenerationInput input;
    input.countText = QStringLiteral("10000");
    input.limits = limits;
    EngineRandomSource random;
    int klaraRader = 0;
    for (auto _ : state) {
        random.seed(kSeed);
        GenerationOutcome outcome;
        if (kind == Run::AsTheWindow) {
            outcome = runGeneration(arrays, input, random);
        } else if (kind == Run::LiteralWithCodeSet) {
            test::CodeSetDuplicateTest codes;
            outcome = test::runLiteralGeneration(arrays, input, random, codes);
        } else {
            test::TextComparisonDuplicateTest texts;
            outcome = test::runLiteralGeneration(arrays, input, random, texts);
        }
        klaraRader = outcome.klaraRader;
        benchmark::DoNotOptimize(outcome.listRows.size());
    }
    state.counters["klara_rader"] = klaraRader;
}

// (a) Limits 0 to 13: every candidate passes the counts.
void BM_Permissive(benchmark::State& state)
{
    runRows(state, "1X21X21X21X2X", kPermissive, Run::AsTheWindow);
}
void BM_Permissive_LiteralWithCodeSet(benchmark::State& state)
{
    runRows(state, "1X21X21X21X2X", kPermissive, Run::LiteralWithCodeSet);
}
void BM_Permissive_Naive(benchmark::State& state)
{
    runRows(state, "1X21X21X21X2X", kPermissive, Run::Naive);
}

// The floor of the permissive run: the run's own number of draws taken from
// the engine, nothing else. The number is what one permissive run from the
// same seed draws. Each draw is read as the run reads it, as bits, and folded
// into one word by xor: a load and a one-cycle step per draw, the word kept in
// a general register across the refills (a floating sum would be a chain of
// additions, and kept in a general register across the refill calls, a move
// to and from it per draw). In the disassembly the loop is `xor (%rax),%rbp`
// beside the pointer's step and the count.
void BM_Permissive_DrawFloor(benchmark::State& state)
{
    RowArrays arrays;
    for (int i = 0; i < kMatchCount; ++i)
        arrays.grundrad[i] = QString(QLatin1Char("1X21X21X21X2X"[i]));
    GenerationInput input;
    input.countText = QStringLiteral("10000");
    input.limits = kPermissive;
    EngineRandomSource random(kSeed);
    test::CountedDraws counted(random);
    runGeneration(arrays, input, counted);
    const std::int64_t draws = counted.draws();

    for (auto _ : state) {
        random.seed(kSeed);
        EngineDraws taken(random);
        std::uint64_t bits = 0;
        for (std::int64_t i = 0; i < draws; ++i)
            bits ^= std::bit_cast<std::uint64_t>(taken.next());
        benchmark::DoNotOptimize(bits);
    }
    state.counters["draws"] = double(draws);
}

// (b) The default limits from thirteen "1": every candidate has six "1" and
// passes when its seven changed signs are three "X" and four "2" (35 in 128).
void BM_Defaults(benchmark::State& state)
{
    runRows(state, "1111111111111", kDefaults, Run::AsTheWindow);
}
void BM_Defaults_LiteralWithCodeSet(benchmark::State& state)
{
    runRows(state, "1111111111111", kDefaults, Run::LiteralWithCodeSet);
}
void BM_Defaults_Naive(benchmark::State& state)
{
    runRows(state, "1111111111111", kDefaults, Run::Naive);
}

}  // namespace

BENCHMARK(BM_Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Permissive_DrawFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Permissive_LiteralWithCodeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Permissive_Naive)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Defaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Defaults_LiteralWithCodeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Defaults_Naive)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
