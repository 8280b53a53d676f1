#include "files/save_journal.h"

#include "files/content_digest.h"
#include "files/date_stamp.h"
#include "files/descriptor.h"
#include "files/file_reading.h"
#include "files/folder_entry.h"
#include "files/folder_lock.h"
#include "files/journal_form.h"
#include "files/unproven_files.h"
#include "files/working_folder.h"

#include <QFile>
#include <QSet>

#include <algorithm>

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
// What a step gives for a temporary that is gone while its step is not done.
constexpr int kTemporaryLost = -1;

std::vector<RecoveryNotice>& pendingNotices()
{
    static std::vector<RecoveryNotice> notices;
    return notices;
}

void tell(JournalOutcome outcome, Teller teller, const QString& day, const QString& detail = QString())
{
    if (std::optional<RecoveryNotice> notice = noticeOf(outcome, teller, day, detail))
        pendingNotices().push_back(std::move(*notice));
}

// The reason a name could not be looked at or changed, for the player.
QString failureDetail(const QByteArray& name, int error)
{
    const QString reason = error == kTemporaryLost ? QStringLiteral("den nya filen försvann ur mappen")
                                                   : qt_error_string(error);
    return QString::fromLatin1(name) + QStringLiteral(": ") + reason;
}

// The first name of a journal's that could not be looked at.
struct LookFailure {
    QByteArray name;
    int error = 0;
};

// What the name holds, by the mark the journal recorded: `recorded` where
// the entry has the recorded inode and size and its content the recorded
// digest. A temporary must also be a regular file of the user's own.
Holds holdsAt(
    const QByteArray& path, const FileMark& mark, Holds recorded, bool temporary, LookFailure& failure)
{
    const Entry entry = entryOf(path);
    if (entry.error) {
        failure = {path, entry.error};
        return Holds::Unknown;
    }
    if (!entry.there)
        return Holds::Nothing;
    if (!mark.known() || entry.info.st_ino != mark.inode || entry.info.st_size != mark.size
        || (temporary && !entry.isOwnFile()))
        return Holds::Other;
    const EntryDigest digest = digestOfEntry(path, entry.info);
    if (digest.error) {
        failure = {path, digest.error};
        return Holds::Unknown;
    }
    return digest.digest == mark.digest ? recorded : Holds::Other;
}

StepProof proofOf(const Step& step, LookFailure& failure)
{
    StepProof proof;
    proof.replacesEarlierFile = step.replacesEarlierFile();
    proof.final = holdsAt(step.final, step.temporaryMark, Holds::NewFile, false, failure);
    if (proof.final == Holds::Other && step.replacesEarlierFile())
        proof.final = holdsAt(step.final, step.backupMark, Holds::EarlierFile, false, failure);
    proof.temporary = holdsAt(step.temporary, step.temporaryMark, Holds::NewFile, true, failure);
    proof.backup = step.hasBackup()
        ? holdsAt(step.backup, step.backupMark, Holds::EarlierFile, false, failure)
        : Holds::Nothing;
    return proof;
}

struct FolderProofs {
    std::vector<StepProof> steps;
    LookFailure failure;
};

