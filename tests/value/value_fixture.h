#pragma once

// Row sets, per cent and rounds for the value tests, beside the chance
// tests' rows and their uneven per cent.

#include "chance/chance_fixture.h"
#include "naive_value.h"
#include "step_checks.h"
#include "value/value_figures.h"
#include "value/value_text.h"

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

// The prizes come from a series or a short sum over the other winners, the
// naive ones from every term: they agree to a part in 10^7, far inside the
// part in 10^4 the figures are shown to.
inline bool nearTo(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-7 * std::abs(expected) + 1e-12;
}

[[nodiscard]] inline bool compareWithNaive(const ValueFigures& figures, const NaiveValue& naive)
{
    for (int level = 0; level < kPrizeRightCount; ++level) {
        if (!nearTo(figures.expectedWin[level], naive.win[level]))
            STEP_VERIFY2(false,
                qPrintable(QStringLiteral("expected win of %1 right: %2, counted %3")
                               .arg(kPrizeRights[level])
                               .arg(figures.expectedWin[level], 0, 'g', 17)
                               .arg(naive.win[level], 0, 'g', 17)));
    }
    STEP_VERIFY(nearTo(figures.expectedWinTotal, naive.total));
    STEP_VERIFY(nearTo(figures.returned, naive.returned));
    STEP_VERIFY(nearTo(figures.expectedNet, naive.total - figures.stake));
    STEP_VERIFY(closeTo(figures.winChance, naive.winChance, 0.0));
    STEP_VERIFY(closeTo(figures.stakeBackChance, naive.stakeBackChance, 0.0));
    STEP_VERIFY(closeTo(figures.thirteenChance, naive.thirteenChance, 0.0));
    STEP_COMPARE(figures.prizeWhenThirteen.has_value(), naive.prizeWhenThirteen.has_value());
    if (naive.prizeWhenThirteen)
        STEP_VERIFY(nearTo(*figures.prizeWhenThirteen, *naive.prizeWhenThirteen));
    return true;
}

// The figures, every row's value and the curve against the naive ones.
[[nodiscard]] inline bool compareWithNaive(const ValueReading& reading, const NaiveValue& naive)
{
    STEP_VERIFY(compareWithNaive(reading.figures, naive));
    STEP_COMPARE(reading.rowValues.size(), naive.rowValues.size());
    double sum = 0;
    for (std::size_t row = 0; row < naive.rowValues.size(); ++row) {
        if (!nearTo(reading.rowValues[row], naive.rowValues[row]))
            STEP_VERIFY2(false,
                qPrintable(QStringLiteral("row %1: %2, counted %3")
                               .arg(row)
                               .arg(reading.rowValues[row], 0, 'g', 17)
                               .arg(naive.rowValues[row], 0, 'g', 17)));
        sum += reading.rowValues[row];
    }
    STEP_VERIFY(nearTo(sum, reading.figures.expectedWinTotal));
    // The curve: from the lowest prize to the largest sum, at each of its
    // points the chance of at least that much (an outcome's sum here and
    // there may differ in its last digits).
    const auto atLeast = [&naive](double kronor) {
        double chance = 0;
        for (const auto& [winnings, outcomeChance] : naive.winnings)
            chance += winnings >= kronor * (1 - 2e-8) ? outcomeChance : 0.0;
        return chance;
    };
    if (naive.winnings.empty()) {
        STEP_VERIFY(reading.winCurve.empty());
        return true;
    }
    double largest = 0;
    for (const auto& point : naive.winnings)
        largest = std::max(largest, point.first);
    STEP_VERIFY(!reading.winCurve.empty());
    STEP_COMPARE(reading.winCurve.front().kronor, static_cast<double>(kLowestPrizeKronor));
    STEP_VERIFY(nearTo(reading.winCurve.back().kronor, largest));
    for (std::size_t i = 0; i < reading.winCurve.size(); ++i) {
        const WinCurvePoint& point = reading.winCurve[i];
        if (i > 0) {
            STEP_VERIFY(point.kronor > reading.winCurve[i - 1].kronor);
            STEP_VERIFY(point.chance <= reading.winCurve[i - 1].chance);
        }
        const double counted = atLeast(point.kronor);
        if (!closeTo(point.chance, counted, 0.0) && !nearTo(point.chance, counted))
            STEP_VERIFY2(false,
                qPrintable(QStringLiteral("at least %1 kr: %2, counted %3")
                               .arg(point.kronor, 0, 'g', 17)
                               .arg(point.chance, 0, 'g', 17)
                               .arg(counted, 0, 'g', 17)));
    }
    return true;
}

}  // namespace brolvax::test
