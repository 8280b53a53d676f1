#include "correction/saved_files.h"

#include "core/number_text.h"
#include "core/row_arrays.h"
#include "correction/correction_run.h"
#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/file_reading.h"
#include "files/folder_lock.h"
#include "files/row_file.h"
#include "files/save_journal.h"

#include <QFile>

#include <sys/stat.h>

namespace brolvax {

namespace {

// The name of the file of the typed date, or the refusal of a date text
// that cannot name one. The caller holds the folder's lock while it reads:
// a save of another program in the folder is waited for a moment, one that
// an earlier run left half-way is finished first, and a day whose save
// could not be finished is not read, so that the day's files read are all
// of one save.
Result<QString> savedFile(QChar letter, const QString& dateText, const FolderLock& lock)
{
    if (lock.busy())
        return Result<QString>::failed(folderError(FileError::Action::Read, busyFolderMessage()));
    // Without a lock a journal can be neither recovered nor told from a live
    // save's; where there is none, the day's files are read as they are.
    if (finishInterruptedSave() == JournalOutcome::Unlocked)
        return Result<QString>::failed(folderError(FileError::Action::Read, lockNotAFileMessage()));
    std::optional<QString> name = savedFileName(letter, dateText);
    if (!name)
        return Result<QString>::failed(refusedRead(
            FileError::Kind::RefusedName, fileName(letter, dateText), refusedDateMessage(dateText)));
    if (const Result<> oneSave = readableAsOneSave(dateText); oneSave.error)
        return Result<QString>::failed(*oneSave.error);
    return {std::move(*name), std::nullopt};
}

}  // namespace

std::optional<QString> savedFileName(QChar letter, const QString& dateText)
{
    const QString name = fileName(letter, dateText);
    if (!isPlainFileName(name))
        return std::nullopt;
    return name;
}

QString refusedDateMessage(const QString& dateText)
{
    return QStringLiteral("Datumet \"%1\" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. "
                          "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.")
        .arg(dateText);
}

namespace {

// The g file of the date text as it stands: its device, inode and the
// bytes a load reads, or nothing where it cannot be read.
std::optional<LoadedBaseRow> baseRowFileNow(const QString& name)
{
    LoadedBaseRow file;
    struct stat info { };
    if (::stat(QFile::encodeName(name).constData(), &info) != 0)
        return std::nullopt;
    Result<QByteArray> read = readRegularFileStart(name, kBaseRowFileBound + 1);
    if (read.error)
        return std::nullopt;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.bytes = std::move(read.content);
    return file;
}

}  // namespace

Result<LoadedBaseRow> loadBaseRowWithProof(const QString& dateText)
{
    const FolderLock lock(FolderLock::Wait::Briefly, FolderLock::Making::OnlyWhereThere);
    const Result<QString> name = savedFile(u'g', dateText, lock);
    if (name.error)
        return Result<LoadedBaseRow>::failed(*name.error);
    // What proves the file later is taken in the same hold of the lock as
    // the base row itself.
    std::optional<LoadedBaseRow> file = baseRowFileNow(name.content);
    Result<Signs> load = readBaseRowFile(name.content);
    if (load.error)
        return Result<LoadedBaseRow>::failed(*load.error);
    if (!file)
        return Result<LoadedBaseRow>::failed(readError(name.content, kReadFailed));
    file->grundrad = std::move(load.content);
    file->dateText = dateText;
    return {std::move(*file), std::nullopt};
}

bool isBaseRowFileUnchanged(const LoadedBaseRow& loaded)
{
    const std::optional<QString> name = savedFileName(u'g', loaded.dateText);
    if (!name)
        return false;
    const std::optional<LoadedBaseRow> now = baseRowFileNow(*name);
    return now && now->device == loaded.device && now->inode == loaded.inode && now->bytes == loaded.bytes;
}

QString changedSinceLoadMessage(const QString& dateText)
{
    return QStringLiteral(
        "Filerna för %1 har ändrats sedan grundraden lästes in. Läs in grundraden igen och rätta sedan.")
        .arg(dateText);
}

Result<SavedRows> readRowTexts(const QString& dateText)
{
    const FolderLock lock(FolderLock::Wait::Briefly, FolderLock::Making::OnlyWhereThere);
    const Result<QString> name = savedFile(u's', dateText, lock);
    if (name.error)
        return Result<SavedRows>::failed(*name.error);
    // Each row is made its row text as it is read, without a text per sign.
    Result<SavedRows> reading;
    std::vector<QString>& rowTexts = reading.content.rowTexts;
    const Result<RowCount> file = takeRowsOfFile(
        name.content, [&rowTexts](RowSignBytes signs) { rowTexts.push_back(rowText(signs)); });
    if (file.error)
        return Result<SavedRows>::failed(*file.error);
    reading.content.rowsLeftOut = file.content.leftOut;
    return reading;
}

QString rowsLeftOutMessage(int rowsLeftOut)
{
    return signedForm(rowsLeftOut) + (rowsLeftOut == 1 ? QStringLiteral(" rad") : QStringLiteral(" rader"))
        + QStringLiteral(" i filen rättades inte: Brolvax rättar högst") + signedForm(kRaderCapacity)
        + QStringLiteral(" rader.");
}

}  // namespace brolvax
