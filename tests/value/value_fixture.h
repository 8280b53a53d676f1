#pragma once

// Row sets, per cent and rounds for the value tests, beside the chance
// tests' rows and their uneven per cent.

#include "chance/chance_fixture.h"
#include "naive_value.h"
#include "step_checks.h"
#include "value/value_figures.h"

#include <QTest>

namespace brolvax::test {

// The public's per cent as a pools site gives them: the favourite turned by
// the match number, one match where nobody plays 2 and one where everybody
// plays X.
inline PerCent publicPerCent()
{
    PerCent perCent;
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchPerCent published = {62, 23, 15};
        for (int code = 0; code < kSignCount; ++code)
            perCent[i][code] = published[(code + 2 * i) % kSignCount];
    }
    perCent[2] = {70, 30, 0};
    perCent[7] = {0, 100, 0};
    return perCent;
}

// The rows with 13 - level right in an outcome, read from the packed table.
inline int countOf(const OwnRowCounts& counts, int outcome, int level)
{
    return static_cast<int>(
        counts.table()[static_cast<std::size_t>(outcome)] >> (OwnRowCounts::kLaneBits * level)
        & OwnRowCounts::kLaneMask);
}

// The public's chances of exactly 13, 12, 11 and 10 right in an outcome,
// from the terms of its two parts.
inline ExactLevels inOutcome(const PublicRightChances& chances, int outcome)
{
    const WrongTerms& low = chances.low(outcome % kLowPartCount);
    const WrongTerms& high = chances.high(outcome / kLowPartCount);
    ExactLevels exact {};
    for (int level = 0; level < kPrizeRightCount; ++level)
        exact[level] = wrongInBoth(low, high, level);
    return exact;
}

// Kronor figures compared to a part in 10^9 of their size, chances to 10^-12.
inline bool closeTo(double actual, double expected, double scale)
{
    return std::abs(actual - expected) <= 1e-9 * std::max(scale, std::abs(expected)) + 1e-12;
}

[[nodiscard]] inline bool compareWithNaive(const ValueFigures& figures, const NaiveValue& naive)
{
    for (int level = 0; level < kPrizeRightCount; ++level)
        STEP_VERIFY2(closeTo(figures.expectedWin[level], naive.win[level], 1.0),
            qPrintable(QStringLiteral("expected win of %1 right: %2, counted %3")
                           .arg(kPrizeRights[level])
                           .arg(figures.expectedWin[level], 0, 'g', 17)
                           .arg(naive.win[level], 0, 'g', 17)));
    STEP_VERIFY(closeTo(figures.expectedWinTotal, naive.total, 1.0));
    STEP_VERIFY(closeTo(figures.returned, naive.returned, 1.0));
    STEP_VERIFY(closeTo(figures.winChance, naive.winChance, 0.0));
    STEP_VERIFY(closeTo(figures.stakeBackChance, naive.stakeBackChance, 0.0));
    STEP_VERIFY(closeTo(figures.thirteenChance, naive.thirteenChance, 0.0));
    STEP_COMPARE(figures.prizeWhenThirteen.has_value(), naive.prizeWhenThirteen.has_value());
    if (naive.prizeWhenThirteen)
        STEP_VERIFY(closeTo(*figures.prizeWhenThirteen, *naive.prizeWhenThirteen, 1.0));
    return true;
}

}  // namespace brolvax::test
