#include "files/base_row_file.h"

#include "files/file_reading.h"
#include "files/item_reader.h"
#include "files/line_writer.h"

namespace brolvax {

QByteArray baseRowFileBytes(const Signs& grundrad)
{
    LineWriter out;
    // Each line takes two quotes, one sign and a two-byte line end: 5 * 13 = 65 bytes.
    out.reserve(5 * kMatchCount);
    for (const QString& sign : grundrad)
        out.quoted({LineWriter::Item::text(sign)});
    return out.takeBytes();
}

namespace {

// What keeps an item from being taken as a base sign, or nothing when it
// may be one. Any text up to the bound without a control character may: the
// base labels show it unchanged.
std::optional<QString> refusalOfItem(const QString& item)
{
    if (item.size() > kBaseRowItemBound)
        return QStringLiteral("är längre än %1 tecken").arg(kBaseRowItemBound);
    for (const QChar c : item) {
        if (c.category() == QChar::Other_Control)
            return item.size() == 1 ? QStringLiteral("är ett styrtecken")
                                    : QStringLiteral("har ett styrtecken");
    }
    return std::nullopt;
}

}  // namespace

Result<Signs> parseBaseRowFile(const QByteArray& data, bool moreFollows)
{
    ItemReader reader(data);
    // Items that run past the part of the file that is read are refused for
    // their length, whatever their characters: the file may well hold 13 of
    // them, only not where a saved base-row file has them.
    const auto tooLong = [] {
        return Result<Signs>::failed(readError(QString(),
            QStringLiteral("de %1 tecknen ryms inte i filens första %2 byte")
                .arg(kMatchCount)
                .arg(kBaseRowFileBound),
            kCheckTheDate));
    };
    Signs items;
    for (int i = 0; i < kMatchCount; ++i) {
        std::optional<ItemReader::Item> item = reader.next();
        if (!item && moreFollows)
            return tooLong();
        if (!item)
            return Result<Signs>::failed(readError(
                QString(), QStringLiteral("filen har färre än %1 tecken").arg(kMatchCount), kCheckTheDate));
        if (const std::optional<QString> refusal = refusalOfItem(item->text))
            return Result<Signs>::failed(readError(QString(),
                QStringLiteral("tecknet för match %1 %2, och så ser ingen sparad grundradsfil ut")
                    .arg(i + 1)
                    .arg(*refusal),
                kCheckTheDate));
        // An item that reaches the end of what was read may go on in the
        // part of the file that was not.
        if (moreFollows && item->atEnd)
            return tooLong();
        items[i] = std::move(item->text);
    }
    return {std::move(items), std::nullopt};
}

Result<Signs> readBaseRowFile(const QString& fileName)
{
    Result<QByteArray> read = readRegularFileStart(fileName, kBaseRowFileBound + 1);
    if (read.error)
        return Result<Signs>::failed(*read.error);
    const bool moreFollows = read.content.size() > kBaseRowFileBound;
    read.content.truncate(kBaseRowFileBound);
    Result<Signs> content = parseBaseRowFile(read.content, moreFollows);
    if (content.error)
        content.error->fileName = fileName;
    return content;
}

}  // namespace brolvax
