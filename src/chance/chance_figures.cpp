#include "chance/chance_figures.h"

#include "chance/outcome_parts.h"

#include <algorithm>
#include <vector>

namespace brolvax {

namespace {

// For every part code, the matches from `first` at which it differs from the
// outcome `base`.
std::vector<int> wrongInPart(int base, int first, int count)
{
    std::vector<int> wrong(static_cast<std::size_t>(powerOfThree(count)));
    for (int part = 0; part < powerOfThree(count); ++part) {
        for (int j = 0; j < count; ++j)
            wrong[part] += signCodeOfOutcome(part, j) != signCodeOfOutcome(base, first + j);
    }
    return wrong;
}

// For the low parts of one high part, the chance that the nearest row is at
// most 0, 1, 2, 3 away. The chances are summed by distance in four runs side
// by side, so that no sum waits on the one before it; the last place of a
// run gathers every greater distance.
AtLeastLevels withinOfPart(
    std::span<const std::uint8_t, kLowPartCount> distances, const std::vector<double>& lowChance)
{
    constexpr int kLanes = 4;
    double byDistance[kLanes][kChanceLevelCount + 1] = {};
    int low = 0;
    for (; low + kLanes <= kLowPartCount; low += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane)
            byDistance[lane][std::min<int>(distances[low + lane], kChanceLevelCount)]
                += lowChance[low + lane];
    }
    for (; low < kLowPartCount; ++low)
        byDistance[0][std::min<int>(distances[low], kChanceLevelCount)] += lowChance[low];
    AtLeastLevels within {};
    double sum = 0;
    for (int level = 0; level < kChanceLevelCount; ++level) {
        for (int lane = 0; lane < kLanes; ++lane)
            sum += byDistance[lane][level];
        within[level] = sum;
    }
    return within;
}

}  // namespace

int WrongMatchLine::atLeast(int right) const
{
    int outcomesAtLeast = 0;
    for (int best = std::max(right, 0); best <= kMatchCount; ++best)
        outcomesAtLeast += byBest[best];
    return outcomesAtLeast;
}

int WrongMatchLine::guarantee() const
{
    for (int best = 0; best <= kMatchCount; ++best) {
        if (byBest[best] > 0)
            return best;
    }
    return 0;
}

int WrongMatchLine::largest() const
{
    for (int best = kMatchCount; best >= 0; --best) {
        if (byBest[best] > 0)
            return best;
    }
    return 0;
}

WrongMatchTable wrongMatchTable(const NearestRowTable& table, int baseCode)
{
    const std::vector<int> lowWrong = wrongInPart(baseCode, 0, kLowPartMatches);
    const std::vector<int> highWrong = wrongInPart(baseCode, kLowPartMatches, kHighPartMatches);
    // byDistance[e][d]: outcomes with e wrong whose nearest row is d away.
    std::array<std::array<int, NearestRowTable::kNoRow + 1>, kMatchCount + 1> byDistance {};
    const std::uint8_t* d = table.distances().data();
    for (int high = 0; high < kHighPartCount; ++high) {
        for (int low = 0; low < kLowPartCount; ++low, ++d)
            ++byDistance[highWrong[high] + lowWrong[low]][*d];
    }
    WrongMatchTable lines {};
    for (int e = 0; e <= kMatchCount; ++e) {
        WrongMatchLine& line = lines[e];
        line.wrong = e;
        for (int distance = 0; distance <= NearestRowTable::kNoRow; ++distance) {
            line.outcomes += byDistance[e][distance];
            if (distance <= kMatchCount)
                line.byBest[kMatchCount - distance] += byDistance[e][distance];
        }
    }
    return lines;
}

AtLeastLevels bestCountChances(const NearestRowTable& table, const SignChances& chances)
{
    const std::vector<double> lowChance = lowPartChances(chances);
    const std::vector<double> highChance = highPartChances(chances);
    AtLeastLevels within {};  // the nearest row at most 0, 1, 2, 3 away
    const std::span<const std::uint8_t> distances = table.distances();
    for (int high = 0; high < kHighPartCount; ++high) {
        // An outcome against a finished match has no chance: skip its part.
        if (highChance[high] == 0)
            continue;
        const AtLeastLevels part = withinOfPart(
            distances.subspan(static_cast<std::size_t>(high) * kLowPartCount).first<kLowPartCount>(),
            lowChance);
        for (int level = 0; level < kChanceLevelCount; ++level)
            within[level] += highChance[high] * part[level];
    }
    // 13 right is the nearest row 0 away, at least 12 right at most 1 away, ...
    // A sum over 1.6 million outcomes can end a few units in the last place
    // above 1 where every outcome counts; no chance is more than 1.
    for (double& chance : within)
        chance = std::min(chance, 1.0);
    return within;
}

ExactLevels expectedRows(std::span<const int> rowCodes, const SignChances& chances)
{
    ExactLevels expected {};
    for (const int code : rowCodes) {
        // Exactly 13 right is 0 wrong, exactly 12 right 1 wrong, ...
        WrongTerms wrong = {1.0, 0.0, 0.0, 0.0};
        int rest = code;
        for (int i = 0; i < kMatchCount; ++i, rest /= kSignCount)
            addMatch(wrong, chances[i][rest % kSignCount]);
        for (int level = 0; level < kChanceLevelCount; ++level)
            expected[level] += wrong[level];
    }
    return expected;
}

WrongChances wrongCountChances(int baseCode, const SignChances& chances)
{
    // wrong[w]: the chance of w wrong over the matches so far.
    WrongChances wrong {};
    wrong[0] = 1.0;
    int rest = baseCode;
    for (int i = 0; i < kMatchCount; ++i, rest /= kSignCount)
        addMatch(wrong, chances[i][rest % kSignCount]);
    return wrong;
}

RowSetChances::RowSetChances(ChanceRows rows, const Signs& baseRow)
    : rows_(std::move(rows))
    , table_(rows_.codes)
    , baseCode_(rowCodeOf(baseRow))
{
    if (baseCode_)
        wrongMatches_ = wrongMatchTable(table_, *baseCode_);
}

PerCentFigures RowSetChances::perCentFigures(const SignChances& chances) const
{
    PerCentFigures figures {bestCountChances(table_, chances), expectedRows(rows_.codes, chances), {}};
    if (baseCode_)
        figures.baseRowWrong = wrongCountChances(*baseCode_, chances);
    return figures;
}

PerCentFigures RowSetChances::duringTheRound(const SignChances& chances, const Signs& resultRow) const
{
    const SignChances given = givenResults(chances, resultRow);
    return {bestCountChances(table_, given), expectedRows(rows_.codes, given), {}};
}

}  // namespace brolvax
