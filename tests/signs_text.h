#pragma once

#include "core/signs.h"
#include "core/tipsrad.h"

#include <QStringList>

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

// The 13 signs of a row string, in match order; an empty text for a match
// beyond the end of a shorter text.
inline brolvax::Signs signsOfTipsrad(const QString& tipsrad)
{
    brolvax::Signs signs;
    for (int k = 1; k <= brolvax::kMatchCount; ++k)
        signs[k - 1] = brolvax::signOfMatch(tipsrad, k);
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
        rader.push_back(brolvax::makeTipsrad(signsOf(row)));
    return rader;
}
