#include "files/save_journal.h"

#include "files/descriptor.h"
#include "files/file_reading.h"

#include <QRegularExpression>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace brolvax {

namespace {

// One step of a commit: a staged temporary given its final name.
struct Step {
    enum class Kind : char {
        Keep = 'K',  // a copy of an earlier file; its name must be free
        Replace = 'R',  // a new file of the day over the earlier one
    };
    Kind kind = Kind::Replace;
    QByteArray temporary;
    QByteArray final;
    // Replace: a second name of the earlier file, which an undo gives back
    // its name; empty when there was no earlier file, kNoBackup when the file
    // system could not give it a second name.
    QByteArray backup;
};

const QByteArray kHeading = QByteArrayLiteral("Brolvax sparar 1\n");
const QByteArray kNoBackup = QByteArrayLiteral("*");
const QByteArray kEnd = QByteArrayLiteral("slut ");
constexpr qsizetype kJournalBound = 64 * 1024;
// What doStep gives for a temporary that is gone while its step is not done.
constexpr int kTemporaryLost = -1;

// What a step's temporary or backup may be named: the program's own hidden
// form beside one of its own file names, so that a journal can never make
// the program move or remove anything else.
bool isProgramFileName(const QByteArray& name)
{
    static const QRegularExpression form(
        QStringLiteral("^[gsir]\\d\\d-\\d\\d-\\d{4}( \\(\\d{1,9}\\))?\\.txt$"));
    return form.match(QString::fromLatin1(name)).hasMatch();
}

bool isTemporaryOf(const QByteArray& temporary, const QByteArray& final)
{
    if (temporary.size() != final.size() + 10 || !temporary.startsWith('.' + final + '.'))
        return false;
    for (const char c : temporary.right(8)) {
        if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

bool isStrayTemporaryName(const QByteArray& name)
{
    if (name.size() < 11 || !name.startsWith('.'))
        return false;
    const QByteArray final = name.mid(1, name.size() - 10);
    return isProgramFileName(final) && isTemporaryOf(name, final);
}

bool hasBackup(const Step& step)
{
    return !step.backup.isEmpty() && step.backup != kNoBackup;
}

bool exists(const QByteArray& path)
{
    struct stat info { };
    return ::lstat(path.constData(), &info) == 0;
}

ino_t inodeOf(const QByteArray& path)
{
    struct stat info { };
    return ::lstat(path.constData(), &info) == 0 ? info.st_ino : 0;
}

void removeName(const QByteArray& path)
{
    reachFileStep();
    ::unlink(path.constData());
}

// Syncing the folder makes its names (the renames, the journal) durable.
// A file system that cannot sync a folder is used all the same.
void syncFolder()
{
    reachFileStep();
    const Descriptor folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
}

QByteArray journalBytes(std::span<const Step> steps)
{
    QByteArray bytes = kHeading;
    for (const Step& step : steps)
        bytes += char(step.kind) + ('\t' + step.temporary) + '\t' + step.final + '\t' + step.backup + '\n';
    return bytes + kEnd + QByteArray::number(qChecksum(bytes)) + '\n';
}

std::optional<Step> stepOfLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 4 || fields[0].size() != 1 || !isProgramFileName(fields[2])
        || !isTemporaryOf(fields[1], fields[2]))
        return std::nullopt;
    Step step {Step::Kind(fields[0][0]), fields[1], fields[2], fields[3]};
    const bool backupFits
        = step.backup.isEmpty() || step.backup == kNoBackup || isTemporaryOf(step.backup, step.final);
    if (step.kind == Step::Kind::Keep && step.backup.isEmpty())
        return step;
    if (step.kind == Step::Kind::Replace && backupFits)
        return step;
    return std::nullopt;
}

struct Journal {
    std::vector<Step> steps;  // those of its lines that are whole
    bool whole = false;  // every line there and its check sum right
};

Journal parseJournal(const QByteArray& bytes)
{
    Journal journal;
    const qsizetype end = bytes.lastIndexOf('\n' + kEnd);
    const QByteArray body = end < 0 ? bytes : bytes.left(end + 1);
    for (const QByteArray& line : body.split('\n').mid(1)) {
        if (const std::optional<Step> step = stepOfLine(line))
            journal.steps.push_back(*step);
    }
    const QByteArray checkLine = QByteArray::number(qChecksum(body)) + '\n';
    journal.whole = body.startsWith(kHeading) && end >= 0 && bytes.mid(end + 1 + kEnd.size()) == checkLine
        && qsizetype(journal.steps.size()) == body.count('\n') - 1;
    return journal;
}

std::optional<Journal> readJournal()
{
    struct stat info { };
    if (::lstat(kJournalName.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const Reading<QByteArray> read = readRegularFileNoLink(QString::fromLatin1(kJournalName), kJournalBound);
    return parseJournal(read.content);
}

// Writes and syncs the journal, then the folder, so that it is on the disk
// under its name before the first step. The errno, or 0; a journal that
// could not be written whole is not left behind.
int writeJournal(const QByteArray& bytes)
{
    reachFileStep();
    Descriptor fd(
        ::open(kJournalName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.isOpen())
        return errno;
    if (const int error = writeSyncedAndClose(fd, bytes); error != 0) {
        ::unlink(kJournalName.constData());
        return error;
    }
    syncFolder();
    return 0;
}

// A second name of the earlier file in the place of final, made before
// anything moves.
QByteArray backupOf(const QByteArray& final)
{
    if (!exists(final))
        return QByteArray();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray backup = temporaryPathFor(final);
        reachFileStep();
        if (::link(final.constData(), backup.constData()) == 0)
            return backup;
        if (errno != EEXIST)
            break;
    }
    return kNoBackup;
}

// Does the step, or sees that it was done before the program ended: its
// temporary is gone and its name holds the new file, not the earlier one.
// The errno of a step that cannot be done, kTemporaryLost, or 0.
int doStep(const Step& step)
{
    if (exists(step.temporary)) {
        reachFileStep();
        if (step.kind == Step::Kind::Keep)
            return renameAsNew(step.temporary, step.final);
        return ::rename(step.temporary.constData(), step.final.constData()) == 0 ? 0 : errno;
    }
    if (!exists(step.final) || (hasBackup(step) && inodeOf(step.final) == inodeOf(step.backup)))
        return kTemporaryLost;
    return 0;
}

struct Progress {
    std::size_t done = 0;  // the steps done, from the first
    int error = 0;  // why the next one could not be done
};

Progress rollForward(std::span<const Step> steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (const int error = doStep(steps[i]))
            return {i, error};
    }
    return {steps.size(), 0};
}

// Takes back the steps done, the last first: a copy is removed, a replaced
// file gets the earlier one back under its name.
void undo(std::span<const Step> done)
{
    for (auto step = done.rbegin(); step != done.rend(); ++step) {
        if (step->kind == Step::Kind::Keep || step->backup.isEmpty()) {
            removeName(step->final);
        } else if (hasBackup(*step)) {
            reachFileStep();
            ::rename(step->backup.constData(), step->final.constData());
        }
    }
}

// The temporaries and second names that are left once every step is done
// or undone, then the journal itself.
void endJournal(std::span<const Step> steps)
{
    syncFolder();
    for (const Step& step : steps) {
        if (exists(step.temporary))
            removeName(step.temporary);
        if (hasBackup(step) && exists(step.backup))
            removeName(step.backup);
    }
    removeName(kJournalName);
}

bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

std::optional<FileError> commitTogether(
    std::span<StagedFile* const> copies, std::span<StagedFile* const> files)
{
    std::vector<StagedFile*> all(copies.begin(), copies.end());
    all.insert(all.end(), files.begin(), files.end());
    std::vector<Step> steps;
    for (StagedFile* file : all) {
        const bool copy = steps.size() < copies.size();
        steps.push_back({copy ? Step::Kind::Keep : Step::Kind::Replace, file->temporaryPath(),
            file->finalPath(), copy ? QByteArray() : backupOf(file->finalPath())});
    }
    if (const int error = writeJournal(journalBytes(steps))) {
        for (const Step& step : steps) {
            if (hasBackup(step))
                ::unlink(step.backup.constData());
        }
        return writeError(QString::fromLatin1(kJournalName), writeFailureReason(error));
    }
    const Progress progress = rollForward(steps);
    if (progress.done < steps.size())
        undo(std::span<const Step>(steps).first(progress.done));
    endJournal(steps);
    if (progress.done < steps.size()) {
        const QString reason = progress.error == kTemporaryLost
            ? QStringLiteral("den nya filen försvann ur mappen innan den kom på plats")
            : writeFailureReason(progress.error);
        return writeError(all[progress.done]->fileName(), reason);
    }
    for (StagedFile* file : all)
        file->markPlaced();
    return std::nullopt;
}

JournalOutcome finishInterruptedSave()
{
    const std::optional<Journal> journal = readJournal();
    if (!journal)
        return JournalOutcome::None;
    if (!journal->whole) {
        // Cut short while it was written: no step had begun.
        endJournal(journal->steps);
        return JournalOutcome::NotBegun;
    }
    const Progress progress = rollForward(journal->steps);
    if (progress.done < journal->steps.size()) {
        // A folder that refuses changes now may take them later: the journal
        // waits for a run that can finish it.
        if (folderRefuses(progress.error))
            return JournalOutcome::Left;
        undo(std::span<const Step>(journal->steps).first(progress.done));
    }
    endJournal(journal->steps);
    return progress.done < journal->steps.size() ? JournalOutcome::Undone : JournalOutcome::Finished;
}

void removeStrayTemporaries()
{
    QSet<QByteArray> named;
    if (const std::optional<Journal> journal = readJournal()) {
        for (const Step& step : journal->steps)
            named << step.temporary << step.backup;
    }
    DIR* folder = ::opendir(".");
    if (!folder)
        return;
    std::vector<QByteArray> stray;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        struct stat info { };
        if (isStrayTemporaryName(name) && !named.contains(name) && ::lstat(entry->d_name, &info) == 0
            && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
            stray.push_back(name);
    }
    ::closedir(folder);
    for (const QByteArray& name : stray)
        ::unlink(name.constData());
}

void tidyWorkingFolder()
{
    finishInterruptedSave();
    removeStrayTemporaries();
}

}  // namespace brolvax
