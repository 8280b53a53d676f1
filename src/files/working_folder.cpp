#include "files/working_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace brolvax {

namespace {

// The bytes of the folder's path as it was last seen. A folder removed while
// the program works in it has no path any more, and the messages still name
// the one the user knows; a folder renamed is seen under its new name.
QByteArray workingFolderPath()
{
    static QByteArray lastSeen;
    char path[PATH_MAX];
    if (::getcwd(path, sizeof path))
        lastSeen = QByteArray(path);
    return lastSeen.isEmpty() ? QFile::encodeName(QDir::currentPath()) : lastSeen;
}

}  // namespace

QString workingFolder()
{
    return QFile::decodeName(workingFolderPath());
}

void reenterWorkingFolderIfGone()
{
    // A removed folder has no names left; the one the process still holds
    // stays so until it goes.
    struct stat here { };
    if (::stat(".", &here) == 0 && here.st_nlink > 0)
        return;
    const QByteArray path = workingFolderPath();
    struct stat there { };
    if (::stat(path.constData(), &there) == 0 && S_ISDIR(there.st_mode) && ::chdir(path.constData()) == 0)
        workingFolderPath();
}

QUrl workingFolderUrl()
{
    return QUrl::fromEncoded("file://" + workingFolderPath().toPercentEncoding("/"));
}

Result<> enterWorkingFolder(const QByteArray& folder)
{
    const auto refused = [](const QString& reason) {
        return Result<>::failed(folderError(FileError::Action::Read, reason));
    };
    if (folder.isEmpty())
        return refused(QStringLiteral("no folder given"));
    const std::filesystem::path path(folder.toStdString());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error)
        std::filesystem::current_path(path, error);
    if (error)
        return refused(QString::fromStdString(error.message()));
    workingFolder();
    return {};
}

QString documentsWorkingFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Brolvax"));
}

}  // namespace brolvax
