#pragma once

#include <cstdint>
#include <random>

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
inline double unitIntervalFromBits(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

class EngineRandomSource final : public RandomSource {
public:
    EngineRandomSource() = default;
    explicit EngineRandomSource(std::uint64_t seed)
        : engine_(seed)
    {
    }

    void seed(std::uint64_t seed) override { engine_.seed(seed); }
    double next() override { return unitIntervalFromBits(engine_()); }

private:
    std::mt19937_64 engine_;
};

// A seed from the local time of day, as fine as the clock gives it, so that
// two openings of the main window draw different rows.
std::uint64_t seedFromTimeOfDay();

}  // namespace brolvax
