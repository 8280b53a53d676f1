#pragma once

#include "generation/random_source.h"

#include <QList>

#include <utility>

namespace brolvax::test {

// A random source that hands out a scripted list of numbers, then repeats its
// tail (the numbers from `repeatFrom` on) for ever, counting the draws.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(QList<double> script, qsizetype repeatFrom = 0)
        : script_(std::move(script))
        , repeatFrom_(repeatFrom)
    {
    }

    void seed(std::uint64_t) override { }
    double next() override
    {
        if (position_ == script_.size())
            position_ = repeatFrom_;
        ++draws_;
        return script_.at(position_++);
    }

    long long draws() const { return draws_; }

private:
    QList<double> script_;
    qsizetype repeatFrom_;
    qsizetype position_ = 0;
    long long draws_ = 0;
};

// Numbers that make the draws come out as wanted: position p of n, sign code c.
inline double pickPosition(int p, int n)
{
    return (p - 0.5) / n;
}
inline double pickSign(int code)
{
    return (code + 0.5) / 3.0;
}
inline double pickBlock(int block)
{
    return (block - 0.5) / 4.0;
}

// One change that succeeds at the first draw: (position in block, sign code).
struct Change {
    int position;
    int sign;
};

// The draws of one attempt whose seven changes all succeed at their first
// draws: the first changes of blocks 1..4, then three extra changes, each
// with its block. 17 draws.
inline QList<double> attemptDraws(const std::array<Change, 4>& first, const std::array<int, 3>& extraBlocks,
    const std::array<Change, 3>& extra)
{
    QList<double> draws;
    for (int b = 0; b < 4; ++b)
        draws << pickPosition(first[b].position, b == 3 ? 4 : 3) << pickSign(first[b].sign);
    for (int e = 0; e < 3; ++e) {
        draws << pickBlock(extraBlocks[e]) << pickPosition(extra[e].position, extraBlocks[e] == 4 ? 4 : 3)
              << pickSign(extra[e].sign);
    }
    return draws;
}

inline constexpr int kDrawsPerPlainAttempt = 17;

}  // namespace brolvax::test
