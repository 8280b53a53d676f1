#pragma once

#include "core/signs.h"
#include "files/date_stamp.h"
#include "files/information_file.h"

#include <QString>

#include <functional>
#include <span>

namespace brolvax {

// What the save command writes: the grundrad, the rows of the last run
// (the first n entries of rader, n the number antalrader shows), and the six
// count settings.
struct SaveInput {
    Signs grundrad;
    std::span<const QString> rader;
    CountLimits limits;
};

// What a message of the save command reports: a file saved, or a file that
// could not be written.
enum class SaveReport { Saved, Failed };

// Shows a message to the user and returns when the user has closed it.
using MessageSink = std::function<void(const QString& text, SaveReport report)>;

// "Spara raderna till disk": writes the base-row file, the row file and the
// information file, each named by a date stamp of its own, and shows their
// three messages in this order, each taking a date stamp of its own too.
// The three files are all written beside their names before the first one
// replaces anything; when the new rows differ from the day's row file the
// earlier files of the day are kept under a numbered date text
// (earlier_save.h), put in place together with the new ones
// (save_journal.h), and a fourth message names them. A file that cannot be
// written is reported through show, with the word that none of the three
// was written and which earlier files of the day are unchanged, and ends the
// save with every earlier file as it was. Another program saving in the
// same folder is waited for up to kLockWait (folder_lock.h), then the save
// says so and does nothing; a save that an earlier run left half-way is
// finished or undone first, and its notice comes before the save's own
// messages, which are all shown once the folder's lock is given back.
// Returns whether all three files were written.
bool saveRows(const SaveInput& input, const Clock& today, const MessageSink& show);

}  // namespace brolvax
