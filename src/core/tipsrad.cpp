#include "core/tipsrad.h"

namespace brolvax {

void writeTipsrad(QString& text, const SignCodes& codes)
{
    static constexpr char16_t kSigns[] = {u'1', u'X', u'2'};
    if (text.size() != kTipsradLength || !text.isDetached())
        text = QString(kTipsradLength, Qt::Uninitialized);
    QChar* out = text.data();
    out[0] = u'E';
    for (int i = 0; i < kMatchCount; ++i) {
        out[2 * i + 1] = u',';
        out[2 * i + 2] = kSigns[codes[i]];
    }
}

SignCounts signCounts(const QString& tipsrad)
{
    SignCounts counts;
    for (int k = 1; k <= kMatchCount; ++k) {
        const int index = 2 * k;
        if (index >= tipsrad.size())
            break;
        const QChar c = tipsrad.at(index);
        if (c == QLatin1Char('1'))
            ++counts.ettor;
        else if (c == QLatin1Char('X'))
            ++counts.kryss;
        else if (c == QLatin1Char('2'))
            ++counts.tvaor;
    }
    return counts;
}

}  // namespace brolvax
