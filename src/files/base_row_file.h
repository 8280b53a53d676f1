#pragma once

#include "core/signs.h"
#include "files/result.h"
#include "files/row_file.h"

#include <QByteArray>
#include <QString>

namespace brolvax {

// The base-row file: 13 lines, each the sign of one match of grundrad in
// quotes; 65 bytes.
QByteArray baseRowFileBytes(const Signs& grundrad);

// How much of a base-row file is read: its first 4 KiB. A save writes 65
// bytes (13 lines of a quoted sign); the room is for the same 13 signs
// written by hand or by another program (LF or CR LF, with quotes or
// without, blanks, an item of a whole row). A larger file is not refused,
// but its first 13 items must lie within this, and nothing after them is
// looked at.
inline constexpr qsizetype kBaseRowFileBound = 4 * 1024;

// The longest item taken as a base sign: as many characters as a row keeps
// of its signs. The result file repeats the base row above every row, so its
// size bound grows with this.
inline constexpr qsizetype kBaseRowItemBound = kRowSignsKept;

// The first 13 items in match order, taken unchanged, as they are (" 1" is
// not the sign "1"); or the error when the file is missing or unreadable,
// holds fewer than 13 items, an item longer than kBaseRowItemBound or one
// holding a control character (NUL, a tab, a line end in quotes), which no
// save writes and no label can show. moreFollows says that the file goes on
// beyond the data: then all 13 items must end within it.
Result<Signs> parseBaseRowFile(const QByteArray& data, bool moreFollows = false);
Result<Signs> readBaseRowFile(const QString& fileName);

}  // namespace brolvax
