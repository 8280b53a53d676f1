#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace brolvax {

// The folder the program reads and writes its files in, as an absolute path
// to be shown: the current directory of the process. Every file of the day
// is named without a folder, so this is where they are looked for and
// saved. A name in bytes that are no text is shown as well as it can be
// (with a replacement character for each such byte); the files themselves
// are always found through the current directory, never through this text.
// After the folder was removed while the program worked in it, the path it
// had.
QString workingFolder();

// Where the folder the program works in was removed while it ran and a
// folder has been made again at the same path, goes into that one: the
// player who recreates "Brolvax" expects the program to save there. Done
// before every save and every read of a day; a folder still missing is
// left as it is, and the messages name its path.
void reenterWorkingFolderIfGone();

// The working folder as a file URL made from the bytes of its path, so that
// a folder named in bytes that are no text is opened as itself.
QUrl workingFolderUrl();

// Makes the folder, given as the bytes of its path (a name need not be
// valid text), the working folder, creating it and any missing parents
// first. The error's reason is the system's when it cannot be made or
// entered; the working folder is then unchanged.
Result<> enterWorkingFolder(const QByteArray& folder);

// The folder "Brolvax" inside the user's documents folder, where the program
// works when it is started from the desktop menu.
QString documentsWorkingFolder();

}  // namespace brolvax
