#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace brolvax {

// The program's one source of chance: uniform numbers in [0, 1). The main
// window seeds it from the clock at every opening; a generation run only draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t seed) = 0;
    // Uniform in [0, 1); never 1.0.
    virtual double next() = 0;
};

// The top 53 bits of a 64-bit engine value as a double in [0, 1): every value
// is a multiple of 2^-53 and the largest is 1 - 2^-53, so 1.0 never comes out.
// It is done without converting a 64-bit integer, which the baseline
// instruction set cannot do for two numbers at once: the 53 bits are
// put as two halves into the mantissas of 2^52 and 2^84, and the sum of the
// two, less both powers, is the same number exactly (every value on the way
// is a whole number below 2^53 or a multiple of 2^32 below 2^85, so no step
// rounds). So the compiler can convert a refill in vector registers, and the
// draws are the same doubles to the last bit.
inline double unitIntervalFromBitsByHalves(std::uint64_t bits)
{
    const std::uint64_t top = bits >> 11;
    const double low = std::bit_cast<double>((top & 0xFFFFFFFFu) | 0x4330000000000000u);  // 2^52 + low half
    const double high = std::bit_cast<double>((top >> 32) | 0x4530000000000000u);  // 2^84 + high half * 2^32
    return ((high - 0x1.00000001p84) + low) * 0x1.0p-53;
}

// The numbers of MT19937-64, the 64-bit Mersenne Twister (from the same seed
// the same numbers as std::mt19937_64), each made a double in [0, 1) by
// unitIntervalFromBitsByHalves. The engine is written out and hands out its numbers a
// refill at a time: a refill twists the 312 words of the state, then tempers
// and converts all 312 at once into a buffer of ready draws, so that a draw is
// one load. The standard library's engine tempers at every call and takes a
// branch on a random bit per word of its refill; a run of 10000 rows draws
// some 300000 numbers.
class EngineRandomSource final : public RandomSource {
public:
    static constexpr std::uint64_t kDefaultSeed = 5489u;
    static constexpr int kStateSize = 312;

    explicit EngineRandomSource(std::uint64_t seed = kDefaultSeed) { this->seed(seed); }

    void seed(std::uint64_t seed) override;
    double next() override
    {
        if (index_ == kStateSize)
            refill();
        return ready_[index_++];
    }

    // For a loop that draws through EngineDraws: every ready draw not taken
    // yet (after a refill when none is left), now counted as taken, and the
    // ones it did not use handed back, to come out next.
    std::span<const double> takeReady()
    {
        if (index_ == kStateSize)
            refill();
        const std::span<const double> ready(ready_.data() + index_, ready_.data() + kStateSize);
        index_ = kStateSize;
        return ready;
    }
    void handBack(std::size_t unused) { index_ -= static_cast<int>(unused); }

    // The refill has a build for AVX2, taken on a processor that has it, and
    // one for the baseline instruction set, which this engine is made to take.
    void useBaselineRefillForTesting();

private:
    void refill();

    std::array<std::uint64_t, kStateSize> state_;
    std::array<double, kStateSize> ready_;
    int index_ = kStateSize;
    bool baselineRefillForTesting_ = false;
};

// The engine's draws for one loop, taken a refill at a time and kept in the
// loop's own variables: a draw is a load and a step, with no store back into
// the engine. The draws not used go back to the engine at the end, so that
// the engine's sequence and count go on as if every draw was taken by next().
// While one is alive, draw only through it.
class EngineDraws {
public:
    explicit EngineDraws(EngineRandomSource& engine)
        : engine_(engine)
    {
    }
    ~EngineDraws() { engine_.handBack(static_cast<std::size_t>(end_ - next_)); }
    EngineDraws(const EngineDraws&) = delete;
    EngineDraws& operator=(const EngineDraws&) = delete;

    double next()
    {
        if (next_ == end_) [[unlikely]]
            takeMore();
        return *next_++;
    }

private:
    void takeMore()
    {
        const std::span<const double> ready = engine_.takeReady();
        next_ = ready.data();
        end_ = ready.data() + ready.size();
    }

    EngineRandomSource& engine_;
    const double* next_ = nullptr;
    const double* end_ = nullptr;
};

// A seed from the local time of day, as fine as the clock gives it, so that
// two openings of the main window draw different rows.
std::uint64_t seedFromTimeOfDay();

}  // namespace brolvax
