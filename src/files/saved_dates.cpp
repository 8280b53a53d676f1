/*
 * Lists the dates that have a row file in the working folder, newest first, by matching every
 * folder name against one pattern, dropping what is no regular file or no real day, and sorting
 * the rest.
 */
#include "files/saved_dates.h"

#include "files/folder_entry.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace brolvax {

SavedDates rowFileDateTexts()
{
    // The number has at most nine digits and no leading zero, so toInt cannot overflow and stays
    // below INT_MAX.
    static const QRegularExpression kRowFileName(
        QStringLiteral("^s((\\d\\d)-(\\d\\d)-(\\d\\d\\d\\d)(?: \\(([1-9]\\d{0,8})\\))?)\\.txt$"));
    struct Saved {
        QDate day;
        int number;  // INT_MAX for the day's own row file, the newest
        QString dateText;
    };
    std::vector<Saved> saved;
    const FolderNames folder = namesInFolder();
    for (const QByteArray& bytes : folder.names) {
        const QRegularExpressionMatch match = kRowFileName.match(QFile::decodeName(bytes));
        if (!match.hasMatch())
            continue;
        // A file, or a link to one, which a read follows; a folder or the
        // like is no row file.
        struct stat target { };
        if (::stat(bytes.constData(), &target) != 0 || !S_ISREG(target.st_mode))
            continue;
        const QDate day(match.captured(4).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        // The pattern checks digits only, so 02-30-2004 gets this far and is dropped here.
        if (!day.isValid())
            continue;
        const int number = match.captured(5).isEmpty() ? INT_MAX : match.captured(5).toInt();
        saved.push_back({day, number, match.captured(1)});
    }
    // For one day this gives 05-14-2004, then 05-14-2004 (3), then 05-14-2004 (2), before any
    // earlier day.
    std::sort(saved.begin(), saved.end(),
        [](const Saved& a, const Saved& b) { return a.day != b.day ? a.day > b.day : a.number > b.number; });
    SavedDates dates;
    // An error does not empty the list: dates from the names that were obtained are still returned
    // beside it.
    if (folder.error != 0)
        dates.folderRead
            = Result<>::failed(folderError(FileError::Action::Read, folderReadMessage(folder.error)));
    for (const Saved& s : saved)
        dates.dateTexts.append(s.dateText);
    return dates;
}

}  // namespace brolvax
