#include "files/row_file.h"

#include "core/signs.h"
#include "core/tipsrad.h"
#include "files/file_reading.h"
#include "files/item_reader.h"
#include "files/line_writer.h"
#include "files/save_journal.h"

#include <algorithm>

namespace brolvax {

QByteArray rowFileBytes(const std::vector<QString>& rader, int n)
{
    n = std::clamp(n, 0, static_cast<int>(rader.size()));
    LineWriter out;
    out.reserve(15 + qsizetype(kTipsradLength + 2) * n);
    out.quoted({LineWriter::Item::text(kRowFileStamp)});
    for (int i = 0; i < n; ++i)
        out.plain(rader[i]);
    out.plain(QString());
    return out.takeBytes();
}

RowFileContent parseRowFile(const QByteArray& data)
{
    RowFileContent content;
    ItemReader reader(data);

    const std::optional<ItemReader::Item> stamp = reader.next();
    if (!stamp || stamp->text != kRowFileStamp) {
        content.status = RowFileContent::Status::NoStamp;
        return content;
    }
    if (stamp->atEnd)
        return content;

    QStringList row;
    int signCount = 0;
    const auto completeRow = [&] {
        content.rows.push_back(std::move(row));
        row = QStringList();
        signCount = 0;
    };
    while (static_cast<int>(content.rows.size()) < kRowFileCapacity) {
        const std::optional<ItemReader::Item> item = reader.next();
        if (!item || (item->atEnd && item->text.isEmpty()))
            break;
        if (item->text.size() == 1 && item->text.front() == u'E') {
            signCount = 0;
        } else {
            if (row.isEmpty())
                row.reserve(kMatchCount);
            if (row.size() < kRowSignsKept)
                row.append(item->text);
            ++signCount;
        }
        if (signCount == kMatchCount)
            completeRow();
        if (item->atEnd)
            break;
    }
    return content;
}

RowFileContent readRowFile(const QString& fileName)
{
    // A save that another run left half-way is finished before its files are read.
    finishInterruptedSave();
    FileRead read = readRegularFile(fileName, kRowFileBound);
    if (read.error) {
        RowFileContent content;
        content.status = RowFileContent::Status::Unreadable;
        content.error = std::move(read.error);
        return content;
    }
    return parseRowFile(read.data);
}

}  // namespace brolvax
