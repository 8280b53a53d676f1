/*
 * Writes a row's signs into a row string, reusing its buffer where possible.
 */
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
        // Each code must be 0, 1 or 2, as it indexes kSigns unchecked.
        out[2 * i + 2] = kSigns[codes[i]];
    }
}

}  // namespace brolvax
