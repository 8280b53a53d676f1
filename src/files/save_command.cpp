#include "files/save_command.h"

#include "files/base_row_file.h"
#include "files/earlier_save.h"
#include "files/file_writing.h"
#include "files/folder_lock.h"
#include "files/row_file.h"
#include "files/save_journal.h"

#include <QStringList>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace brolvax {

namespace {

// "a", "a och b", "a, b och c".
QString listOfNames(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" och ") + names.last();
}

// A save that failed before anything was put in place: the reason, then
// that none of its files was written and which earlier files of the day
// stand as they were, so that nobody hands in an earlier row file for the
// rows on the screen.
QString nothingWrittenMessage(const FileError& error, const QStringList& earlierFiles)
{
    QString text = error.message() + QStringLiteral(" Ingen av de tre filerna har skrivits");
    if (earlierFiles.size() == 1)
        text += QStringLiteral(", och dagens tidigare fil %1 är oförändrad").arg(earlierFiles.first());
    else if (!earlierFiles.isEmpty())
        text
            += QStringLiteral(", och dagens tidigare filer %1 är oförändrade").arg(listOfNames(earlierFiles));
    return text + QLatin1Char('.');
}

// The earlier save of the day, kept under its numbered date text, and how
// to correct it.
QString keptMessage(const EarlierSave& kept)
{
    QStringList names;
    for (const std::unique_ptr<StagedFile>& copy : kept.copies)
        names.append(copy->fileName());
    return QStringLiteral("Dagens tidigare filer finns kvar som %1. Skriv %2 som datum i rättningsfönstret "
                          "(Rätta) för att rätta dem.")
        .arg(listOfNames(names), kept.dateText);
}

using SaveFiles = std::array<std::optional<StagedFile>, 3>;
using Messages = std::vector<std::pair<QString, SaveReport>>;

const QString kNotSynced = QStringLiteral("Filerna är skrivna, men mappen kunde inte synkas till disken. De "
                                          "kan gå förlorade vid ett strömavbrott.");

// Puts the three staged files in place with the copies that keep the
// earlier save: as one, or, in a folder that refuses every new file, by
// rewriting them one after another. That serves only a save of the same
// rows, which keeps nothing: a save whose copies or other files could be
// made beside their names is refused before anything is written, rather
// than rewriting the day's files without their copies. A rewrite that fails
// after the first file is told as it is, never as one that wrote nothing.
Result<Committed> commitFiles(SaveFiles& files, EarlierSave& earlier)
{
    std::vector<StagedFile*> copies;
    for (const std::unique_ptr<StagedFile>& copy : earlier.copies)
        copies.push_back(copy.get());
    std::vector<StagedFile*> staged;
    StagedFile* inPlace = nullptr;
    for (std::optional<StagedFile>& file : files) {
        staged.push_back(&*file);
        if (file->way() == WriteWay::InPlace && !inPlace)
            inPlace = &*file;
    }
    if (!inPlace)
        return commitTogether(copies, staged);
    for (const StagedFile* file : staged) {
        if (file->way() != WriteWay::InPlace || !earlier.dateText.isEmpty())
            return Result<Committed>::failed(writeError(inPlace->fileName(), writeFailureReason(EACCES)));
    }
    for (StagedFile* file : staged) {
        if (Result<> written = file->commit(); written.error) {
            if (file != staged.front())
                return Result<Committed>::failed(notUndoneError(written.error->message()));
            return Result<Committed>::failed(*written.error);
        }
    }
    return {};
}

void savedMessages(const Clock& today, const EarlierSave& earlier, Messages& messages)
{
    messages.emplace_back(QStringLiteral("Har sparat grundraden i filen ") + fileName(u'g', dateStamp(today))
            + QStringLiteral(" klart"),
        SaveReport::Saved);
    messages.emplace_back(QStringLiteral("Har sparat alla dina utvalda rader i filen ")
            + fileName(u's', dateStamp(today)) + QStringLiteral(" klart"),
        SaveReport::Saved);
    messages.emplace_back(QStringLiteral("Har sparat din information om hur du valt dina rader i filen ")
            + fileName(u'i', dateStamp(today)) + QStringLiteral(" klart"),
        SaveReport::Saved);
    if (!earlier.dateText.isEmpty())
        messages.emplace_back(keptMessage(earlier), SaveReport::Saved);
}

