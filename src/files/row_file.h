#pragma once

#include "files/file_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace brolvax {

inline const QString kRowFileStamp = QStringLiteral("Stryktips");
inline const QString kNoStampMessage = QStringLiteral("Du har inget Stryktips stämpel i filen. Vi avslutar");

// The row file: the stamp line "Stryktips" in quotes, the row strings of
// rader at indices 0..n-1 as plain lines, and the closing empty line;
// 15 + 29 n bytes for rows of 27 characters.
QByteArray rowFileBytes(const std::vector<QString>& rader, int n);

// At most this many rows are kept when a row file is read.
inline constexpr int kRowFileCapacity = 10001;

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

struct RowFileContent {
    enum class Status {
        Read,  // the stamp was found; rows holds the complete rows
        NoStamp,  // the first item is not "Stryktips" (an empty file included)
        Unreadable,  // the file could not be read; error says why
    };
    Status status = Status::Read;
    std::optional<FileError> error;
    // The complete rows in file order, each its signs in the order read. A
    // row holds more than 13 signs when an "E" came after some of its signs.
    std::vector<QStringList> rows;
};

// Reads the rows: after the stamp, every "E" item restarts the sign count of
// the row being collected, every other item is its next sign, and 13 counted
// signs complete it. The item read together with the end of the file counts
// only when it is not empty: a file whose last row line ends the file keeps
// that row, but the closing empty line is never a sign, so a last row cut
// short stays incomplete and is dropped.
RowFileContent parseRowFile(const QByteArray& data);
RowFileContent readRowFile(const QString& fileName);

}  // namespace brolvax
