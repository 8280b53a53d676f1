#pragma once

#include <QString>

#include <optional>

namespace brolvax {

// The leading decimal number of a text: leading blanks skipped, an optional
// sign, digits with an optional fraction; 0 when the text does not begin with
// a number ("12x" gives 12, "abc" gives 0).
double leadingNumber(const QString& text);

// The whole text read as a decimal number, blanks around it allowed, "." or
// "," as the decimal separator; nothing when it is not a number.
std::optional<double> numberValue(const QString& text);

// The whole text read as a whole number, blanks around it allowed; nothing
// when it is not one ("2.5", "abc", "" and numbers beyond 64 bits).
std::optional<long long> wholeNumberValue(const QString& text);

// A number as it is joined into a message or a list line: one blank in the
// place of the sign for zero and positive numbers, "-" for negative ones.
QString signedForm(long long number);

// The decimal comma of every figure the program writes.
inline constexpr QChar kDecimalComma = u',';

// A number with the given decimals and a decimal comma, as the windows and
// the copied texts show figures ("0,63", "1500350,50").
QString decimalCommaText(double value, int decimals);
// A number as typed or pasted, with the decimals it has (up to 15 digits in
// all) and a decimal comma: "100,5", "145".
QString typedNumberText(double value);

// The share of part in whole in tenths of a per cent, half a tenth rounding
// up; 0 when whole is 0.
long long shareInTenths(long long part, long long whole);
// That share with one decimal: "42,9 %"; "0,0 %" when whole is 0.
QString shareText(long long part, long long whole);

}  // namespace brolvax
