#include "files/earlier_save.h"

#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/file_reading.h"
#include "files/file_writing.h"
#include "files/folder_entry.h"
#include "files/information_file.h"
#include "files/row_file.h"

#include <QFile>
#include <QStringList>

#include <cerrno>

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

Entry entryOf(const QString& name)
{
    return brolvax::entryOf(QFile::encodeName(name));
}

FileError notKept(const QString& name, const QString& cause)
{
    return writeError(name,
        QStringLiteral("den tidigare filen med det namnet kunde inte sparas undan, och den ersätts inte (%1)")
            .arg(cause));
}

}  // namespace

QString numberedDateText(const QString& stamp, int number)
{
    return QStringLiteral("%1 (%2)").arg(stamp).arg(number);
}

Result<int> nextFreeNumber(const QString& stamp)
{
    for (int number = 1;; ++number) {
        const QString dateText = numberedDateText(stamp, number);
        bool free = true;
        for (const SavedKind& kind : kSavedKinds) {
            const QString name = fileName(kind.letter, dateText);
            const Entry entry = entryOf(name);
            // A name that cannot be looked at may hold a kept set.
            if (entry.failed())
                return Result<int>::failed(writeError(name, lookFailureReason(entry.error)));
            free = free && entry.isFree();
        }
        if (free)
            return {number, std::nullopt};
    }
}

Result<EarlierSave> stageEarlierSave(const QString& stamp, const QByteArray& newRowFile)
{
    using Kept = Result<EarlierSave>;
    const QString rowName = fileName(u's', stamp);
    // A row file that cannot be looked at may hold rows handed in: the save
    // stops rather than replace it unkept.
    const Entry rowFile = entryOf(rowName);
    if (rowFile.failed())
        return Kept::failed(notKept(rowName, lookFailureReason(rowFile.error)));
    if (!rowFile.isFile())
        return {};
    const Result<QByteArray> earlierRows = readRegularFileNoLink(rowName, kRowFileBound);
    if (earlierRows.error)
        return Kept::failed(notKept(rowName, earlierRows.error->reason));
    if (earlierRows.content == newRowFile)
        return {};

    const Result<int> number = nextFreeNumber(stamp);
    if (number.error)
        return Kept::failed(*number.error);
    // The copies made so far are removed with the save when one fails.
    EarlierSave save;
    save.dateText = numberedDateText(stamp, number.content);
    for (const SavedKind& kind : kSavedKinds) {
        const QString earlier = fileName(kind.letter, stamp);
        const Entry entry = entryOf(earlier);
        if (entry.failed())
            return Kept::failed(notKept(earlier, lookFailureReason(entry.error)));
        if (!entry.isFile())
            continue;
        const Result<QByteArray> read
            = kind.letter == u's' ? earlierRows : readRegularFileNoLink(earlier, kind.bound);
        if (read.error)
            return Kept::failed(notKept(earlier, read.error->reason));
        auto copy = std::make_unique<StagedFile>(fileName(kind.letter, save.dateText), read.content);
        if (copy->staged().error)
            return Kept::failed(notKept(earlier, copy->staged().error->reason));
        // A copy goes to a name nothing has yet, which a folder that takes no
        // new file cannot give it.
        if (copy->way() != WriteWay::Replace)
            return Kept::failed(notKept(earlier, writeFailureReason(EACCES)));
        save.copies.push_back(std::move(copy));
    }
    return {std::move(save), std::nullopt};
}

QStringList earlierFilesOf(const QString& stamp)
{
    QStringList names;
    for (const SavedKind& kind : kSavedKinds) {
        // Only a file seen there is named; one that cannot be looked at is
        // not said to be unchanged.
        if (entryOf(fileName(kind.letter, stamp)).isFile())
            names.append(fileName(kind.letter, stamp));
    }
    return names;
}

}  // namespace brolvax
