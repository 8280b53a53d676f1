/*
 * Builds the row file's bytes and reads them back. rowFileBytes() works out the full size and then
 * fills one buffer. takeRows() checks the stamp, gathers signs item by item and hands a row to the
 * taker once 13 are counted. takeRowsOfFile() puts a size-bounded read in front of that.
 */
#include "files/row_file.h"

#include "core/signs.h"
#include "files/encoding.h"
#include "files/file_reading.h"
#include "files/item_reader.h"

#include <array>
#include <cstring>

namespace brolvax {

QByteArray rowFileBytes(std::span<const QString> rows)
{
    static constexpr char kStampLine[] = "\"Stryktips\"\r\n";
    // The terminating null is not written, which leaves 13 bytes.
    static constexpr qsizetype kStampLineSize = sizeof kStampLine - 1;

    // The exact size first, then every line straight into the one buffer:
    // each character of a row string is one byte of the file.
    qsizetype size = kStampLineSize + 2;
    for (const QString& row : rows)
        size += row.size() + 2;
    // The buffer starts with undefined content, so the writes below must fill exactly the size
    // summed above: 13 + 2 + 29 = 44 bytes for one row of 27 characters.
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

Result<RowCount> takeRows(const QByteArray& data, const RowTaker& take)
{
    ItemReader reader(data);
    const std::optional<ItemReader::Item> stamp = reader.next();
    if (!stamp || stamp->text != kRowFileStamp)
        return Result<RowCount>::failed(refusedRead(FileError::Kind::NoStamp, QString(), kNoStampMessage));
    Result<RowCount> reading;
    // A stamp that ends the file is a success with both counts at zero.
    if (stamp->atEnd)
        return reading;

    std::array<QByteArrayView, kRowSignsKept> signs;
    int kept = 0;
    int signCount = 0;
    for (;;) {
        const std::optional<ItemReader::ItemBytes> item = reader.nextBytes();
        if (!item || (item->atEnd && item->bytes.isEmpty()))
            break;
        if (item->bytes.size() == 1 && item->bytes.front() == 'E') {
            // Only the count restarts, the kept signs stay: 3 signs, an "E" and 13 more signs hand
            // over 16 views.
            signCount = 0;
        } else {
            if (kept < kRowSignsKept)
                signs[kept++] = item->bytes;
            ++signCount;
        }
        if (signCount == kMatchCount) {
            // Rows beyond the capacity are counted as they complete, not taken.
            RowCount& count = reading.content;
            if (count.taken < kRaderCapacity) {
                take(std::span(signs).first(std::size_t(kept)));
                ++count.taken;
            } else {
                ++count.leftOut;
            }
            kept = 0;
            signCount = 0;
        }
        // Checked last, so that a sign ending the file can still complete its row.
        if (item->atEnd)
            break;
    }
    return reading;
}

Result<RowCount> takeRowsOfFile(const QString& fileName, const RowTaker& take)
{
    const Result<QByteArray> read = readRegularFile(fileName, kRowFileBound);
    if (read.error)
        return Result<RowCount>::failed(*read.error);
    Result<RowCount> reading = takeRows(read.content, take);
    // takeRows() sees only bytes, so its error gets the file name here.
    if (reading.error)
        reading.error->fileName = fileName;
    return reading;
}

}  // namespace brolvax
