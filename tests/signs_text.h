#pragma once

#include "core/signs.h"

// Rows written the short way in tests: "1X21112X11XX2" for 13 signs.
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