// The save itself, with the folder's lock held; what it has to say is
// gathered, to be shown once the lock is given back.
bool saveLocked(const SaveInput& input, const Clock& today, Messages& messages)
{
    // A save ended half-way by an earlier run is finished first, and what it
    // left beside the files is cleared away.
    tidyWorkingFolder();
    const auto tellNotices = [&messages] {
        for (const RecoveryNotice& notice : takeRecoveryNotices())
            messages.emplace_back(notice.text, notice.setAside ? SaveReport::Failed : SaveReport::Saved);
    };
    tellNotices();

    // Each name takes the date stamp of its own moment, in this order.
    const QString baseRowName = fileName(u'g', dateStamp(today));
    const QString rowStamp = dateStamp(today);
    const QString rowName = fileName(u's', rowStamp);
    const QString informationName = fileName(u'i', dateStamp(today));
    const QByteArray rowBytes = rowFileBytes(input.rader);
    const auto failed = [&](const FileError& error) {
        messages.emplace_back(nothingWrittenMessage(error, earlierFilesOf(rowStamp)), SaveReport::Failed);
        return false;
    };
    if (const Result<> journal = journalAllowsSaves(); journal.error)
        return failed(*journal.error);

    // All three files are complete beside their names before the first of
    // them replaces anything, so a failure (or the end of the program) while
    // they are written leaves the earlier three as they were.
    SaveFiles files;
    files[0].emplace(baseRowName, baseRowFileBytes(input.grundrad));
    files[1].emplace(rowName, rowBytes);
    files[2].emplace(
        informationName, informationFileBytes(dateStamp(today), input.grundrad, input.rader, input.limits));
    for (const std::optional<StagedFile>& file : files) {
        if (file->staged().error)
            return failed(*file->staged().error);
    }

    // The earlier rows of the day may be handed in already: they are kept
    // when they are replaced.
    Result<EarlierSave> earlier = stageEarlierSave(rowStamp, rowBytes);
    if (earlier.ok()) {
        if (Result<> recorded = recordCopiesOfUnprovenFiles(rowStamp, earlier.content.copies); recorded.error)
            earlier = Result<EarlierSave>::failed(*recorded.error);
    }
    // A journal's record found lost there is told before the save's own words.
    tellNotices();
    if (earlier.error)
        return failed(*earlier.error);
    const Result<Committed> committed = commitFiles(files, earlier.content);
    if (committed.error) {
        // Where not everything was taken back, nothing the undo still needs
        // was removed: the next start or save finishes or undoes it, and the
        // player is told so.
        if (committed.error->kind == FileError::Kind::NotUndone) {
            messages.emplace_back(committed.error->message(), SaveReport::Failed);
            return false;
        }
        return failed(*committed.error);
    }
    savedMessages(today, earlier.content, messages);
    if (!committed.content.folderSynced)
        messages.emplace_back(kNotSynced, SaveReport::Failed);
    return true;
}

}  // namespace

bool saveRows(const SaveInput& input, const Clock& today, const MessageSink& show)
{
    Messages messages;
    bool saved = false;
    {
        // Another program saving in the same folder is waited for a moment;
        // no message box is shown while the lock is held.
        const FolderLock lock(FolderLock::Wait::Briefly);
        if (lock.busy())
            messages.emplace_back(busyFolderMessage(), SaveReport::Failed);
        else if (lock.notAFile())
            messages.emplace_back(
                nothingWrittenMessage(folderError(FileError::Action::Write, lockNotAFileMessage()),
                    earlierFilesOf(dateStamp(today))),
                SaveReport::Failed);
        else
            saved = saveLocked(input, today, messages);
    }
    for (const auto& [text, report] : messages)
        show(text, report);
    return saved;
}

}  // namespace brolvax
