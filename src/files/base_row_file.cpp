#include "files/base_row_file.h"

#include "files/file_reading.h"
#include "files/item_reader.h"
#include "files/line_writer.h"

namespace brolvax {

QByteArray baseRowFileBytes(const Signs& grundrad)
{
    LineWriter out;
    out.reserve(5 * kMatchCount);
    for (const QString& sign : grundrad)
        out.quoted({LineWriter::Item::text(sign)});
    return out.takeBytes();
}

namespace {

// What keeps an item from being a sign that a save writes, or nothing when
// it may be one. Any one character but a control character may: the base
// labels show it unchanged.
std::optional<QString> refusalOfItem(const QString& item)
{
    if (item.size() > kBaseRowItemBound)
        return QStringLiteral("är längre än ett tecken");
    if (!item.isEmpty() && item.front().category() == QChar::Other_Control)
        return QStringLiteral("är ett styrtecken");
    return std::nullopt;
}

}  // namespace

Reading<Signs> parseBaseRowFile(const QByteArray& data)
{
    ItemReader reader(data);
    Signs items;
    for (int i = 0; i < kMatchCount; ++i) {
        std::optional<ItemReader::Item> item = reader.next();
        if (!item)
            return Reading<Signs>::failed(readError(
                QString(), QStringLiteral("filen har färre än %1 tecken").arg(kMatchCount), kCheckTheDate));
        if (const std::optional<QString> refusal = refusalOfItem(item->text))
            return Reading<Signs>::failed(readError(QString(),
                QStringLiteral("tecknet för match %1 %2, och så ser ingen sparad grundradsfil ut")
                    .arg(i + 1)
                    .arg(*refusal),
                kCheckTheDate));
        items[i] = std::move(item->text);
    }
    return {std::move(items), std::nullopt};
}

Reading<Signs> readBaseRowFile(const QString& fileName)
{
    const Reading<QByteArray> read = readRegularFile(fileName, kBaseRowFileBound);
    if (read.error)
        return Reading<Signs>::failed(*read.error);
    Reading<Signs> content = parseBaseRowFile(read.content);
    if (content.error)
        content.error->fileName = fileName;
    return content;
}

}  // namespace brolvax
