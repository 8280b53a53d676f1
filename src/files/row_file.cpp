#include "files/row_file.h"

#include "core/signs.h"
#include "core/tipsrad.h"
#include "files/file_reading.h"
#include "files/item_reader.h"
#include "files/line_writer.h"
#include "files/save_journal.h"

namespace brolvax {

QByteArray rowFileBytes(std::span<const QString> rows)
{
    LineWriter out;
    out.reserve(15 + qsizetype(kTipsradLength + 2) * qsizetype(rows.size()));
    out.quoted({LineWriter::Item::text(kRowFileStamp)});
    for (const QString& row : rows)
        out.plain(row);
    out.plain(QString());
    return out.takeBytes();
}

Reading<RowFileRows> parseRowFile(const QByteArray& data)
{
    Reading<RowFileRows> reading;
    RowFileRows& content = reading.content;
    ItemReader reader(data);

    const std::optional<ItemReader::Item> stamp = reader.next();
    if (!stamp || stamp->text != kRowFileStamp)
        return Reading<RowFileRows>::failed(
            refusedRead(FileError::Kind::NoStamp, QString(), kNoStampMessage));
    if (stamp->atEnd)
        return reading;

    QStringList row;
    int signCount = 0;
    // Rows beyond the capacity are counted as they complete, not kept.
    const auto completeRow = [&] {
        if (content.rows.size() < std::size_t(kRaderCapacity))
            content.rows.push_back(std::move(row));
        else
            ++content.rowsLeftOut;
        row = QStringList();
        signCount = 0;
    };
    for (;;) {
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
    return reading;
}

Reading<RowFileRows> readRowFile(const QString& fileName)
{
    // A save that another run left half-way is finished before its files are read.
    finishInterruptedSave();
    const FileRead read = readRegularFile(fileName, kRowFileBound);
    if (read.error)
        return Reading<RowFileRows>::failed(*read.error);
    Reading<RowFileRows> reading = parseRowFile(read.data);
    if (reading.error)
        reading.error->fileName = fileName;
    return reading;
}

}  // namespace brolvax
