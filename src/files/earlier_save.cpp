#include "files/earlier_save.h"

#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/file_reading.h"
#include "files/file_writing.h"
#include "files/information_file.h"
#include "files/row_file.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>

namespace brolvax {

namespace {

struct SavedKind {
    QChar letter;
    qsizetype bound;
};
constexpr SavedKind kSavedKinds[] = {
    {u'g', kBaseRowFileBound},
    {u's', kRowFileBound},
    {u'i', kInformationFileBound},
};

enum class Entry { None, RegularFile, Other };

// What stands under the name, a link looked at as a link.
Entry entryOf(const QString& name)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(name).constData(), &info) != 0)
        return Entry::None;
    return S_ISREG(info.st_mode) ? Entry::RegularFile : Entry::Other;
}

FileError notKept(const QString& name, const FileError& cause)
{
    return writeError(name,
        QStringLiteral("den tidigare filen med det namnet kunde inte sparas undan, och den ersätts inte (%1)")
            .arg(cause.reason));
}

}  // namespace

QString numberedDateText(const QString& stamp, int number)
{
    return QStringLiteral("%1 (%2)").arg(stamp).arg(number);
}

int nextFreeNumber(const QString& stamp)
{
    for (int number = 1;; ++number) {
        const QString dateText = numberedDateText(stamp, number);
        bool free = true;
        for (const SavedKind& kind : kSavedKinds)
            free = free && entryOf(fileName(kind.letter, dateText)) == Entry::None;
        if (free)
            return number;
    }
}

EarlierSave stageEarlierSave(const QString& stamp, const QByteArray& newRowFile)
{
    EarlierSave save;
    const QString rowName = fileName(u's', stamp);
    if (entryOf(rowName) != Entry::RegularFile)
        return save;
    const Reading<QByteArray> earlierRows = readRegularFileNoLink(rowName, kRowFileBound);
    if (earlierRows.error) {
        save.error = notKept(rowName, *earlierRows.error);
        return save;
    }
    if (earlierRows.content == newRowFile)
        return save;

    save.dateText = numberedDateText(stamp, nextFreeNumber(stamp));
    for (const SavedKind& kind : kSavedKinds) {
        const QString earlier = fileName(kind.letter, stamp);
        if (entryOf(earlier) != Entry::RegularFile)
            continue;
        const Reading<QByteArray> read
            = kind.letter == u's' ? earlierRows : readRegularFileNoLink(earlier, kind.bound);
        if (read.error) {
            save.error = notKept(earlier, *read.error);
            break;
        }
        auto copy = std::make_unique<StagedFile>(fileName(kind.letter, save.dateText), read.content);
        // A copy goes to a name nothing has yet, which a folder that takes no
        // new file cannot give it.
        std::optional<FileError> refused = copy->error();
        if (!refused && copy->way() != WriteWay::Replace)
            refused = writeError(copy->fileName(), writeFailureReason(EACCES));
        if (refused) {
            save.error = notKept(earlier, *refused);
            break;
        }
        save.copies.push_back(std::move(copy));
    }
    if (save.error)
        save.copies.clear();
    return save;
}

QStringList earlierFilesOf(const QString& stamp)
{
    QStringList names;
    for (const SavedKind& kind : kSavedKinds) {
        if (entryOf(fileName(kind.letter, stamp)) == Entry::RegularFile)
            names.append(fileName(kind.letter, stamp));
    }
    return names;
}

}  // namespace brolvax
