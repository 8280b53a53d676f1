#pragma once

#include "core/signs.h"
#include "files/reading.h"

#include <QByteArray>
#include <QString>

namespace brolvax {

// The base-row file: 13 lines, each the sign of one match of grundrad in
// quotes; 65 bytes.
QByteArray baseRowFileBytes(const Signs& grundrad);

// The largest base-row file that is read. A save writes 65 bytes (13 lines
// of a quoted sign); 1 KiB leaves room for the same 13 signs written by hand
// or by another program (LF or CR LF, with quotes or without, blanks, a line
// or two more), and a file far beyond anything a save makes is refused.
inline constexpr qsizetype kBaseRowFileBound = 1024;

// Every item of a saved base-row file is one sign: one character. A longer
// item is refused, since the result file repeats the base row above every
// row and must never grow beyond what a saved day makes.
inline constexpr qsizetype kBaseRowItemBound = 1;

// The first 13 items in match order, taken unchanged; or the error when the
// file is missing, unreadable or too large, holds fewer than 13 items, an
// item longer than a sign or a control character (NUL, a tab, a line end in
// quotes), which no save writes and no label can show.
Reading<Signs> parseBaseRowFile(const QByteArray& data);
Reading<Signs> readBaseRowFile(const QString& fileName);

}  // namespace brolvax
