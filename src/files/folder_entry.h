#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>

namespace brolvax {

// What stands under a name, a link looked at as a link. Only a name that is
// missing is no entry: any other failure to look at it is kept as its
// errno, and then nothing is known of the name, neither that it is there
// nor that it is free.
struct Entry {
    bool there = false;
    int error = 0;  // the errno of a look that failed, never ENOENT or ENOTDIR
    struct stat info { };

    bool failed() const { return error != 0; }
    bool isFile() const { return there && S_ISREG(info.st_mode); }
    bool isOwnFile() const;
    // Known to be free: the look worked and found nothing.
    bool isFree() const { return !there && !failed(); }
};

Entry entryOf(const QByteArray& path);

// The names in the working folder, without "." and "..", in the order the
// system gives them; or the errno of a read of the folder that failed, with
// the names read before it. A folder that cannot be read to its end is
// never taken for one that has no more names.
struct FolderNames {
    QList<QByteArray> names;
    int error = 0;
};

FolderNames namesInFolder();

// The reason told for a name that could not be looked at: "det gick inte
// att se efter om filen finns (Input/output error)".
QString lookFailureReason(int error);

// The whole message of a working folder whose names could not be read to
// their end: "Kunde inte läsa mappen MAPP (ORSAK)."
QString folderReadMessage(int error);

}  // namespace brolvax
