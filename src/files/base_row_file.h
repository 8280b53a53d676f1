#pragma once

#include "core/signs.h"
#include "files/file_io.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brolvax {

// The base-row file: 13 lines, each the sign of one match of grundrad in
// quotes; 65 bytes.
QByteArray baseRowFileBytes(const Signs& grundrad);

struct BaseRowContent {
    // Set when the file is missing or unreadable or holds fewer than 13
    // items; items is then left empty.
    std::optional<FileError> error;
    Signs items;  // the first 13 items in match order, taken unchanged
};

BaseRowContent parseBaseRowFile(const QByteArray& data);
BaseRowContent readBaseRowFile(const QString& fileName);

}  // namespace brolvax