FolderProofs proofsOf(const Journal& journal)
{
    FolderProofs proofs;
    for (const Step& step : journal.steps)
        proofs.steps.push_back(proofOf(step, proofs.failure));
    return proofs;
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

// Reads the journal under the name, at most kJournalBound bytes of it: a
// name that is free is no journal, one that holds anything but a regular
// file is never read, and a read that fails proves nothing.
Journal readJournal(const QByteArray& name = kJournalName)
{
    Journal journal;
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        journal.state = errno == ENOENT ? JournalState::Absent
            : errno == ELOOP            ? JournalState::NotAFile
                                        : JournalState::Unreadable;
        return journal;
    }
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0) {
        journal.state = JournalState::Unreadable;
        return journal;
    }
    if (!S_ISREG(info.st_mode)) {
        journal.state = JournalState::NotAFile;
        return journal;
    }
    QByteArray bytes(kJournalBound, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        ssize_t n = -1;
        if (const int injected = injectedFailure(FileCall::ReadFile, name))
            errno = injected;
        else
            n = ::read(fd.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            journal.state = JournalState::Unreadable;
            return journal;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return parseJournal(bytes);
}

// The journals set aside in the folder, by name; with the errno of a read
// of the folder that failed, after which some may be missing.
FolderNames failedJournalNames()
{
    FolderNames journals = namesInFolder();
    journals.names.removeIf([](const QByteArray& name) {
        return name != kFailedJournalName
            && !(name.startsWith(kFailedJournalName + " (") && name.endsWith(')'));
    });
    return journals;
}

// Writes the journal under a temporary name, synced, and renames it into
// place (never over another): a journal under its own name is always
// whole. The folder is synced by the caller, before the first step.
Result<> writeJournal(const QByteArray& bytes)
{
    const QByteArray temporary = temporaryPathFor(kJournalName);
    const auto failed = [](int error) {
        return Result<>::failed(writeError(QString::fromLatin1(kJournalName), writeFailureReason(error)));
    };
    reachFileStep();
    Descriptor fd(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.isOpen())
        return failed(errno);
    if (const int error = writeSyncedAndClose(fd, bytes); error != 0) {
        removeName(temporary);
        return failed(error);
    }
    reachFileStep();
    if (const int error = renameAsNew(temporary, kJournalName); error != 0) {
        removeName(temporary);
        return failed(error);
    }
    return {};
}

// A second name of the earlier file in the place of the step's final name,
// made before anything moves, and the earlier file's mark. The errno of an
// earlier file that cannot be looked at or read, or of a second name that
// failed for another reason than a file system that has none.
int makeBackup(Step& step)
{
    const Entry earlier = entryOf(step.final);
    if (earlier.error)
        return earlier.error;
    if (!earlier.there)
        return 0;
    step.backup = kNoBackup;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray backup = temporaryPathFor(step.final);
        reachFileStep();
        const int error = linkName(step.final, backup);
        if (error == 0) {
            step.backup = backup;
            break;
        }
        if (error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS)
            break;
        if (error != EEXIST)
            return error;
    }
    // The digest is of the file the second name holds, so that it is the
    // file the undo gives back.
    const QByteArray& named = step.hasBackup() ? step.backup : step.final;
    const Entry file = entryOf(named);
    if (file.error || !file.there)
        return file.error ? file.error : ENOENT;
    const EntryDigest digest = digestOfEntry(named, file.info);
    if (digest.error)
        return digest.error;
    step.backupMark = FileMark {file.info.st_ino, file.info.st_size, digest.digest};
    return 0;
}

// Does the step of a save. The errno, kTemporaryLost, or 0.
int doStep(const Step& step)
{
    reachFileStep();
    const int error = step.kind == Step::Kind::Keep ? renameAsNew(step.temporary, step.final)
                                                    : renameOver(step.temporary, step.final);
    if (error == ENOENT) {
        const Entry temporary = entryOf(step.temporary);
        if (!temporary.there && !temporary.error)
            return kTemporaryLost;
    }
    return error;
}

// Takes back a step that was done: a copy or a new file is removed, a
// replaced file gets the earlier one back under its name. The errno, or 0.
int undoStep(const Step& step)
{
    reachFileStep();
    if (!step.replacesEarlierFile())
        return removeName(step.final);
    return renameOver(step.backup, step.final);
}

bool done(const StepProof& proof)
{
    return proof.final == Holds::NewFile;
}

// What came of carrying a decision out, and why where it stopped.
struct Carried {
    JournalOutcome outcome = JournalOutcome::Left;
    QString detail;
};

Carried leftBy(const QByteArray& name, int error)
{
    return {JournalOutcome::Left, failureDetail(name, error)};
}

Carried setAside(const Journal& journal, const QByteArray& journalName);

