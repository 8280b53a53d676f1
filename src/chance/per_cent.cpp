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

// A pasted match's per cent add up to about 100: published per cent are
// rounded, each by up to half a unit.
constexpr double kLeastPastedSum = 95.0;
constexpr double kMostPastedSum = 105.0;

// A match's three odds have inverses that add up to a little over 1, the
// bookmaker's margin; in hundredths, as they are shown.
constexpr long kLeastOddsHundredths = 95;
constexpr long kMostOddsHundredths = 130;

// A match as the boxes show it, with one decimal. A pasted match adds up to
// 95 or more, so no match shows as three zeros.
MatchPerCent asShownInBoxes(MatchPerCent pasted)
{
    for (double& value : pasted)
        value = std::round(value * 10) / 10;
    return pasted;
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
    // Starting from even chances means a match that matchChances refuses simply keeps its thirds.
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
        // A finished X gives 0, 1, 0, whatever the player's numbers were, even if X had chance 0.
        for (int code = 0; code < kSignCount; ++code)
            given[i][code] = code == result ? 1.0 : 0.0;
    }
    return given;
}

std::variant<PerCent, QString> pastedPerCent(const QString& text)
{
    const auto numbers = pastedMatchNumbers(text, PastedKind::PerCent);
    if (const QString* error = std::get_if<QString>(&numbers))
        return *error;
    const PastedNumbers& values = std::get<PastedNumbers>(numbers);
    for (int n = 0; n < kPastedNumberCount; ++n) {
        if (values[n] > kMostPerCent)
            return QStringLiteral("Texten att klistra in har %1 som tal nummer %2; en procent är högst 100. "
                                  "Inga procent har ändrats.")
                .arg(typedNumberText(values[n]))
                .arg(n + 1);
    }
    PerCent perCent {};
    for (int i = 0; i < kMatchCount; ++i) {
        double sum = 0;
        for (int code = 0; code < kSignCount; ++code) {
            perCent[i][code] = values[i * kSignCount + code];
            sum += perCent[i][code];
        }
        // Judged as the message shows the sum, with one decimal.
        const double shownSum = std::round(sum * 10) / 10;
        if (shownSum < kLeastPastedSum || shownSum > kMostPastedSum)
            return QStringLiteral("Texten att klistra in har talen för match %1 med summan %2, inte 100. "
                                  "Kopiera procenten, tre för varje match. Inga procent har ändrats.")
                .arg(i + 1)
                .arg(decimalCommaText(shownSum, 1));
        perCent[i] = asShownInBoxes(perCent[i]);
    }
    return perCent;
}

std::variant<PerCent, QString> perCentOfOdds(const QString& text)
{
    const auto pasted = pastedMatchNumbers(text, PastedKind::Odds);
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
        long shownHundredths = 0;
        for (int code = 0; code < kSignCount; ++code) {
            const double inverse = 1.0 / odds[i * kSignCount + code];
            sum += inverse;
            shownHundredths += std::lround(inverse * 100);
        }
        // The inverses as the message shows them, with two decimals, added
        // up in whole hundredths so that the sum is exactly the one shown.
        if (shownHundredths < kLeastOddsHundredths || shownHundredths > kMostOddsHundredths)
            return QStringLiteral("Texten att klistra in har tal för match %1 som inte ser ut som odds "
                                  "(1/odds blir tillsammans %2). Kopiera tre odds för varje match. "
                                  "Inga procent har ändrats.")
                .arg(i + 1)
                .arg(decimalCommaText(shownHundredths / 100.0, 2));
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
