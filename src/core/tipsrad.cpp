/*
 * Builds the 27-character row string and reads it back by position instead of splitting at the
 * commas, so both readers rely on every sign being exactly one character.
 */
#include "core/tipsrad.h"

namespace brolvax {

QString makeTipsrad(const Signs& signs)
{
    QString row;
    row.reserve(kTipsradLength);
    row += QLatin1String("E,");
    for (int i = 0; i < kMatchCount - 1; ++i) {
        row += signs[i];
        row += QLatin1Char(',');
    }
    // The last sign is added outside the loop so that no comma trails: 2 + 12 * 2 + 1 = 27
    // characters.
    row += signs[kMatchCount - 1];
    return row;
}

QString signOfMatch(const QString& tipsrad, int match)
{
    const int index = 2 * match;  // 0-based index of 1-based position 2k + 1
    if (match < 1 || match > kMatchCount || index >= tipsrad.size())
        return QString();
    return tipsrad.mid(index, 1);
}

SignCounts signCounts(const QString& tipsrad)
{
    SignCounts counts;
    for (int k = 1; k <= kMatchCount; ++k) {
        const int index = 2 * k;
        // A short string ends the count early: with 10 characters only matches 1 to 4 are read.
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
