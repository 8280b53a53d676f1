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

}  // namespace brolvax
