#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <functional>

namespace brolvax {

// Yields today's date. The program's clock is systemToday; tests pass a fixed
// or scripted day. It is called anew at every use, never kept.
using Clock = std::function<QDate()>;

// The local calendar date.
QDate systemToday();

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
