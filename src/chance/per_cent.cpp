#include "chance/per_cent.h"

#include <QRegularExpression>
#include <QStringList>

namespace brolvax {

namespace {

constexpr int kPastedCount = kMatchCount * kSignCount;

// A number as the per-cent boxes take it: digits, at most one decimal
// comma or point with digits on both sides or digits before it.
std::optional<double> perCentNumber(QString word)
{
    static const QRegularExpression form(QStringLiteral("^\\d+([.,]\\d*)?$"));
    if (!form.match(word).hasMatch())
        return std::nullopt;
    word.replace(u',', u'.');
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString foundText(const QString& word)
{
    constexpr qsizetype kShownLength = 20;
    return word.size() > kShownLength ? word.left(kShownLength) + QStringLiteral("…") : word;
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

std::optional<std::array<double, kSignCount>> matchChances(const MatchPerCent& perCent)
{
    double sum = 0;
    for (const double p : perCent) {
        if (!(p >= 0 && p <= kMostPerCent))
            return std::nullopt;
        sum += p;
    }
    if (sum <= 0)
        return std::nullopt;
    std::array<double, kSignCount> chances {};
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
    static const QRegularExpression between(QStringLiteral("[ \\t\\r\\n;]+"));
    const QStringList words = text.split(between, Qt::SkipEmptyParts);
    PastedPerCent pasted;
    for (qsizetype w = 0; w < words.size() && w < kPastedCount; ++w) {
        const std::optional<double> value = perCentNumber(words[w]);
        if (!value)
            return QStringLiteral("Texten att klistra in har \"%1\" som tal nummer %2; den ska bara ha tal "
                                  "(med decimalkomma eller decimalpunkt). Inga procent har ändrats.")
                .arg(foundText(words[w]))
                .arg(w + 1);
        if (*value > kMostPerCent)
            return QStringLiteral("Texten att klistra in har %1 som tal nummer %2; en procent är högst 100. "
                                  "Inga procent har ändrats.")
                .arg(foundText(words[w]))
                .arg(w + 1);
        pasted.perCent[w / kSignCount][w % kSignCount] = *value;
    }
    if (words.size() != kPastedCount)
        return QStringLiteral(
            "Texten att klistra in har %1 tal, men det ska vara %2: 1, X och 2 för var och en "
            "av de %3 matcherna, i matchordning. Inga procent har ändrats.")
            .arg(words.size())
            .arg(kPastedCount)
            .arg(kMatchCount);
    for (int i = 0; i < kMatchCount; ++i) {
        if (!matchChances(pasted.perCent[i]))
            pasted.zeroMatches.append(i + 1);
    }
    return pasted;
}

QString zeroMatchMessage(int match)
{
    return QStringLiteral(
        "Match %1 har 0 procent på alla tre tecknen. Matchen behåller sina tidigare procent.")
        .arg(match);
}

}  // namespace brolvax
