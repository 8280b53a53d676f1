#include "generation/random_source.h"

#include <QTime>

#include <chrono>

namespace brolvax {

void Mt19937_64::seed(std::uint64_t seed)
{
    state_[0] = seed;
    for (int k = 1; k < kStateSize; ++k)
        state_[k]
            = 6364136223846793005u * (state_[k - 1] ^ (state_[k - 1] >> 62)) + static_cast<std::uint64_t>(k);
    index_ = kStateSize;
}

void Mt19937_64::refill()
{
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
    for (; k < kStateSize - m; ++k)
        state_[k] = twisted(state_[k], state_[k + 1], state_[k + m]);
    for (; k < kStateSize - 1; ++k)
        state_[k] = twisted(state_[k], state_[k + 1], state_[k + m - kStateSize]);
    state_[kStateSize - 1] = twisted(state_[kStateSize - 1], state_[0], state_[m - 1]);
    index_ = 0;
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
