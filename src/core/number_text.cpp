/*
 * Reads numbers out of typed text and writes figures back with a decimal comma. Each reader first
 * matches a regular expression and converts only the captured digits, so forms that Qt alone would
 * accept, such as "1e5" or "inf", are not taken as numbers. The writers let Qt format with a point
 * and replace it last.
 */
#include "core/number_text.h"

#include <QRegularExpression>

namespace brolvax {

double leadingNumber(const QString& text)
{
    // Only a point counts as the decimal separator here, so "1,5" gives 1, while numberValue reads
    // it as 1.5.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return 0.0;
    return match.captured(1).toDouble();
}

std::optional<double> numberValue(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+([.,]\\d*)?|[.,]\\d+))\\s*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<long long> wholeNumberValue(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?\\d+)\\s*$"));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const long long value = match.captured(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString signedForm(long long number)
{
    if (number < 0)
        return QString::number(number);
    return QLatin1Char(' ') + QString::number(number);
}

namespace {

QString withDecimalComma(QString number)
{
    return number.replace(u'.', kDecimalComma);
}

}  // namespace

QString decimalCommaText(double value, int decimals)
{
    return withDecimalComma(QString::number(value, 'f', decimals));
}

QString typedNumberText(double value)
{
    // The 'g' form drops trailing zeros, and 15 digits hide the binary rounding of a typed
    // decimal.
    return withDecimalComma(QString::number(value, 'g', 15));
}

long long shareInTenths(long long part, long long whole)
{
    // Adding half of whole before the integer division rounds to the nearest tenth: 3 of 7 is
    // (3000 + 3) / 7 = 429.
    return whole > 0 ? (1000LL * part + whole / 2) / whole : 0;
}

QString shareText(long long part, long long whole)
{
    // A whole number of tenths over 10 is written exactly to one decimal.
    return decimalCommaText(static_cast<double>(shareInTenths(part, whole)) / 10, 1) + QStringLiteral(" %");
}

}  // namespace brolvax
