#pragma once

#include "core/signs.h"
#include "files/date_stamp.h"
#include "files/information_file.h"

#include <QString>

#include <functional>
#include <vector>

namespace brolvax {

// What the save command writes: the grundrad, the rows of the last run at
// indices 0..n-1 of rader, and the six count settings.
struct SaveInput {
    Signs grundrad;
    const std::vector<QString>* rader = nullptr;
    int n = 0;
    CountLimits limits;
};

// What a message of the save command reports: a file saved, or a file that
// could not be written.
enum class SaveReport { Saved, Failed };

// Shows a message to the user and returns when the user has closed it.
using MessageSink = std::function<void(const QString& text, SaveReport report)>;

// "Spara raderna till disk": writes the base-row file, the row file and the
// information file in this order, each named by a date stamp of its own and
// followed by its message, which takes a date stamp of its own too. A file
// that cannot be written is reported through show and ends the save there.
// Returns whether all three files were written.
bool saveRows(const SaveInput& input, const Clock& today, const MessageSink& show);

}  // namespace brolvax