// Carries out the decision on the journal under journalName. A step that
// fails stops it there: the journal, the second names and the copies are
// all kept, for a later run to decide again. Once every step is done or
// taken back, the folder is synced and the journal removed first, so that
// what is left beside the files (second names, temporaries) is only stray.
Carried carryOut(
    Decision decision, const Journal& journal, const FolderProofs& proofs, const QByteArray& journalName)
{
    switch (decision) {
    case Decision::SetAside:
        return setAside(journal, journalName);
    case Decision::Leave:
        if (proofs.failure.error)
            return leftBy(proofs.failure.name, proofs.failure.error);
        return {JournalOutcome::Left, QString()};
    case Decision::Remove:
    case Decision::Forward:
        for (std::size_t i = 0; i < journal.steps.size(); ++i) {
            if (done(proofs.steps[i]))
                continue;
            if (const int error = doStep(journal.steps[i]))
                return leftBy(journal.steps[i].final, error);
        }
        syncFolder();
        reachFileStep();
        removeName(journalName);
        for (std::size_t i = 0; i < journal.steps.size(); ++i) {
            if (proofs.steps[i].backup == Holds::EarlierFile) {
                reachFileStep();
                removeName(journal.steps[i].backup);
            }
        }
        return {JournalOutcome::Finished, QString()};
    case Decision::Back:
        for (std::size_t i = journal.steps.size(); i-- > 0;) {
            if (!done(proofs.steps[i]))
                continue;
            if (const int error = undoStep(journal.steps[i]))
                return leftBy(journal.steps[i].final, error);
        }
        syncFolder();
        // The new files go before the journal: a journal left with them
        // could finish the save that was taken back.
        for (std::size_t i = 0; i < journal.steps.size(); ++i) {
            if (proofs.steps[i].temporary == Holds::NewFile) {
                reachFileStep();
                removeName(journal.steps[i].temporary);
            }
        }
        reachFileStep();
        if (const int error = removeName(journalName); error != 0 && error != ENOENT)
            return leftBy(journalName, error);
        for (std::size_t i = 0; i < journal.steps.size(); ++i) {
            if (journal.steps[i].hasBackup() && !done(proofs.steps[i])
                && proofs.steps[i].backup == Holds::EarlierFile) {
                reachFileStep();
                removeName(journal.steps[i].backup);
            }
        }
        return {JournalOutcome::Undone, QString()};
    }
    return {};
}

// The date text of one of the program's file names: "05-14-2004 (2)" of
// "g05-14-2004 (2).txt".
QByteArray dateTextOf(const QByteArray& fileName)
{
    return fileName.mid(1, fileName.size() - 5);
}

// The files a journal that is set aside may have left from two saves: the
// g, s and i files of its day and of every date text its steps name. A
// journal that is not whole may have lost some of them: the program's own
// temporaries in the folder, which every save leaves until its journal is
// removed, name the days it was at. The errno of a read of the folder that
// failed: the days it was at are not known then.
struct UnprovenPaths {
    std::vector<QByteArray> paths;
    int error = 0;
};

UnprovenPaths unprovenPaths(const Journal& journal)
{
    QSet<QByteArray> dateTexts;
    if (!journal.day.isEmpty())
        dateTexts << journal.day.toLatin1();
    for (const Step& step : journal.steps)
        dateTexts << dateTextOf(step.final);
    if (journal.state != JournalState::Whole) {
        const FolderNames folder = namesInFolder();
        if (folder.error != 0)
            return {{}, folder.error};
        for (const QByteArray& name : folder.names) {
            const QByteArray final = name.mid(kTemporaryMark.size(), name.size() - kTemporaryMark.size() - 9);
            // A result file's temporary is of no save, nor is the journal's.
            if (isOwnTemporaryName(name) && isProgramFileName(final) && !final.startsWith('r'))
                dateTexts << dateTextOf(final);
        }
    }
    UnprovenPaths unproven;
    for (const QByteArray& dateText : std::as_const(dateTexts)) {
        for (const char letter : {'g', 's', 'i'})
            unproven.paths.push_back(letter + dateText + ".txt");
    }
    return unproven;
}

// Renames the journal to the first free name for one set aside, never over
// an earlier one, with the record of the day's files beside it. There is no
// last number: a folder full of journals set aside still takes one more.
Carried setAside(const Journal& journal, const QByteArray& journalName)
{
    // A journal left where it is holds back every day it may name.
    const UnprovenPaths unproven = unprovenPaths(journal);
    if (unproven.error != 0)
        return leftBy(QByteArrayLiteral("."), unproven.error);
    for (qint64 number = 1;; ++number) {
        const QByteArray name
            = number == 1 ? kFailedJournalName : kFailedJournalName + " (" + QByteArray::number(number) + ')';
        const Entry taken = entryOf(name);
        if (taken.error)
            return leftBy(name, taken.error);
        if (taken.there)
            continue;
        // The record comes first: a journal set aside is never without it.
        int error = writeUnprovenRecord(name, unproven.paths);
        if (error == 0) {
            reachFileStep();
            error = renameAsNew(journalName, name);
        }
        if (error == EEXIST)
            continue;
        if (error != 0)
            return leftBy(journalName, error);
        syncFolder();
        return {JournalOutcome::SetAside, QString::fromLatin1(name)};
    }
}

