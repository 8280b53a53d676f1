#pragma once

#include <QString>

#include <optional>

namespace brolvax {

// The folder the program reads and writes its files in, as an absolute path:
// the current directory of the process. Every file of the day is named
// without a folder, so this is where they are looked for and saved.
QString workingFolder();

// Makes the folder the working folder, creating it and any missing parents
// first. Returns the reason, from the system, when it cannot be made or
// entered; the working folder is then unchanged.
std::optional<QString> enterWorkingFolder(const QString& folder);

// The folder "Brolvax" inside the user's documents folder, where the program
// works when it is started from the desktop menu.
QString documentsWorkingFolder();

}  // namespace brolvax
