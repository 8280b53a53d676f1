#include "chance/per_cent.h"

#include "core/number_text.h"
#include "core/pasted_numbers.h"

#include <cmath>

namespace brolvax {

namespace {

QString oddsText(double odds)
{
    return decimalCommaText(odds, 2);
}

}  // namespace

PerCent evenPerCent()
{
    PerCent perCent;
    for (MatchPerCent& match : perCent)
        match.fill(kMostPerCent / kSignCount);
    return perCent;
}

SignChances evenChances()
{
    SignChances chances;
    for (auto& match : chances)
        match.fill(1.0 / kSignCount);
    return chances;
}

std::optional<MatchChances> matchChances(const MatchPerCent& perCent)
{
    double sum = 0;
    for (const double p : perCent) {
        if (!(p >= 0 && p <= kMostPerCent))
            return std::nullopt;
        sum += p;
    }
    if (sum <= 0)
        return std::nullopt;
    MatchChances chances {};
    if (perCent[0] == perCent[1] && perCent[1] == perCent[2]) {
        chances.fill(1.0 / kSignCount);
        return chances;
    }
    for (int code = 0; code < kSignCount; ++code)
        chances[code] = perCent[code] / sum;
    return chances;
}

SignChances signChances(const PerCent& perCent)
{
    SignChances chances = evenChances();
    for (int i = 0; i < kMatchCount; ++i) {
        if (const auto match = matchChances(perCent[i]))
            chances[i] = *match;
    }
    return chances;
}

SignChances givenResults(const SignChances& chances, const Signs& resultRow)
{
    SignChances given = chances;
    for (int i = 0; i < kMatchCount; ++i) {
        const int result = codeOfSign(resultRow[i]);
        if (result < 0)
            continue;
        for (int code = 0; code < kSignCount; ++code)
            given[i][code] = code == result ? 1.0 : 0.0;
    }
    return given;
}

std::variant<PastedPerCent, QString> pastedPerCent(const QString& text)
{
    const auto numbers = pastedMatchNumbers(text);
    if (const QString* error = std::get_if<QString>(&numbers))
        return *error;
    const PastedNumbers& values = std::get<PastedNumbers>(numbers);
    PastedPerCent pasted;
    for (int n = 0; n < kPastedNumberCount; ++n) {
        if (values[n] > kMostPerCent)
            return QStringLiteral("Texten att klistra in har %1 som tal nummer %2; en procent är högst 100. "
                                  "Inga procent har ändrats.")
                .arg(typedNumberText(values[n]))
                .arg(n + 1);
        pasted.perCent[n / kSignCount][n % kSignCount] = values[n];
    }
    for (int i = 0; i < kMatchCount; ++i) {
        if (!matchChances(pasted.perCent[i]))
            pasted.zeroMatches.append(i + 1);
    }
    return pasted;
}

MatchPerCent asShownInBoxes(MatchPerCent pasted)
{
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    double sum = 0;
    bool lost = false;
    for (const double value : pasted) {
        sum += value;
        lost = lost || (value > 0 && tenths(value) == 0);
    }
    for (double& value : pasted)
        value = tenths(lost && sum > 0 ? value * kMostPerCent / sum : value);
    return pasted;
}

void takePasted(PerCent& perCent, const PastedPerCent& pasted)
{
    for (int i = 0; i < kMatchCount; ++i) {
        if (!pasted.zeroMatches.contains(i + 1))
            perCent[i] = asShownInBoxes(pasted.perCent[i]);
    }
}

std::variant<PerCent, QString> perCentOfOdds(const QString& text)
{
    const auto pasted = pastedMatchNumbers(text);
    if (const QString* error = std::get_if<QString>(&pasted))
        return *error;
    const PastedNumbers& odds = std::get<PastedNumbers>(pasted);
    for (int n = 0; n < kPastedNumberCount; ++n) {
        if (!(odds[n] >= kLeastOdds))
            return QStringLiteral("Texten att klistra in har %1 som odds nummer %2; ett odds är minst %3. "
                                  "Inga procent har ändrats.")
                .arg(oddsText(odds[n]))
                .arg(n + 1)
                .arg(oddsText(kLeastOdds));
    }
    PerCent perCent {};
    for (int i = 0; i < kMatchCount; ++i) {
        double sum = 0;
        for (int code = 0; code < kSignCount; ++code)
            sum += 1.0 / odds[i * kSignCount + code];
        for (int code = 0; code < kSignCount; ++code)
            perCent[i][code] = 1.0 / odds[i * kSignCount + code] / sum * kMostPerCent;
        perCent[i] = asShownInBoxes(perCent[i]);
    }
    return perCent;
}

QString zeroMatchMessage(int match)
{
    return QStringLiteral(
        "Match %1 har 0 procent på alla tre tecknen. Matchen behåller sina tidigare procent.")
        .arg(match);
}

}  // namespace brolvax