// Tells what came of a journal in the folder, through the one table; a
// journal that waits is told once in a run, not at every read.
JournalOutcome told(const Carried& carried, const QString& day)
{
    if (carried.outcome == JournalOutcome::Left) {
        static QString lastLeft;
        const QString text = day + carried.detail;
        if (text == lastLeft)
            return carried.outcome;
        lastLeft = text;
    }
    tell(carried.outcome, Teller::Recovery, day, carried.detail);
    return carried.outcome;
}

// The journal found under its name in the folder, decided on and carried
// out, and told.
JournalOutcome recover(const Journal& journal)
{
    if (journal.state == JournalState::NotAFile)
        return JournalOutcome::Blocked;
    const FolderProofs proofs = proofsOf(journal);
    const Decision decision = decideRecovery({journal.state, false}, proofs.steps);
    return told(carryOut(decision, journal, proofs, kJournalName), journal.day);
}

}  // namespace

Result<Committed> commitTogether(std::span<StagedFile* const> copies, std::span<StagedFile* const> files)
{
    std::vector<StagedFile*> all(copies.begin(), copies.end());
    all.insert(all.end(), files.begin(), files.end());
    std::vector<Step> steps;
    // Before the journal stands, nothing has moved: the second names made
    // so far go, and the folder is as it was.
    const auto undoneBy = [&steps](FileError error) {
        for (const Step& step : steps) {
            if (step.hasBackup())
                removeName(step.backup);
        }
        return Result<Committed>::failed(std::move(error));
    };
    for (StagedFile* file : all) {
        const Entry temporary = entryOf(file->temporaryPath());
        Step step {steps.size() < copies.size() ? Step::Kind::Keep : Step::Kind::Replace,
            file->temporaryPath(), file->finalPath(),
            FileMark {temporary.info.st_ino, temporary.info.st_size, file->digest()}, {}, {}};
        int error = temporary.error ? temporary.error : (temporary.there ? 0 : kTemporaryLost);
        if (error == 0 && step.kind == Step::Kind::Replace)
            error = makeBackup(step);
        steps.push_back(step);
        if (error != 0)
            return undoneBy(writeError(file->fileName(),
                error == kTemporaryLost ? QStringLiteral("den nya filen försvann ur mappen")
                                        : writeFailureReason(error)));
    }
    const QString day = dayOfFileName(steps.front().final);
    const Journal journal {JournalState::Whole, day, steps};
    if (Result<> written = writeJournal(journalBytes(day, steps)); written.error)
        return undoneBy(*written.error);
    // The journal stands from here: a failure is taken back by the decision
    // a recovery makes.
    std::optional<FileError> failed;
    if (const int error = syncFolder(); error != 0)
        failed = writeError(QString::fromLatin1(kJournalName), syncFailureReason(error));
    std::size_t done = 0;
    while (!failed && done < steps.size()) {
        const int error = doStep(steps[done]);
        if (error != 0)
            failed = writeError(all[done]->fileName(),
                error == kTemporaryLost
                    ? QStringLiteral("den nya filen försvann ur mappen innan den kom på plats")
                    : writeFailureReason(error));
        else
            ++done;
    }
    if (failed) {
        // The save's own undo: the same proofs and decision a recovery
        // makes, taken back rather than tried again.
        const FolderProofs proofs = proofsOf(journal);
        const Carried carried = carryOut(
            decideRecovery({JournalState::Whole, true}, proofs.steps), journal, proofs, kJournalName);
        if (carried.outcome == JournalOutcome::Undone)
            return Result<Committed>::failed(*failed);
        const QString detail = carried.detail.isEmpty() ? failed->reason : carried.detail;
        for (StagedFile* file : all)
            file->markPlaced();  // the journal names them all now: they stay
        return Result<Committed>::failed(
            notUndoneError(noticeOf(JournalOutcome::Left, Teller::OwnSave, day, detail)->text));
    }
    Committed committed;
    committed.folderSynced = syncFolder() == 0;
    reachFileStep();
    removeName(kJournalName);
    for (const Step& step : steps) {
        if (step.hasBackup()) {
            reachFileStep();
            removeName(step.backup);
        }
    }
    for (StagedFile* file : all)
        file->markPlaced();
    return {committed, std::nullopt};
}

