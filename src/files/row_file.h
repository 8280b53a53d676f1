#pragma once

#include "core/row_arrays.h"
#include "files/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <span>

namespace brolvax {

inline const QString kRowFileStamp = QStringLiteral("Stryktips");
inline const QString kNoStampMessage = QStringLiteral("Du har inget Stryktips stämpel i filen. Vi avslutar");

// The row file: the stamp line "Stryktips" in quotes, the row strings of
// the run (rader at indices 0..n-1) as plain lines, and the closing empty
// line; 15 + 29 n bytes for rows of 27 characters.
QByteArray rowFileBytes(std::span<const QString> rows);

// The largest row file that is read. A save of 10000 rows writes 290015
// bytes (15, and 29 a row); 1 MiB also takes those rows after a program that
// quotes every item (57 bytes a row) has passed over them, while a file many
// times larger than any save makes is refused before it is read.
inline constexpr qsizetype kRowFileBound = 1024 * 1024;

// A row keeps at most this many of the signs it collects: the 12 it may hold
// when an "E" starts its count again, and the 13 that complete it. The first
// 13 are the only ones ever compared or written; any further signs are
// counted but not kept.
inline constexpr int kRowSignsKept = 25;

// Reads the rows: after the stamp, every "E" item restarts the sign count of
// the row being collected, every other item is its next sign, and 13 counted
// signs complete it. The item read together with the end of the file counts
// only when it is not empty: a file whose last row line ends the file keeps
// that row, but the closing empty line is never a sign, so a last row cut
// short stays incomplete and is dropped. Each complete row among the first
// kRaderCapacity is handed to the taker, in file order, as the bytes of its
// kept signs (Windows-1252; views valid only during the call), so that the
// reader makes its own form of a row without a text per sign; the complete
// rows after them are counted, not taken (no save writes them, but a file
// put together by hand or by another program may hold them). A first item
// other than "Stryktips" (an empty file included) is the error of kind
// NoStamp, whose message is kNoStampMessage; a file that cannot be read
// says why.
using RowSignBytes = std::span<const QByteArrayView>;
using RowTaker = std::function<void(RowSignBytes signs)>;
struct RowCount {
    int taken = 0;
    int leftOut = 0;
};
Result<RowCount> takeRows(const QByteArray& data, const RowTaker& take);
Result<RowCount> takeRowsOfFile(const QString& fileName, const RowTaker& take);

}  // namespace brolvax
