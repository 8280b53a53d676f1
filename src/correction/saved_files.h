#pragma once

#include "core/signs.h"
#include "files/file_error.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace brolvax {

// The correction window names the two files it reads by the date text typed
// into indatum, used as typed: "g" or "s", the text, ".txt". A text that
// would name anything but a file in the working directory (a path separator,
// a control character, a name too long) is refused and nothing is read.
std::optional<QString> savedFileName(QChar letter, const QString& dateText);
QString refusedDateMessage(const QString& dateText);

// "Läs in grundraden": the 13 items of the base-row file of the typed date.
struct BaseRowLoad {
    enum class Status {
        Loaded,
        Refused,  // the date text cannot name a file here
        Failed,  // missing, unreadable, or fewer than 13 items
    };
    Status status = Status::Loaded;
    Signs items;  // set only when loaded
    QString message;  // why nothing was loaded
};
BaseRowLoad loadBaseRow(const QString& dateText);

// The rows of the row file of the typed date, as row texts in file order.
struct RowTextReading {
    enum class Status {
        Read,
        Refused,  // the date text cannot name a file here
        NoStamp,  // the first item is not "Stryktips"
        Unreadable,  // missing or unreadable
    };
    Status status = Status::Read;
    std::vector<QString> rowTexts;  // the complete rows, only when read
    QString message;  // the message that ends the run when not read
};
RowTextReading readRowTexts(const QString& dateText);

}  // namespace brolvax