JournalOutcome finishInterruptedSave()
{
    const Entry entry = entryOf(kJournalName);
    if (entry.isFree())
        return JournalOutcome::None;
    const FolderLock lock(FolderLock::Wait::No);
    if (lock.busy())
        return JournalOutcome::Busy;
    if (lock.notAFile())
        return JournalOutcome::Unlocked;
    // A name that cannot be looked at may hold a journal: it is no
    // absence, and it waits with everything it may name for a look that
    // works.
    if (entry.failed())
        return told(leftBy(kJournalName, entry.error), QString());
    const Journal journal = readJournal();
    if (journal.state == JournalState::Absent)
        return JournalOutcome::None;
    return recover(journal);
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
// A folder that cannot be read to its end, or its journals set aside with
// it, may hide the journal that names a temporary: then none is stray.
std::vector<QByteArray> strayTemporaries()
{
    std::vector<QByteArray> stray;
    const FolderNames folder = namesInFolder();
    if (folder.error != 0)
        return stray;
    for (const QByteArray& name : folder.names) {
        if (isOwnTemporaryName(name) && entryOf(name).isOwnFile())
            stray.push_back(name);
    }
    if (stray.empty())
        return stray;
    QSet<QByteArray> named;
    QSet<QString> keptDays;
    const FolderNames failed = failedJournalNames();
    if (failed.error != 0)
        return {};
    for (const QByteArray& journalName : failed.names + QList<QByteArray> {kJournalName}) {
        const Journal journal = readJournal(journalName);
        if (journal.state == JournalState::Absent || journal.state == JournalState::NotAFile)
            continue;
        for (const Step& step : journal.steps)
            named << step.temporary << step.backup;
        if (journalName != kJournalName)
            keptDays << journal.day;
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
        removeName(name);
}

void tidyWorkingFolder()
{
    const FolderLock lock(FolderLock::Wait::No, FolderLock::Making::OnlyWhereThere);
    if (lock.notAFile() && !entryOf(kJournalName).isFree())
        pendingNotices().push_back({lockNotAFileMessage(), true});
    if (lock.refused())
        return;
    finishInterruptedSave();
    removeStrayTemporaries();
}

Result<> journalAllowsSaves()
{
    const Entry journal = entryOf(kJournalName);
    if (!journal.there || journal.isFile())
        return {};
    return Result<>::failed(folderError(FileError::Action::Write,
        QStringLiteral("Det finns en .brolvax-journal i mappen %1 som inte är en vanlig fil. "
                       "Ta bort den för att kunna spara.")
            .arg(workingFolder())));
}

namespace {

// Whether the file under the name holds one of the new files the journal
// staged over the day's names, by content: a set with one of them may be
// mixed. The earlier files and their kept copies are whole sets of the
// save before. A file that cannot be read counts as one, since an error
// never stands for absence.
bool isFileOf(const Journal& journal, const QByteArray& path)
{
    const Entry entry = entryOf(path);
    if (entry.error)
        return true;
    if (!entry.there)
        return false;
    const EntryDigest digest = digestOfEntry(path, entry.info);
    if (digest.error)
        return true;
    return std::ranges::any_of(journal.steps, [&](const Step& step) {
        return step.kind == Step::Kind::Replace && step.temporaryMark.digest == digest.digest;
    });
}

// The g and s files of a date text as they stand now, or the error of one
// that could not be looked at.
struct DayFiles {
    QByteArray names[2];
    std::optional<FileIdentity> files[2];
    std::optional<FileError> error;
};

DayFiles dayFilesOf(const QString& dateText, FileError::Action action)
{
    DayFiles day;
    const QChar letters[] = {u'g', u's'};
    for (int i = 0; i < 2; ++i) {
        const QString name = fileName(letters[i], dateText);
        day.names[i] = QFile::encodeName(name);
        const Entry entry = entryOf(day.names[i]);
        if (entry.failed()) {
            const QString reason = lookFailureReason(entry.error);
            day.error
                = action == FileError::Action::Read ? readError(name, reason) : writeError(name, reason);
            return day;
        }
        day.files[i] = identityOf(entry);
    }
    return day;
}

bool recordNames(std::span<const FileIdentity> record, const DayFiles& day)
{
    return std::ranges::any_of(
        record, [&](const FileIdentity& file) { return file == day.files[0] || file == day.files[1]; });
}

// What holds back the files of a journal that could not be finished: for
// one set aside, its record, and where that is not whole, the journal too.
struct HoldBack {
    QByteArray journalName;
    UnprovenRecord record;  // Missing for the journal under its own name
    Journal journal;  // read only where the record is not whole
};

// Whether the journal proves its own new files by their digests: one of
// today's form, with the steps it could read.
bool provesByDigests(const Journal& journal)
{
    return journal.state != JournalState::EarlierForm && !journal.steps.empty();
}

QString recordLostMessage(const HoldBack& hold)
{
    // What is held back instead: what the journal proves, or its day, or
    // (a journal cut before its day) what the record still names.
    const QString held = provesByDigests(hold.journal)
        ? QStringLiteral("de filer som journalen själv visar kommer från den sparningen")
        : hold.journal.day.isEmpty() ? QStringLiteral("de filer som förteckningen fortfarande nämner")
                                     : QStringLiteral("filerna för %1").arg(hold.journal.day);
    return QStringLiteral("Förteckningen %1 i mappen %2 över filerna från en sparning som inte blev klar "
                          "har tagits bort eller skadats. Brolvax rättar inte %3; journalen %4 finns kvar.")
        .arg(QFile::decodeName(unprovenRecordName(hold.journalName)), workingFolder(), held,
            QFile::decodeName(hold.journalName));
}

// A record that was written and is lost, or one missing beside a journal
// that this version set aside (it writes the record first), is told once a
// run: the player sees why other files than before are held back.
void tellIfRecordLost(const HoldBack& hold)
{
    const bool lost = hold.record.lost()
        || (hold.record.state == UnprovenRecord::State::Missing && provesByDigests(hold.journal));
    if (hold.journalName == kJournalName || !lost)
        return;
    static QSet<QString> told;
    const QString key = workingFolder() + u'/' + QFile::decodeName(hold.journalName);
    if (told.contains(key))
        return;
    told.insert(key);
    pendingNotices().push_back({recordLostMessage(hold), true});
}

// The hold-back of the journal under the name; nothing (an absent journal)
// where there is none or it is no file. The error of a record or a journal
// that cannot be looked at or read: it may name the files.
Result<std::optional<HoldBack>> holdBackOf(const QByteArray& journalName)
{
    using Found = Result<std::optional<HoldBack>>;
    HoldBack hold {journalName, {}, {}};
    if (journalName != kJournalName) {
        Result<UnprovenRecord> record = readUnprovenRecord(journalName);
        if (record.error)
            return Found::failed(*record.error);
        hold.record = std::move(record.content);
        if (hold.record.state == UnprovenRecord::State::Whole)
            return {std::move(hold), std::nullopt};
    }
    const QString name = QFile::decodeName(journalName);
    if (const Entry entry = entryOf(journalName); entry.failed())
        return Found::failed(readError(name, lookFailureReason(entry.error)));
    hold.journal = readJournal(journalName);
    if (hold.journal.state == JournalState::Absent || hold.journal.state == JournalState::NotAFile)
        return {};
    if (hold.journal.state == JournalState::Unreadable)
        return Found::failed(readError(name, kReadFailed));
    tellIfRecordLost(hold);
    return {std::move(hold), std::nullopt};
}

// Whether the journal holds back the date text by its day and the names
// of its steps: one without proof of its files. A journal left whose day
// cannot be read may be of any day; one set aside is of the days it names,
// or of none.
bool holdsBackByDate(const HoldBack& hold, const QString& dateText, const DayFiles& day)
{
    const Journal& journal = hold.journal;
    bool names = journal.day == dateText || (hold.journalName == kJournalName && journal.day.isEmpty());
    for (const Step& step : journal.steps)
        names = names || step.final == day.names[0] || step.final == day.names[1];
    return names;
}

// Whether the journal holds back the day whose g and s files these are:
// one set aside by the files its whole record names, and so wherever they
// have gone since. Where the record is not whole, what its lines still
// name is held back, and beside it what the journal's own digests prove;
// a journal without digests (of the earlier form, cut before its steps, or
// left in a folder that refused its steps) holds back by date, unless a
// record of the earlier form names its files.
bool holdsBack(const HoldBack& hold, const QString& dateText, const DayFiles& day)
{
    if (recordNames(hold.record.files, day))
        return true;
    using State = UnprovenRecord::State;
    if (hold.record.state == State::Whole)
        return false;
    if (hold.journalName != kJournalName && provesByDigests(hold.journal))
        return std::ranges::any_of(
            day.names, [&](const QByteArray& path) { return isFileOf(hold.journal, path); });
    if (hold.record.state == State::EarlierForm)
        return false;
    return holdsBackByDate(hold, dateText, day);
}

}  // namespace

QString heldBackMessage(const QString& dateText, const QByteArray& journalName)
{
    return QStringLiteral("Filerna för %1 kommer från en sparning som inte blev klar och rättas inte. "
                          "Kontrollera dem och ta bort %2 i mappen %3 när de är som du vill ha dem; "
                          "då rättas de som vanligt.")
        .arg(dateText, QFile::decodeName(journalName), workingFolder());
}

Result<> readableAsOneSave(const QString& dateText)
{
    const auto refused = [](const QString& message) {
        return Result<>::failed(folderError(FileError::Action::Read, message));
    };
    // Whatever cannot be looked at may be what holds the day back.
    const DayFiles day = dayFilesOf(dateText, FileError::Action::Read);
    if (day.error)
        return refused(day.error->message());
    FolderNames journals = failedJournalNames();
    if (journals.error != 0)
        return refused(folderReadMessage(journals.error));
    journals.names.append(kJournalName);
    for (const QByteArray& journalName : std::as_const(journals.names)) {
        const Result<std::optional<HoldBack>> hold = holdBackOf(journalName);
        if (hold.error)
            return refused(hold.error->message());
        if (hold.content && holdsBack(*hold.content, dateText, day))
            return refused(heldBackMessage(dateText, journalName));
    }
    return {};
}

Result<> recordCopiesOfUnprovenFiles(
    const QString& stamp, std::span<const std::unique_ptr<StagedFile>> copies)
{
    const DayFiles day = dayFilesOf(stamp, FileError::Action::Write);
    if (day.error)
        return Result<>::failed(*day.error);
    std::vector<FileIdentity> copied;
    std::vector<QByteArray> copyPaths;
    for (const std::unique_ptr<StagedFile>& copy : copies) {
        // A rename keeps the file: the copy under its kept name is this one.
        const Entry entry = entryOf(copy->temporaryPath());
        if (entry.failed())
            return Result<>::failed(writeError(copy->fileName(), lookFailureReason(entry.error)));
        if (const std::optional<FileIdentity> file = identityOf(entry)) {
            copied.push_back(*file);
            copyPaths.push_back(copy->temporaryPath());
        }
    }
    const FolderNames journals = failedJournalNames();
    if (journals.error != 0)
        return Result<>::failed(folderError(FileError::Action::Write, folderReadMessage(journals.error)));
    for (const QByteArray& journalName : journals.names) {
        const Result<std::optional<HoldBack>> found = holdBackOf(journalName);
        if (found.error)
            return Result<>::failed(*found.error);
        if (!found.content)
            continue;
        const HoldBack& hold = *found.content;
        const QString recordName = QString::fromLatin1(unprovenRecordName(journalName));
        if (hold.record.state != UnprovenRecord::State::Whole && !provesByDigests(hold.journal)
            && hold.record.state != UnprovenRecord::State::EarlierForm && holdsBackByDate(hold, stamp, day)) {
            // A journal that holds back its day by date alone gets a record
            // now: the files it holds back as they stand, and the copies this
            // save keeps of them. The refusal goes with those files, and the
            // day saved anew reads; a save that fails leaves them recorded.
            UnprovenPaths unproven = unprovenPaths(hold.journal);
            if (unproven.error != 0)
                return Result<>::failed(
                    folderError(FileError::Action::Write, folderReadMessage(unproven.error)));
            std::vector<QByteArray>& paths = unproven.paths;
            paths.insert(paths.end(), copyPaths.begin(), copyPaths.end());
            if (const int error = writeUnprovenRecord(journalName, paths, hold.record.files))
                return Result<>::failed(writeError(recordName, writeFailureReason(error)));
            continue;
        }
        // Files the journal's digests prove are known by their content
        // wherever they are kept; those its record names are added to it.
        if (copied.empty() || !recordNames(hold.record.files, day))
            continue;
        if (Result<> added = addToUnprovenRecord(journalName, hold.record, copied); added.error)
            return added;
    }
    return {};
}

}  // namespace brolvax
