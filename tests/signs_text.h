#pragma once

#include "core/signs.h"
#include "core/tipsrad.h"

#include <QStringList>
#include <QtGlobal>

#include <vector>

// Rows written the short way in tests: "1X21112X11XX2" for 13 signs; a
// shorter text leaves the last matches empty.
inline brolvax::Signs signsOf(const QString& thirteen)
{
    brolvax::Signs signs;
    for (int i = 0; i < brolvax::kMatchCount; ++i)
        signs[i] = thirteen.mid(i, 1);
    return signs;
}

inline QString thirteenOf(const brolvax::Signs& signs)
{
    QString text;
    for (const QString& sign : signs)
        text += sign;
    return text;
}

// The row string of 13 signs, made by the program's own writer of row strings.
inline QString makeTipsrad(const brolvax::Signs& signs)
{
    brolvax::SignCodes codes {};
    for (int i = 0; i < brolvax::kMatchCount; ++i) {
        const int code = brolvax::codeOfSign(signs[i]);
        if (code < 0)
            qFatal("makeTipsrad: match %d holds no sign", i + 1);
        codes[i] = static_cast<std::int8_t>(code);
    }
    QString tipsrad;
    brolvax::writeTipsrad(tipsrad, codes);
    return tipsrad;
}

// The sign of match k (1..13) in a row string; an empty text when the row
// string is too short.
inline QString signOfMatch(const QString& tipsrad, int match)
{
    const int index = 2 * match;  // 0-based index of 1-based position 2k + 1
    if (match < 1 || match > brolvax::kMatchCount || index >= tipsrad.size())
        return QString();
    return tipsrad.mid(index, 1);
}

// The numbers of "1", "X" and "2" among the 13 signs of a row string.
inline brolvax::SignCounts signCounts(const QString& tipsrad)
{
    brolvax::SignCounts counts;
    for (int k = 1; k <= brolvax::kMatchCount; ++k) {
        const QString sign = signOfMatch(tipsrad, k);
        counts.ettor += sign == QLatin1String("1");
        counts.kryss += sign == QLatin1String("X");
        counts.tvaor += sign == QLatin1String("2");
    }
    return counts;
}

// The 13 signs of a row string, in match order; an empty text for a match
// beyond the end of a shorter text.
inline brolvax::Signs signsOfTipsrad(const QString& tipsrad)
{
    brolvax::Signs signs;
    for (int k = 1; k <= brolvax::kMatchCount; ++k)
        signs[k - 1] = signOfMatch(tipsrad, k);
    return signs;
}

// The signs of a row as the item reader yields them, one text per character.
inline QStringList signList(const QString& text)
{
    QStringList list;
    for (const QChar c : text)
        list << QString(c);
    return list;
}

// Row strings, as rader holds them, of rows written the short way.
inline std::vector<QString> raderOf(const QStringList& rows)
{
    std::vector<QString> rader;
    for (const QString& row : rows)
        rader.push_back(makeTipsrad(signsOf(row)));
    return rader;
}
