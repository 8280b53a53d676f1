#pragma once

// Row sets, per cent and rounds for the value tests, beside the chance
// tests' rows and their uneven per cent.

#include "chance/chance_fixture.h"
#include "naive_value.h"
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

inline void compareWithNaive(const ValueFigures& figures, const NaiveValue& naive)
{
    for (int level = 0; level < kPrizeRightCount; ++level) {
        if (!nearTo(figures.expectedWin[level], naive.win[level]))
            QFAIL(qPrintable(QStringLiteral("expected win of %1 right: %2, counted %3")
                                 .arg(kPrizeRights[level])
                                 .arg(figures.expectedWin[level], 0, 'g', 17)
                                 .arg(naive.win[level], 0, 'g', 17)));
    }
    QVERIFY(nearTo(figures.expectedWinTotal, naive.total));
    QVERIFY(nearTo(figures.returned, naive.returned));
    QVERIFY(nearTo(figures.expectedNet, naive.total - figures.stake));
    QVERIFY(closeTo(figures.winChance, naive.winChance, 0.0));
    QVERIFY(closeTo(figures.stakeBackChance, naive.stakeBackChance, 0.0));
    QVERIFY(closeTo(figures.thirteenChance, naive.thirteenChance, 0.0));
    QCOMPARE(figures.prizeWhenThirteen.has_value(), naive.prizeWhenThirteen.has_value());
    if (naive.prizeWhenThirteen)
        QVERIFY(nearTo(*figures.prizeWhenThirteen, *naive.prizeWhenThirteen));
}

// The figures, every row's value and the curve against the naive ones.
inline void compareWithNaive(const ValueReading& reading, const NaiveValue& naive)
{
    compareWithNaive(reading.figures, naive);
    QCOMPARE(reading.rowValues.size(), naive.rowValues.size());
    double sum = 0;
    for (std::size_t row = 0; row < naive.rowValues.size(); ++row) {
        if (!nearTo(reading.rowValues[row], naive.rowValues[row]))
            QFAIL(qPrintable(QStringLiteral("row %1: %2, counted %3")
                                 .arg(row)
                                 .arg(reading.rowValues[row], 0, 'g', 17)
                                 .arg(naive.rowValues[row], 0, 'g', 17)));
        sum += reading.rowValues[row];
    }
    QVERIFY(nearTo(sum, reading.figures.expectedWinTotal));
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
        QVERIFY(reading.winCurve.empty());
        return;
    }
    double largest = 0;
    for (const auto& point : naive.winnings)
        largest = std::max(largest, point.first);
    QVERIFY(!reading.winCurve.empty());
    QCOMPARE(reading.winCurve.front().kronor, static_cast<double>(kLowestPrizeKronor));
    QVERIFY(nearTo(reading.winCurve.back().kronor, largest));
    for (std::size_t i = 0; i < reading.winCurve.size(); ++i) {
        const WinCurvePoint& point = reading.winCurve[i];
        if (i > 0) {
            QVERIFY(point.kronor > reading.winCurve[i - 1].kronor);
            QVERIFY(point.chance <= reading.winCurve[i - 1].chance);
        }
        if (!closeTo(point.chance, atLeast(point.kronor), 0.0)
            && !nearTo(point.chance, atLeast(point.kronor)))
            QFAIL(qPrintable(QStringLiteral("at least %1 kr: %2, counted %3")
                                 .arg(point.kronor, 0, 'g', 17)
                                 .arg(point.chance, 0, 'g', 17)
                                 .arg(atLeast(point.kronor), 0, 'g', 17)));
    }
}

}  // namespace brolvax::test
