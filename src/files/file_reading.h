#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QString>

namespace brolvax {

// The reason told for a file that was opened but could not be read.
inline const QString kReadFailed = QStringLiteral("filen kunde inte läsas");

// Reads a whole file of at most maxBytes bytes. Only a regular file is read:
// the file is opened without blocking and what was opened is looked at
// before a byte is read, so a folder, a named pipe, a device or a socket of
// that name (or a link to one) is refused at once, like a missing file. A
// file above maxBytes, or one that grows beyond it while it is read, is
// refused as well; at most maxBytes + 1 bytes are ever taken in.
Result<QByteArray> readRegularFile(const QString& fileName, qsizetype maxBytes);

// The same, but a symbolic link in the place of the file is refused, not
// followed: for the program's own earlier files, which are never links.
Result<QByteArray> readRegularFileNoLink(const QString& fileName, qsizetype maxBytes);

// The first maxBytes bytes of a regular file, or all of a smaller one, opened
// and looked at as readRegularFile does; a larger file is not refused, and
// no more than maxBytes + 1 bytes are taken in.
Result<QByteArray> readRegularFileStart(const QString& fileName, qsizetype maxBytes);

}  // namespace brolvax
