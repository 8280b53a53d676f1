#include "core/kronor_text.h"

#include "core/number_text.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace brolvax {

namespace {

// The digits of the kronor: plain, or grouped by three with one kind of
// separator throughout. A point that groups is always followed by three
// digits and a decimal point by one or two, so "1.500" is 1500 kronor and
// "350.5" is 350,50; a point grouping and a point for öre in one amount
// ("1.500.50") is refused as unclear.
const QRegularExpression& kronorForm()
{
    static const QRegularExpression form(
        QStringLiteral("^(?<kronor>[0-9]+|[0-9]{1,3}(?<group>[ "
                       "\\x{00A0}\\x{2009}\\x{202F}.])[0-9]{3}(?:\\k<group>[0-9]{3})*)"
                       "(?:(?<decimal>[,.])(?<ore>[0-9]{1,2}))?"
                       "(?:[ \\x{00A0}\\x{2009}\\x{202F}]*kr)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return form;
}

QString withKr(const QString& amount)
{
    return amount + QStringLiteral(" kr");
}

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x2009) || c == QChar(0x202F);
}

QString withoutBlanksAround(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

std::optional<long long> kronorInOre(const QString& text)
{
    const QRegularExpressionMatch match = kronorForm().match(withoutBlanksAround(text));
    if (!match.hasMatch())
        return std::nullopt;
    if (match.captured(u"group") == u"." && match.captured(u"decimal") == u".")
        return std::nullopt;
    QString digits = match.captured(u"kronor");
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    bool ok = false;
    const long long kronor = digits.toLongLong(&ok);
    if (!ok || kronor > std::numeric_limits<long long>::max() / kOrePerKrona - 1)
        return std::nullopt;
    QString ore = match.captured(u"ore");
    if (ore.size() == 1)
        ore += u'0';
    return kronor * kOrePerKrona + ore.toLongLong();
}

namespace {

QString groupedDigits(unsigned long long number)
{
    QString digits = QString::number(number);
    constexpr int kGroup = 3;
    for (qsizetype at = digits.size() - kGroup; at > 0; at -= kGroup)
        digits.insert(at, QChar(kKronorGroupSeparator));
    return digits;
}

enum class Ore { WhenAny, Always };

QString kronorOfOre(long long ore, Ore shown)
{
    const QString sign = ore < 0 ? QStringLiteral("-") : QString();
    // Apart from the sign, so the lowest amount does not overflow.
    const unsigned long long amount
        = ore < 0 ? 0ULL - static_cast<unsigned long long>(ore) : static_cast<unsigned long long>(ore);
    const unsigned long long kronor = amount / kOrePerKrona;
    const unsigned long long rest = amount % kOrePerKrona;
    QString text = sign + groupedDigits(kronor);
    if (rest != 0 || shown == Ore::Always)
        text += kDecimalComma + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    return withKr(text);
}

}  // namespace

QString kronorText(long long ore)
{
    return kronorOfOre(ore, Ore::WhenAny);
}

QString kronorFigureText(double kronor)
{
    const double ore = std::round(kronor * kOrePerKrona);
    // A figure rounded to no öre shows no sign: "0,00 kr", never "-0,00 kr".
    return kronorOfOre(ore == 0 ? 0 : static_cast<long long>(ore), Ore::Always);
}

QString wholeKronorText(long long kronor)
{
    return kronorText(kronor * kOrePerKrona);
}

}  // namespace brolvax
