#include "files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace brolvax {

namespace {

const QString kIsDirectory = QStringLiteral("det finns en mapp med det namnet");
const QString kNoFolder = QStringLiteral("mappen finns inte");
const QString kFolderNotWritable = QStringLiteral("ingen skrivrättighet i mappen");
const QString kFileNotWritable = QStringLiteral("filen är skrivskyddad");
const QString kNotWrittenWhole = QStringLiteral("disken är full eller filen kunde inte skrivas klart");
const QString kMissing = QStringLiteral("filen finns inte");
const QString kNotReadable = QStringLiteral("ingen läsrättighet till filen");
const QString kReadFailed = QStringLiteral("filen kunde inte läsas");

// Whether this process may use the path so, by its effective file rights (the
// rights QFileInfo reports are those of the real user).
bool mayAccess(const QString& path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

FileError writeError(const QString& fileName, const QString& reason)
{
    return FileError {fileName, reason, FileError::Action::Write};
}

FileError readError(const QString& fileName, const QString& reason)
{
    return FileError {fileName, reason, FileError::Action::Read};
}

// Why a file could not be created: the folder and the file are looked at
// after the failure, since the save file reports only that it failed.
QString reasonNotCreated(const QString& fileName, const QString& systemText)
{
    const QFileInfo file(fileName);
    if (file.isDir())
        return kIsDirectory;
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return kNoFolder;
    if (!mayAccess(folder.filePath(), W_OK | X_OK))
        return kFolderNotWritable;
    if (file.exists() && !mayAccess(fileName, W_OK))
        return kFileNotWritable;
    return QStringLiteral("filen kunde inte skapas (%1)").arg(systemText);
}

}  // namespace

QString FileError::message() const
{
    const QString opening = action == Action::Write ? QStringLiteral("Kunde inte spara filen ")
                                                    : QStringLiteral("Kunde inte läsa filen ");
    return opening + fileName + QStringLiteral(": ") + reason;
}

std::optional<FileError> writeWholeFile(const QString& fileName, const QByteArray& bytes)
{
    if (QFileInfo(fileName).isDir())
        return writeError(fileName, kIsDirectory);

    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(fileName, reasonNotCreated(fileName, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return writeError(fileName, kNotWrittenWhole);
    }
    if (!file.commit()) {
        // The rename over the old file fails when the name became a folder
        // meanwhile; otherwise the bytes did not reach the disk.
        return writeError(fileName, QFileInfo(fileName).isDir() ? kIsDirectory : kNotWrittenWhole);
    }
    return std::nullopt;
}

FileRead readWholeFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists())
        return {QByteArray(), readError(fileName, kMissing)};
    if (info.isDir())
        return {QByteArray(), readError(fileName, QStringLiteral("det är en mapp och ingen fil"))};

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QByteArray(), readError(fileName, mayAccess(fileName, R_OK) ? kReadFailed : kNotReadable)};
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {QByteArray(), readError(fileName, kReadFailed)};
    return {std::move(data), std::nullopt};
}

}  // namespace brolvax
