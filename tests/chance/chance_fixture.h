#pragma once

// Small row sets for the chance tests and the figures counted the slow way:
// every outcome taken one by one against every row.

#include "chance/chance_figures.h"
#include "generation/generation_run.h"
#include "outcome_reference.h"
#include "signs_text.h"

#include <QStringList>

#include <array>
#include <vector>

namespace brolvax::test {

inline int codeOf(const QString& thirteen)
{
    return *rowCodeOf(signsOf(thirteen));
}

inline std::vector<int> codesOf(const QStringList& rows)
{
    std::vector<int> codes;
    for (const QString& row : rows)
        codes.push_back(codeOf(row));
    return codes;
}

// Uneven per cent as published: 45/30/24 turned by the match number, one
// match certain and one with a sign at 0.
inline PerCent unevenPerCent()
{
    PerCent perCent;
    for (int i = 0; i < kMatchCount; ++i) {
        const MatchPerCent published = {45, 30, 24};
        for (int code = 0; code < kSignCount; ++code)
            perCent[i][code] = published[(code + i) % kSignCount];
    }
    perCent[4] = {0, 100, 0};
    perCent[9] = {60, 0, 40};
    return perCent;
}

// The figures of a row set counted outcome by outcome.
struct DirectFigures {
    std::vector<std::uint8_t> distances;  // the fewest differing matches to a row
    std::array<std::array<int, kMatchCount + 1>, kMatchCount + 1> byWrongAndBest {};  // [e][best]
    AtLeastLevels chances {};  // best count 13, >= 12, >= 11, >= 10
    ExactLevels expected {};  // rows with exactly 13, 12, 11, 10 right
};

inline DirectFigures directFigures(const std::vector<int>& rows, int base, const SignChances& chances)
{
    std::vector<std::array<int, kMatchCount>> rowSigns;
    for (const int row : rows) {
        std::array<int, kMatchCount> signs {};
        for (int i = 0; i < kMatchCount; ++i)
            signs[i] = signCodeOfOutcome(row, i);
        rowSigns.push_back(signs);
    }
    DirectFigures direct;
    direct.distances.resize(kOutcomeCount);
    std::array<int, kMatchCount> signs {};
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        double weight = 1;
        for (int i = 0; i < kMatchCount; ++i) {
            signs[i] = signCodeOfOutcome(outcome, i);
            weight *= chances[i][signs[i]];
        }
        int best = 0;
        for (const auto& row : rowSigns) {
            int right = 0;
            for (int i = 0; i < kMatchCount; ++i)
                right += row[i] == signs[i];
            best = std::max(best, right);
            if (right >= 10)
                direct.expected[kMatchCount - right] += weight;
        }
        direct.distances[outcome] = static_cast<std::uint8_t>(kMatchCount - best);
        ++direct.byWrongAndBest[differingMatches(outcome, base)][best];
        for (int level = 0; level < kChanceLevelCount; ++level)
            direct.chances[level] += best >= kPrizeRights[level] ? weight : 0.0;
    }
    return direct;
}

// Rows as "Skapa  rader" makes them from a grundrad with the given limits.
inline std::vector<QString> createdRader(
    const QString& grundrad, int count, CountLimits limits = {0, 0, 0, 13, 13, 13})
{
    RowArrays arrays;
    arrays.grundrad = signsOf(grundrad);
    GenerationInput input;
    input.limits = limits;
    input.countText = QString::number(count);
    EngineRandomSource random(20261225);
    const GenerationOutcome outcome = runGeneration(arrays, input, random);
    return {arrays.rader.begin(), arrays.rader.begin() + outcome.klaraRader};
}

}  // namespace brolvax::test
