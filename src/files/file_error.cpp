/*
 * Builds the error values of failed reads and writes and turns them into the text shown to the
 * user. The kind set by the building function decides whether message() composes a sentence around
 * the reason or returns the reason as it stands.
 */
#include "files/file_error.h"

#include "files/working_folder.h"

#include <QDir>
#include <QFileInfo>

namespace brolvax {

QString FileError::message() const
{
    if (kind != Kind::File)
        return reason;
    const QString opening = action == Action::Write ? QStringLiteral("Kunde inte spara filen ")
                                                    : QStringLiteral("Kunde inte läsa filen ");
    // The folder by its path, also when it was removed while the program ran.
    const QFileInfo file(fileName);
    // For a bare name file.path() is ".", and cleanPath drops it: "/home/anna/Brolvax/." becomes
    // "/home/anna/Brolvax".
    const QString folder
        = file.isAbsolute() ? file.absolutePath() : QDir::cleanPath(workingFolder() + u'/' + file.path());
    QString text = opening + file.fileName() + QStringLiteral(" i mappen ") + folder + QStringLiteral(": ")
        + reason + QLatin1Char('.');
    if (!nextStep.isEmpty())
        text += QLatin1Char(' ') + nextStep;
    return text;
}

FileError writeError(const QString& fileName, const QString& reason)
{
    return FileError {fileName, reason, FileError::Action::Write, QString(), FileError::Kind::File};
}

FileError readError(const QString& fileName, const QString& reason, const QString& nextStep)
{
    return FileError {fileName, reason, FileError::Action::Read, nextStep, FileError::Kind::File};
}

// The message is stored as the reason, which message() returns unchanged as long as kind is not
// File.
FileError refusedRead(FileError::Kind kind, const QString& fileName, const QString& message)
{
    return FileError {fileName, message, FileError::Action::Read, QString(), kind};
}

// The file name can stay empty because message() returns before using it for this kind.
FileError folderError(FileError::Action action, const QString& message)
{
    return FileError {QString(), message, action, QString(), FileError::Kind::Folder};
}

FileError notUndoneError(const QString& message)
{
    return FileError {QString(), message, FileError::Action::Write, QString(), FileError::Kind::NotUndone};
}

}  // namespace brolvax
