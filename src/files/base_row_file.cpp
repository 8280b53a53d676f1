#include "files/base_row_file.h"

#include "files/file_reading.h"
#include "files/item_reader.h"
#include "files/line_writer.h"
#include "files/save_journal.h"

namespace brolvax {

QByteArray baseRowFileBytes(const Signs& grundrad)
{
    LineWriter out;
    out.reserve(5 * kMatchCount);
    for (const QString& sign : grundrad)
        out.quoted({LineWriter::Item::text(sign)});
    return out.takeBytes();
}

BaseRowContent parseBaseRowFile(const QByteArray& data)
{
    BaseRowContent content;
    ItemReader reader(data);
    Signs items;
    for (int i = 0; i < kMatchCount; ++i) {
        std::optional<ItemReader::Item> item = reader.next();
        if (!item) {
            content.error
                = readError(QString(), QStringLiteral("filen har färre än 13 tecken"), kCheckTheDate);
            return content;
        }
        if (item->text.size() > kBaseRowItemBound) {
            content.error = readError(QString(),
                QStringLiteral("tecknet för match %1 är längre än ett tecken, och så ser ingen sparad "
                               "grundradsfil ut")
                    .arg(i + 1),
                kCheckTheDate);
            return content;
        }
        items[i] = std::move(item->text);
    }
    content.items = std::move(items);
    return content;
}

BaseRowContent readBaseRowFile(const QString& fileName)
{
    // A save that another run left half-way is finished before its files are read.
    finishInterruptedSave();
    FileRead read = readRegularFile(fileName, kBaseRowFileBound);
    if (read.error)
        return BaseRowContent {std::move(read.error), Signs()};
    BaseRowContent content = parseBaseRowFile(read.data);
    if (content.error)
        content.error->fileName = fileName;
    return content;
}

}  // namespace brolvax
