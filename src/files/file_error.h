#pragma once

#include <QString>

namespace brolvax {

// A file that could not be written or read, with the reason in Swedish for
// the user and, where one helps, what the user can do about it.
struct FileError {
    enum class Action { Write, Read };

    // What stood in the way: the file itself (missing, unreadable, too large,
    // not of the form a save writes), a row file without its stamp, or a
    // date text that can name no file in the working folder, or the folder
    // itself (another program saving there, a save there that was not
    // finished), or a save that failed half-way and could not be wholly
    // taken back, which is never told as one that wrote nothing. For all
    // but the first the reason is the whole message.
    enum class Kind { File, NoStamp, RefusedName, Folder, NotUndone };

    QString fileName;  // as the program named it, relative to the working folder
    QString reason;
    Action action = Action::Write;
    QString nextStep;  // a whole sentence, or empty
    Kind kind = Kind::File;

    // "Kunde inte spara filen s05-14-2004.txt i mappen /home/anna/Brolvax:
    // <reason>." or "Kunde inte läsa filen g05-14-2004.txt i mappen ...:
    // <reason>. <next step>" The folder is the one the file was looked for
    // in, in full, so that the user can find it. A missing stamp and a
    // refused name say their reason alone.
    QString message() const;
};

FileError writeError(const QString& fileName, const QString& reason);
FileError readError(const QString& fileName, const QString& reason, const QString& nextStep = QString());
// A file that is not read at all, for a reason that is the whole message.
FileError refusedRead(FileError::Kind kind, const QString& fileName, const QString& message);

// What stands in the working folder's way, as a whole message.
FileError folderError(FileError::Action action, const QString& message);

// A save that failed after some of its files may have been put in place,
// as the whole message the player is told.
FileError notUndoneError(const QString& message);

// The next steps that the read failures of a typed date offer.
inline const QString kCheckTheDate = QStringLiteral("Kontrollera datumet.");
inline const QString kCheckTheDateOrSave = QStringLiteral("Kontrollera datumet, eller spara raderna först.");

}  // namespace brolvax
