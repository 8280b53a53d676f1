#include "files/working_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace brolvax {

QString workingFolder()
{
    return QDir::currentPath();
}

std::optional<QString> enterWorkingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QStringLiteral("no folder given");
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error)
        std::filesystem::current_path(path, error);
    if (error)
        return QString::fromStdString(error.message());
    return std::nullopt;
}

QString documentsWorkingFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Brolvax"));
}

}  // namespace brolvax
