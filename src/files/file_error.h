#pragma once

#include <QString>

namespace brolvax {

// A file that could not be written or read, with the reason in Swedish for
// the user and, where one helps, what the user can do about it.
struct FileError {
    enum class Action { Write, Read };

    QString fileName;  // as the program named it, relative to the working folder
    QString reason;
    Action action = Action::Write;
    QString nextStep;  // a whole sentence, or empty

    // "Kunde inte spara filen s05-14-2004.txt i mappen /home/anna/Brolvax:
    // <reason>." or "Kunde inte läsa filen g05-14-2004.txt i mappen ...:
    // <reason>. <next step>" The folder is the one the file was looked for
    // in, in full, so that the user can find it.
    QString message() const;
};

FileError writeError(const QString& fileName, const QString& reason);
FileError readError(const QString& fileName, const QString& reason, const QString& nextStep = QString());

// The next steps that the read failures of a typed date offer.
inline const QString kCheckTheDate = QStringLiteral("Kontrollera datumet.");
inline const QString kCheckTheDateOrSave = QStringLiteral("Kontrollera datumet, eller spara raderna först.");

}  // namespace brolvax
