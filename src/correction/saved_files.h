#pragma once

#include "core/signs.h"
#include "files/result.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <sys/types.h>

#include <optional>
#include <vector>

namespace brolvax {

// The correction window names the two files it reads by the date text typed
// into indatum, used as typed: "g" or "s", the text, ".txt". A text that
// would name anything but a file in the working directory (a path separator,
// a control character, a name too long) is refused and nothing is read.
std::optional<QString> savedFileName(QChar letter, const QString& dateText);
QString refusedDateMessage(const QString& dateText);

// A loaded base row with what proves later that the day's g file is still
// the one it was read from: the date text as typed, and the file's device,
// inode and the bytes read.
struct LoadedBaseRow {
    Signs grundrad;
    QString dateText;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray bytes;
};

// "Läs in grundraden": the 13 items of the base-row file of the typed date;
// or the error of a refused date text (kind RefusedName), of a folder where
// another program is saving or whose save of that day could not be finished
// (kind Folder), or of a file that is missing, unreadable or holds fewer
// than 13 items. A save that an earlier run left half-way is finished or
// undone first; its notice waits in takeRecoveryNotices (save_journal.h).
// The load keeps what proves later that the file is still the one read.
Result<LoadedBaseRow> loadBaseRowWithProof(const QString& dateText);

// Whether the g file of the loaded date text still has the device, inode
// and bytes it had at the load. The caller holds the folder's lock.
bool isBaseRowFileUnchanged(const LoadedBaseRow& loaded);

// "Filerna för 05-14-2004 har ändrats sedan grundraden lästes in. Läs in
// grundraden igen och rätta sedan."
QString changedSinceLoadMessage(const QString& dateText);

// The rows of the row file of the typed date, as row texts in file order.
struct SavedRows {
    std::vector<QString> rowTexts;  // the complete rows, at most kRaderCapacity
    int rowsLeftOut = 0;  // the complete rows of the file beyond them, not corrected

    friend bool operator==(const SavedRows&, const SavedRows&) = default;
};

// The rows; or the error of a refused date text (kind RefusedName), of the
// folder (kind Folder, as for the base row), of a row file without its
// stamp (kind NoStamp, kNoStampMessage), or of a file that is missing or
// unreadable. Its message ends the run.
Result<SavedRows> readRowTexts(const QString& dateText);

// Said after a correction that left rows of the file out: " 2 rader i filen
// rättades inte: Brolvax rättar högst 10001 rader."
QString rowsLeftOutMessage(int rowsLeftOut);

}  // namespace brolvax
