#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace brolvax {

// A file that could not be written or read, with the reason in Swedish for
// the user.
struct FileError {
    enum class Action { Write, Read };

    QString fileName;
    QString reason;
    Action action = Action::Write;

    // "Kunde inte spara filen s05-14-2004.txt: <reason>" or
    // "Kunde inte läsa filen g05-14-2004.txt: <reason>".
    QString message() const;
};

// Writes the bytes as the whole file, replacing a file of that name
// atomically: the bytes go to a temporary file in the same folder that is
// renamed over the old one only when all of them are written, so a failure
// leaves an earlier file of that name whole.
std::optional<FileError> writeWholeFile(const QString& fileName, const QByteArray& bytes);

struct FileRead {
    QByteArray data;
    std::optional<FileError> error;  // set when nothing could be read
};

FileRead readWholeFile(const QString& fileName);

}  // namespace brolvax
