#include "generation/random_source.h"

#include <QTime>

#include <bit>
#include <chrono>

namespace brolvax {

void EngineRandomSource::seed(std::uint64_t seed)
{
    state_[0] = seed;
    for (int k = 1; k < kStateSize; ++k)
        state_[k]
            = 6364136223846793005u * (state_[k - 1] ^ (state_[k - 1] >> 62)) + static_cast<std::uint64_t>(k);
    index_ = kStateSize;
    refills_ = 0;
}

namespace {

// One twist of the state: every word anew from itself, the next word and the
// word 156 places on.
void twist(std::array<std::uint64_t, EngineRandomSource::kStateSize>& state)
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

std::uint64_t tempered(std::uint64_t z)
{
    z ^= (z >> 29) & 0x5555555555555555u;
    z ^= (z << 17) & 0x71D67FFFEDA60000u;
    z ^= (z << 37) & 0xFFF7EEE000000000u;
    z ^= z >> 43;
    return z;
}

// unitIntervalFromBits done without converting a 64-bit integer, which the
// baseline instruction set cannot do for two numbers at once: the 53 bits are
// put as two halves into the mantissas of 2^52 and 2^84, and the sum of the
// two, less both powers, is the same number exactly (every step is exact, as
// every value on the way is a whole number below 2^53 or a multiple of 2^32
// below 2^85). So the compiler can do the refill's conversions in vector
// registers, and the draws are the same doubles to the last bit.
double unitIntervalOfTempered(std::uint64_t z)
{
    const std::uint64_t bits = z >> 11;
    const double low = std::bit_cast<double>((bits & 0xFFFFFFFFu) | 0x4330000000000000u);  // 2^52 + low half
    const double high = std::bit_cast<double>((bits >> 32) | 0x4530000000000000u);  // 2^84 + high half * 2^32
    return ((high - 0x1.00000001p84) + low) * 0x1.0p-53;
}

// A refill: the state twisted, then every word tempered and converted into
// the ready draws. Built twice, for the baseline instruction set and for AVX2
// (four numbers a step instead of two); the loader takes the AVX2 build on a
// processor that has it. The refill is a third of the time of a run of rows.
[[gnu::target_clones("avx2", "default")]] void refillDraws(
    std::array<std::uint64_t, EngineRandomSource::kStateSize>& state,
    std::array<double, EngineRandomSource::kStateSize>& ready)
{
    twist(state);
    for (int k = 0; k < EngineRandomSource::kStateSize; ++k)
        ready[k] = unitIntervalOfTempered(tempered(state[k]));
}

}  // namespace

void EngineRandomSource::refill()
{
    refillDraws(state_, ready_);
    index_ = 0;
    ++refills_;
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
