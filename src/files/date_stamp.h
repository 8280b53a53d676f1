#pragma once

#include "files/clock.h"

#include <QChar>
#include <QDate>
#include <QString>

namespace brolvax {

// The names of the program's files: a letter and a date text, the date text
// of a save being the date stamp of the clock's day.

// The date stamp: month, day and year, zero-filled, joined by hyphens
// ("05-14-2004" for the 14th of May 2004).
QString dateStamp(const QDate& date);

// The date stamp of the clock's day, taking the clock once.
QString dateStamp(const Clock& today);

// A file name: the letter, the date text unchanged, ".txt" ("g05-14-2004.txt").
QString fileName(QChar letter, const QString& dateText);

// True when the name can only name a file in the working directory: not
// empty, not "." or "..", no '/', '\\', NUL or other control character, and
// at most 255 bytes in the local 8-bit encoding.
bool isPlainFileName(const QString& name);

}  // namespace brolvax
