#include "files/folder_entry.h"

#include "files/file_writing.h"
#include "files/working_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

namespace brolvax {

bool Entry::isOwnFile() const
{
    return isFile() && info.st_uid == ::geteuid();
}

Entry entryOf(const QByteArray& path)
{
    Entry entry;
    int error = injectedFailure(FileCall::LookAt, path);
    if (error == 0 && ::lstat(path.constData(), &entry.info) != 0)
        error = errno;
    entry.there = error == 0;
    // A name under something that is no folder is missing as well.
    if (error != ENOENT && error != ENOTDIR)
        entry.error = error;
    if (!entry.there)
        entry.info = {};
    return entry;
}

FolderNames namesInFolder()
{
    FolderNames folder;
    DIR* stream = ::opendir(".");
    if (!stream) {
        folder.error = errno;
        return folder;
    }
    for (;;) {
        // readdir says an error only through errno, and an end of the folder
        // leaves errno as it was.
        errno = 0;
        const int injected = injectedFailure(FileCall::ReadFolder, QByteArray("."));
        const dirent* entry = injected == 0 ? ::readdir(stream) : nullptr;
        if (!entry) {
            folder.error = injected != 0 ? injected : errno;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            folder.names.append(name);
    }
    ::closedir(stream);
    return folder;
}

QString lookFailureReason(int error)
{
    return QStringLiteral("det gick inte att se efter om filen finns (%1)").arg(qt_error_string(error));
}

QString folderReadMessage(int error)
{
    return QStringLiteral("Kunde inte läsa mappen %1 (%2).").arg(workingFolder(), qt_error_string(error));
}

}  // namespace brolvax
