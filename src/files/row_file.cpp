#include "files/row_file.h"

#include "core/signs.h"
#include "files/encoding.h"
#include "files/file_reading.h"
#include "files/item_reader.h"

#include <cstring>

namespace brolvax {

QByteArray rowFileBytes(std::span<const QString> rows)
{
    static constexpr char kStampLine[] = "\"Stryktips\"\r\n";
    static constexpr qsizetype kStampLineSize = sizeof kStampLine - 1;

    // The exact size first, then every line straight into the one buffer:
    // each character of a row string is one byte of the file.
    qsizetype size = kStampLineSize + 2;
    for (const QString& row : rows)
        size += row.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    std::memcpy(out, kStampLine, kStampLineSize);
    out += kStampLineSize;
    for (const QString& row : rows) {
        for (const QChar c : row)
            *out++ = windows1252Byte(c);
        *out++ = '\r';
        *out++ = '\n';
    }
    *out++ = '\r';
    *out = '\n';
    return bytes;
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
    const FileRead read = readRegularFile(fileName, kRowFileBound);
    if (read.error)
        return Reading<RowFileRows>::failed(*read.error);
    Reading<RowFileRows> reading = parseRowFile(read.data);
    if (reading.error)
        reading.error->fileName = fileName;
    return reading;
}

}  // namespace brolvax
