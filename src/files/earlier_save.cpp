#include "files/earlier_save.h"

#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/file_reading.h"
#include "files/file_writing.h"
#include "files/information_file.h"
#include "files/row_file.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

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

std::optional<FileError> keepEarlierSave(const QString& stamp, const QByteArray& newRowFile)
{
    const QString rowName = fileName(u's', stamp);
    if (entryOf(rowName) != Entry::RegularFile)
        return std::nullopt;
    const FileRead earlierRows = readRegularFileNoLink(rowName, kRowFileBound);
    if (earlierRows.error)
        return notKept(rowName, *earlierRows.error);
    if (earlierRows.data == newRowFile)
        return std::nullopt;

    const QString numbered = numberedDateText(stamp, nextFreeNumber(stamp));
    QStringList copies;
    const auto takeBack = [&copies] {
        for (const QString& copy : copies)
            ::unlink(QFile::encodeName(copy).constData());
    };
    for (const SavedKind& kind : kSavedKinds) {
        const QString earlier = fileName(kind.letter, stamp);
        if (entryOf(earlier) != Entry::RegularFile)
            continue;
        const FileRead read = kind.letter == u's' ? earlierRows : readRegularFileNoLink(earlier, kind.bound);
        if (read.error) {
            takeBack();
            return notKept(earlier, *read.error);
        }
        const QString copy = fileName(kind.letter, numbered);
        if (const std::optional<FileError> error = writeNewFile(copy, read.data)) {
            takeBack();
            return notKept(earlier, *error);
        }
        copies.append(copy);
    }
    return std::nullopt;
}

}  // namespace brolvax
