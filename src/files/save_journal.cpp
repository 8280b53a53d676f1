#include "files/save_journal.h"

#include "files/date_stamp.h"
#include "files/descriptor.h"
#include "files/folder_lock.h"
#include "files/journal_form.h"
#include "files/unproven_files.h"
#include "files/working_folder.h"

#include <QFile>
#include <QSet>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace brolvax {

namespace {

constexpr qsizetype kJournalBound = 64 * 1024;
constexpr int kMaxFailedJournals = 1000;
// What a step gives for a temporary that is gone while its step is not done.
constexpr int kTemporaryLost = -1;

std::vector<RecoveryNotice>& pendingNotices()
{
    static std::vector<RecoveryNotice> notices;
    return notices;
}

// What stands under a name, a link looked at as a link.
struct Entry {
    bool there = false;
    struct stat info { };

    bool isFile() const { return there && S_ISREG(info.st_mode); }
    bool isOwnFile() const { return isFile() && info.st_uid == ::geteuid(); }
};

Entry entryOf(const QByteArray& path)
{
    Entry entry;
    entry.there = ::lstat(path.constData(), &entry.info) == 0;
    return entry;
}

bool exists(const QByteArray& path)
{
    return entryOf(path).there;
}

// The name holds what the journal recorded: the same inode and size. An
// earlier file may be a link (it is replaced as a link, never followed), and
// so may its second name; a temporary is always a regular file.
bool isRecordedEntry(const Entry& entry, const FileMark& mark)
{
    return entry.there && mark.known() && entry.info.st_ino == mark.inode && entry.info.st_size == mark.size;
}

bool isRecorded(const Entry& entry, const FileMark& mark)
{
    return entry.isFile() && isRecordedEntry(entry, mark);
}

FileMark markOf(const QByteArray& path)
{
    const Entry entry = entryOf(path);
    return entry.there ? FileMark {entry.info.st_ino, entry.info.st_size} : FileMark {};
}

void removeName(const QByteArray& path)
{
    reachFileStep();
    ::unlink(path.constData());
}

// Syncing the folder makes its names (the renames, the journal) durable.
// The errno, or 0; a file system that cannot sync a folder at all (EINVAL)
// is used all the same.
int syncFolder()
{
    reachFileStep();
    if (const int error = injectedFailure(FileCall::SyncFolder))
        return error;
    const Descriptor folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen() && ::fsync(folder.get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

QString syncFailureReason(int error)
{
    return QStringLiteral("mappen kunde inte synkas till disken (%1)").arg(qt_error_string(error));
}

// The bytes of a journal that is a regular file, at most kJournalBound of
// them; nothing for anything else.
std::optional<QByteArray> journalFileBytes(const QByteArray& name)
{
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info { };
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    QByteArray bytes(kJournalBound, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

std::optional<Journal> readJournal(const QByteArray& name = kJournalName)
{
    const std::optional<QByteArray> bytes = journalFileBytes(name);
    if (!bytes)
        return std::nullopt;
    return parseJournal(*bytes);
}

// The journals set aside in the folder, by name.
QList<QByteArray> failedJournalNames()
{
    QList<QByteArray> names;
    DIR* folder = ::opendir(".");
    if (!folder)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == kFailedJournalName || (name.startsWith(kFailedJournalName + " (") && name.endsWith(')')))
            names.append(name);
    }
    ::closedir(folder);
    return names;
}

// Writes the journal and syncs it and the folder, so that it is on the disk
// under its name, then sets its begun mark and syncs that: the first step
// comes after. The reason of a failure, after which no journal is left.
std::optional<QString> writeJournal(const QByteArray& bytes)
{
    reachFileStep();
    Descriptor fd(::open(kJournalName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.isOpen())
        return writeFailureReason(errno);
    // A second descriptor of the journal, to set the begun mark once the
    // first is synced and closed.
    Descriptor mark(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    std::optional<QString> reason;
    if (const int error = writeSyncedAndClose(fd, bytes); error != 0)
        reason = writeFailureReason(error);
    else if (const int syncError = syncFolder(); syncError != 0)
        reason = syncFailureReason(syncError);
    if (!reason) {
        reachFileStep();
        if (::pwrite(mark.get(), &kBegunMark, 1, kBegunMarkOffset) != 1 || ::fdatasync(mark.get()) != 0)
            reason = writeFailureReason(errno);
    }
    if (reason)
        ::unlink(kJournalName.constData());
    return reason;
}

// A second name of the earlier file in the place of the step's final name,
// made before anything moves, and the earlier file's mark.
void makeBackup(Step& step)
{
    if (!exists(step.final))
        return;
    step.backupMark = markOf(step.final);
    step.backup = kNoBackup;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray backup = temporaryPathFor(step.final);
        reachFileStep();
        if (::link(step.final.constData(), backup.constData()) == 0) {
            step.backup = backup;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

// Does the step of a save that runs now. The errno, kTemporaryLost, or 0.
int doStep(const Step& step)
{
    reachFileStep();
    const int error = step.kind == Step::Kind::Keep
        ? renameAsNew(step.temporary, step.final)
        : (::rename(step.temporary.constData(), step.final.constData()) == 0 ? 0 : errno);
    return error == ENOENT && !exists(step.temporary) ? kTemporaryLost : error;
}

// Takes back a step that was done: a copy or a new file is removed, a
// replaced file gets the earlier one back under its name. The errno, or 0.
int undoStep(const Step& step)
{
    reachFileStep();
    if (!step.replacesEarlierFile())
        return ::unlink(step.final.constData()) == 0 ? 0 : errno;
    if (step.hasBackup())
        return ::rename(step.backup.constData(), step.final.constData()) == 0 ? 0 : errno;
    return 0;
}

// The temporaries and second names that are left once every step is done
// or undone, then the journal itself: only the files the journal recorded.
void removeLeftovers(const Journal& journal, const QByteArray& journalName)
{
    for (const Step& step : journal.steps) {
        const bool earlier = journal.form == Journal::Form::Earlier;
        const Entry temporary = entryOf(step.temporary);
        if (isRecorded(temporary, step.temporaryMark) || (earlier && temporary.isFile()))
            removeName(step.temporary);
        if (!step.hasBackup())
            continue;
        const Entry backup = entryOf(step.backup);
        if (isRecordedEntry(backup, step.backupMark) || (earlier && backup.isFile()))
            removeName(step.backup);
    }
    removeName(journalName);
}

bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

std::optional<FileError> commitTogether(
    std::span<StagedFile* const> copies, std::span<StagedFile* const> files, bool& folderSynced)
{
    folderSynced = true;
    std::vector<StagedFile*> all(copies.begin(), copies.end());
    all.insert(all.end(), files.begin(), files.end());
    std::vector<Step> steps;
    for (StagedFile* file : all) {
        Step step {steps.size() < copies.size() ? Step::Kind::Keep : Step::Kind::Replace,
            file->temporaryPath(), file->finalPath(), markOf(file->temporaryPath()), {}, {}};
        if (step.kind == Step::Kind::Replace)
            makeBackup(step);
        steps.push_back(step);
    }
    const QString day = dayOfFileName(steps.front().final);
    if (const std::optional<QString> reason = writeJournal(journalBytes(day, steps))) {
        for (const Step& step : steps) {
            if (step.hasBackup())
                ::unlink(step.backup.constData());
        }
        return writeError(QString::fromLatin1(kJournalName), *reason);
    }
    std::size_t done = 0;
    int error = 0;
    while (done < steps.size() && (error = doStep(steps[done])) == 0)
        ++done;
    for (std::size_t i = done; i-- > 0 && done < steps.size();)
        undoStep(steps[i]);
    const int syncError = syncFolder();
    removeLeftovers(Journal {Journal::Form::Current, true, true, day, steps}, kJournalName);
    if (done < steps.size()) {
        const QString reason = error == kTemporaryLost
            ? QStringLiteral("den nya filen försvann ur mappen innan den kom på plats")
            : writeFailureReason(error);
        return writeError(all[done]->fileName(), reason);
    }
    folderSynced = syncError == 0;
    for (StagedFile* file : all)
        file->markPlaced();
    return std::nullopt;
}

namespace {

// What the folder proves of one step of a journal found there.
struct StepProof {
    bool done = false;  // the final name holds the step's new file
    bool doable = false;  // not done, and its temporary is there to do it
    bool untouched = false;  // the final name holds what it held before the save
    bool undoable = false;  // done, and what it replaced is there to take back
};

StepProof proofOf(const Step& step, Journal::Form form)
{
    const Entry final = entryOf(step.final);
    const Entry temporary = entryOf(step.temporary);
    const Entry backup = step.hasBackup() ? entryOf(step.backup) : Entry();
    StepProof proof;
    if (form == Journal::Form::Current) {
        proof.done = isRecorded(final, step.temporaryMark);
        proof.untouched = step.replacesEarlierFile() ? isRecordedEntry(final, step.backupMark) : !final.there;
        proof.doable = proof.untouched && temporary.isOwnFile() && isRecorded(temporary, step.temporaryMark);
        proof.undoable
            = proof.done && (!step.replacesEarlierFile() || isRecordedEntry(backup, step.backupMark));
        return proof;
    }
    // The earlier form records no marks: the second name of the earlier file
    // is the only evidence, so a file is never removed on its word.
    const bool sameAsBackup = final.there && backup.isFile() && backup.info.st_ino == final.info.st_ino;
    proof.done
        = !temporary.there && final.isFile() && (!step.hasBackup() || (backup.isFile() && !sameAsBackup));
    proof.untouched = step.replacesEarlierFile() ? sameAsBackup : !final.there;
    proof.doable = proof.untouched && temporary.isOwnFile();
    proof.undoable = proof.done && step.hasBackup();
    return proof;
}

// Which ways the files on disk prove: forward where every step is done or
// can be done, back where every step done can be taken back. The steps are
// done in their order, so a step that is not done proves every later one
// not done either, also one whose line a journal cut short has lost.
struct Ways {
    bool forward = true;
    bool back = true;
    bool laterOnesUntouched = false;
};

Ways provenWays(const Journal& journal)
{
    Ways ways;
    for (const Step& step : journal.steps) {
        const StepProof proof = proofOf(step, journal.form);
        ways.forward = ways.forward && (proof.done || proof.doable);
        ways.back = ways.back && (proof.untouched || proof.undoable);
        ways.laterOnesUntouched = ways.laterOnesUntouched || (proof.untouched && !proof.done);
    }
    return ways;
}

QString dayText(const Journal& journal)
{
    return journal.day.isEmpty() ? QString() : QStringLiteral(" av ") + journal.day;
}

// The date text of one of the program's file names: "05-14-2004 (2)" of
// "g05-14-2004 (2).txt".
QByteArray dateTextOf(const QByteArray& fileName)
{
    return fileName.mid(1, fileName.size() - 5);
}

// The files a journal that is set aside may have left from two saves: the
// g, s and i files of its day and of every date text its steps name. A
// journal cut before its day names none; the program's own temporaries in
// the folder, which every save leaves until its journal is removed, name
// the days it was at.
std::vector<QByteArray> unprovenPaths(const Journal& journal)
{
    QSet<QByteArray> dateTexts;
    if (!journal.day.isEmpty())
        dateTexts << journal.day.toLatin1();
    for (const Step& step : journal.steps)
        dateTexts << dateTextOf(step.final);
    if (dateTexts.isEmpty()) {
        if (DIR* folder = ::opendir(".")) {
            while (const dirent* entry = ::readdir(folder)) {
                const QByteArray name(entry->d_name);
                const QByteArray final
                    = name.mid(kTemporaryMark.size(), name.size() - kTemporaryMark.size() - 9);
                // A result file's temporary is of no save.
                if (isOwnTemporaryName(name) && !final.startsWith('r'))
                    dateTexts << dateTextOf(final);
            }
            ::closedir(folder);
        }
    }
    std::vector<QByteArray> paths;
    for (const QByteArray& dateText : std::as_const(dateTexts)) {
        for (const char letter : {'g', 's', 'i'})
            paths.push_back(letter + dateText + ".txt");
    }
    return paths;
}

// Renames the journal to the first free name for one set aside, never over
// an earlier one, with the record of the day's files beside it, and tells
// the player once.
JournalOutcome setAside(const Journal& journal)
{
    const std::vector<QByteArray> unproven = unprovenPaths(journal);
    for (int number = 1; number <= kMaxFailedJournals; ++number) {
        const QByteArray name
            = number == 1 ? kFailedJournalName : kFailedJournalName + " (" + QByteArray::number(number) + ')';
        if (exists(name))
            continue;
        // The record comes first: a journal set aside is never without it.
        int error = writeUnprovenRecord(name, unproven);
        if (error == 0) {
            reachFileStep();
            error = renameAsNew(kJournalName, name);
        }
        if (error == EEXIST)
            continue;
        if (error != 0)
            return JournalOutcome::Left;
        syncFolder();
        pendingNotices().push_back(
            {QStringLiteral("En avbruten sparning%1 kunde varken göras klar eller ångras. "
                            "Dagens filer är orörda; journalen finns kvar som %2.")
                    .arg(dayText(journal), QString::fromLatin1(name)),
                true});
        return JournalOutcome::SetAside;
    }
    return JournalOutcome::Left;
}

// Does every step not yet done; the errno of one that could not be done.
int rollForward(const Journal& journal)
{
    for (const Step& step : journal.steps) {
        if (proofOf(step, journal.form).done)
            continue;
        if (const int error = doStep(step))
            return error;
    }
    return 0;
}

// Takes back every step done, the last first; the errno of one that could
// not be taken back.
int rollBack(const Journal& journal)
{
    for (auto step = journal.steps.rbegin(); step != journal.steps.rend(); ++step) {
        if (!proofOf(*step, journal.form).done)
            continue;
        if (const int error = undoStep(*step))
            return error;
    }
    return 0;
}

JournalOutcome ended(const Journal& journal, JournalOutcome outcome)
{
    if (outcome != JournalOutcome::NotBegun) {
        syncFolder();
        removeLeftovers(journal, kJournalName);
    }
    if (journal.day.isEmpty())
        return outcome;
    pendingNotices().push_back({outcome == JournalOutcome::Finished
            ? QStringLiteral("En avbruten sparning av %1 har gjorts klar.").arg(journal.day)
            : QStringLiteral("En avbruten sparning av %1 har ångrats; dagens filer är som före den.")
                  .arg(journal.day)});
    return outcome;
}

JournalOutcome recover(const Journal& journal)
{
    if (!journal.begun) {
        // Written before its first step: nothing moved, its temporaries go.
        removeLeftovers(journal, kJournalName);
        return journal.day.isEmpty() ? JournalOutcome::NotBegun : ended(journal, JournalOutcome::NotBegun);
    }
    if (journal.complete && provenWays(journal).forward) {
        const int error = rollForward(journal);
        if (error == 0)
            return ended(journal, JournalOutcome::Finished);
        // A folder that refuses changes now may take them later: the journal
        // waits for a run that can finish it.
        if (folderRefuses(error))
            return JournalOutcome::Left;
    }
    // A journal cut short is taken back only where what it lost is proven
    // not begun.
    const Ways ways = provenWays(journal);
    if (!ways.back || (!journal.complete && !ways.laterOnesUntouched))
        return setAside(journal);
    if (const int error = rollBack(journal); error != 0)
        return folderRefuses(error) ? JournalOutcome::Left : setAside(journal);
    return ended(journal, JournalOutcome::Undone);
}

}  // namespace

JournalOutcome finishInterruptedSave()
{
    if (!exists(kJournalName))
        return JournalOutcome::None;
    const FolderLock lock(FolderLock::Wait::No);
    if (lock.busy())
        return JournalOutcome::Busy;
    if (lock.notAFile())
        return JournalOutcome::Unlocked;
    const std::optional<Journal> journal = readJournal();
    if (!journal)
        return JournalOutcome::None;
    return recover(*journal);
}

std::vector<RecoveryNotice> takeRecoveryNotices()
{
    return std::exchange(pendingNotices(), {});
}

namespace {

// The hidden temporaries of the program's own mark in the folder that are
// regular files of the user's own and that no journal names. A journal set
// aside may have lost the lines of some of its temporaries: those of its day
// (of any day, when its day cannot be read) are kept with it.
std::vector<QByteArray> strayTemporaries()
{
    std::vector<QByteArray> stray;
    DIR* folder = ::opendir(".");
    if (!folder)
        return stray;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (isOwnTemporaryName(name) && entryOf(name).isOwnFile())
            stray.push_back(name);
    }
    ::closedir(folder);
    if (stray.empty())
        return stray;
    QSet<QByteArray> named;
    QSet<QString> keptDays;
    const QList<QByteArray> failed = failedJournalNames();
    for (const QByteArray& journalName : failed + QList<QByteArray> {kJournalName}) {
        const std::optional<Journal> journal = readJournal(journalName);
        if (!journal)
            continue;
        for (const Step& step : journal->steps)
            named << step.temporary << step.backup;
        if (journalName != kJournalName)
            keptDays << journal->day;
    }
    std::erase_if(stray, [&](const QByteArray& name) {
        const QString day = dayOfFileName(name.mid(kTemporaryMark.size()));
        return named.contains(name) || keptDays.contains(day) || keptDays.contains(QString());
    });
    return stray;
}

}  // namespace

void removeStrayTemporaries()
{
    // A save under way holds its temporaries under the lock; only what is
    // found again while the lock is held here is stray.
    if (strayTemporaries().empty())
        return;
    const FolderLock lock(FolderLock::Wait::No);
    if (lock.refused())
        return;
    for (const QByteArray& name : strayTemporaries())
        ::unlink(name.constData());
}

void tidyWorkingFolder()
{
    const FolderLock lock(FolderLock::Wait::No, FolderLock::Making::OnlyWhereThere);
    if (lock.notAFile() && exists(kJournalName))
        pendingNotices().push_back({lockNotAFileMessage(), true});
    if (lock.refused())
        return;
    finishInterruptedSave();
    removeStrayTemporaries();
}

std::optional<QString> journalNotAFileMessage()
{
    const Entry journal = entryOf(kJournalName);
    if (!journal.there || journal.isFile())
        return std::nullopt;
    return QStringLiteral("Det finns en .brolvax-journal i mappen %1 som inte är en vanlig fil. "
                          "Ta bort den för att kunna spara.")
        .arg(workingFolder());
}

namespace {

// Whether a journal that could not be finished holds back the day whose g
// and s files these are: one set aside by the files its record names, and
// so wherever they have gone since; one without a record (set aside by the
// program's earlier version, or left in a folder that refused its steps) by
// the day and the files it names.
bool holdsBack(
    const QByteArray& journalName, const QString& dateText, std::span<const QByteArray, 2> dayFiles)
{
    if (journalName != kJournalName) {
        if (const std::optional<std::vector<FileIdentity>> record = readUnprovenRecord(journalName)) {
            const std::optional<FileIdentity> files[] = {identityOf(dayFiles[0]), identityOf(dayFiles[1])};
            return std::ranges::any_of(
                *record, [&](const FileIdentity& file) { return file == files[0] || file == files[1]; });
        }
    }
    const std::optional<Journal> journal = readJournal(journalName);
    if (!journal)
        return false;
    // A journal left whose day cannot be read may be of any day; one set
    // aside is of the days it names, or of none.
    bool names = journal->day == dateText || (journalName == kJournalName && journal->day.isEmpty());
    for (const Step& step : journal->steps)
        names = names || step.final == dayFiles[0] || step.final == dayFiles[1];
    return names;
}

}  // namespace

std::optional<QString> unfinishedSaveMessage(const QString& dateText)
{
    const QByteArray dayFiles[]
        = {QFile::encodeName(fileName(u'g', dateText)), QFile::encodeName(fileName(u's', dateText))};
    QList<QByteArray> journals = failedJournalNames();
    journals.append(kJournalName);
    for (const QByteArray& journalName : journals) {
        if (holdsBack(journalName, dateText, dayFiles))
            return QStringLiteral(
                "Filerna för %1 kommer från en sparning som inte blev klar och rättas inte. "
                "Se %2 i mappen %3.")
                .arg(dateText, QString::fromLatin1(journalName), workingFolder());
    }
    return std::nullopt;
}

std::optional<FileError> recordCopiesOfUnprovenFiles(
    const QString& stamp, std::span<const std::unique_ptr<StagedFile>> copies)
{
    if (copies.empty())
        return std::nullopt;
    const std::optional<FileIdentity> dayFiles[] = {identityOf(QFile::encodeName(fileName(u'g', stamp))),
        identityOf(QFile::encodeName(fileName(u's', stamp)))};
    std::vector<FileIdentity> copied;
    for (const std::unique_ptr<StagedFile>& copy : copies) {
        // A rename keeps the file: the copy under its kept name is this one.
        if (const std::optional<FileIdentity> file = identityOf(copy->temporaryPath()))
            copied.push_back(*file);
    }
    for (const QByteArray& journalName : failedJournalNames()) {
        const std::optional<std::vector<FileIdentity>> record = readUnprovenRecord(journalName);
        if (!record || std::ranges::none_of(*record, [&](const FileIdentity& file) {
                return file == dayFiles[0] || file == dayFiles[1];
            }))
            continue;
        if (const int error = addToUnprovenRecord(journalName, copied))
            return writeError(
                QString::fromLatin1(unprovenRecordName(journalName)), writeFailureReason(error));
    }
    return std::nullopt;
}

}  // namespace brolvax
