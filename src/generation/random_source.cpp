#include "generation/random_source.h"

#include <QTime>

#include <chrono>

namespace brolvax {

void EngineRandomSource::seed(std::uint64_t seed)
{
    state_[0] = seed;
    for (int k = 1; k < kStateSize; ++k)
        state_[k]
            = 6364136223846793005u * (state_[k - 1] ^ (state_[k - 1] >> 62)) + static_cast<std::uint64_t>(k);
    index_ = kStateSize;
}

namespace {

// One twist of the state: every word anew from itself, the next word and the
// word 156 places on.
[[gnu::always_inline]] inline void twist(std::array<std::uint64_t, EngineRandomSource::kStateSize>& state)
{
    constexpr int n = EngineRandomSource::kStateSize;
    constexpr int m = 156;
    constexpr std::uint64_t matrix = 0xB5026F5AA96619E9u;
    constexpr std::uint64_t upper = 0xFFFFFFFF80000000u;
    constexpr std::uint64_t lower = 0x7FFFFFFFu;
    // -(y & 1) is all ones or zero: the matrix is applied without a branch.
    auto twisted = [](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        const std::uint64_t y = (a & upper) | (b & lower);
        return c ^ (y >> 1) ^ (-(y & 1u) & matrix);
    };
    int k = 0;
    for (; k < n - m; ++k)
        state[k] = twisted(state[k], state[k + 1], state[k + m]);
    for (; k < n - 1; ++k)
        state[k] = twisted(state[k], state[k + 1], state[k + m - n]);
    state[n - 1] = twisted(state[n - 1], state[0], state[m - 1]);
}

[[gnu::always_inline]] inline std::uint64_t tempered(std::uint64_t z)
{
    z ^= (z >> 29) & 0x5555555555555555u;
    z ^= (z << 17) & 0x71D67FFFEDA60000u;
    z ^= (z << 37) & 0xFFF7EEE000000000u;
    z ^= z >> 43;
    return z;
}

// A refill: the state twisted, then every word tempered and converted into
// the ready draws.
[[gnu::always_inline]] inline void refillDraws(
    std::array<std::uint64_t, EngineRandomSource::kStateSize>& state,
    std::array<double, EngineRandomSource::kStateSize>& ready)
{
    twist(state);
    for (int k = 0; k < EngineRandomSource::kStateSize; ++k)
        ready[k] = unitIntervalFromBitsByHalves(tempered(state[k]));
}

// The refill built twice, for the baseline instruction set and for AVX2 (four
// numbers a step instead of two); the AVX2 build is taken on a processor that
// has it. The refill is about a third of the time of a run of rows.
void refillDrawsBaseline(std::array<std::uint64_t, EngineRandomSource::kStateSize>& state,
    std::array<double, EngineRandomSource::kStateSize>& ready)
{
    refillDraws(state, ready);
}

[[gnu::target("avx2")]] void refillDrawsAvx2(std::array<std::uint64_t, EngineRandomSource::kStateSize>& state,
    std::array<double, EngineRandomSource::kStateSize>& ready)
{
    refillDraws(state, ready);
}

bool processorHasAvx2()
{
    static const bool hasAvx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return hasAvx2;
}

}  // namespace

void EngineRandomSource::refill()
{
    if (processorHasAvx2() && !baselineRefillForTesting_)
        refillDrawsAvx2(state_, ready_);
    else
        refillDrawsBaseline(state_, ready_);
    index_ = 0;
}

void EngineRandomSource::useBaselineRefillForTesting()
{
    baselineRefillForTesting_ = true;
}

std::uint64_t seedFromTimeOfDay()
{
    // Milliseconds since local midnight, refined by the clock's sub-millisecond
    // part so that two openings within one millisecond still differ.
    const auto msecs = static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
    const auto nanos = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                                                      .count());
    return msecs * 1'000'000u + nanos % 1'000'000u;
}

}  // namespace brolvax
