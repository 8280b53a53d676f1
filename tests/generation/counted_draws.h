#pragma once

// A random source that hands out another source's numbers and counts them,
// for a test or a benchmark that needs to know how many numbers a run drew.

#include "generation/random_source.h"

#include <cstdint>

namespace brolvax::test {

class CountedDraws final : public RandomSource {
public:
    explicit CountedDraws(RandomSource& source)
        : source_(source)
    {
    }

    void seed(std::uint64_t seed) override
    {
        source_.seed(seed);
        draws_ = 0;
    }
    double next() override
    {
        ++draws_;
        return source_.next();
    }
    // The numbers drawn since it was made or last seeded.
    std::int64_t draws() const { return draws_; }

private:
    RandomSource& source_;
    std::int64_t draws_ = 0;
};

}  // namespace brolvax::test
