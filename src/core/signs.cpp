/*
 * Translates between signs and their codes, and packs a whole row into one base-3 number. Both row
 * readers share rowCodeBy and differ only in how they fetch a match's sign.
 */
#include "core/signs.h"

namespace brolvax {

QString signFromCode(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("X");
    case 2:
        return QStringLiteral("2");
    default:
        return QString();
    }
}

int codeOfSign(QStringView sign)
{
    if (sign == u"1")
        return 0;
    if (sign == u"X")
        return 1;
    if (sign == u"2")
        return 2;
    return -1;
}

namespace {

// The row code of the signs signAt(0) .. signAt(12), match 1 first.
template <typename SignAt> std::optional<int> rowCodeBy(SignAt signAt)
{
    int code = 0;
    // Going from match 13 down leaves match 1 as the lowest digit: "X", "2" and then eleven "1"
    // give 1 + 2 * 3 = 7.
    for (int i = kMatchCount - 1; i >= 0; --i) {
        const int sign = codeOfSign(signAt(i));
        if (sign < 0)
            return std::nullopt;
        code = code * kSignCount + sign;
    }
    return code;
}

}  // namespace

std::optional<int> rowCodeAt(QStringView text, qsizetype first)
{
    // Checked before any slicing, as sliced needs a range inside the text; with first = 2 the text
    // must hold 27 characters.
    if (first < 0 || text.size() < first + 2 * (kMatchCount - 1) + 1)
        return std::nullopt;
    return rowCodeBy([&](int i) { return text.sliced(first + 2 * i, 1); });
}

std::optional<int> rowCodeOf(const Signs& signs)
{
    return rowCodeBy([&](int i) { return QStringView(signs[i]); });
}

}  // namespace brolvax
