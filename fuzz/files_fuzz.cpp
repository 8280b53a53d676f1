// Any bytes at all, read the three ways the program reads a file: item by
// item, as a row file and as a base-row file. None may crash or hang, and
// each answer must keep the promises its callers build on.

#include "core/signs.h"
#include "files/base_row_file.h"
#include "files/encoding.h"
#include "files/item_reader.h"
#include "files/row_file.h"

#include <cstdint>
#include <cstdlib>

using namespace brolvax;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void readItems(const QByteArray& data)
{
    ItemReader reader(data);
    qsizetype items = 0;
    qsizetype textLength = 0;
    bool ended = false;
    while (const std::optional<ItemReader::Item> item = reader.next()) {
        check(!ended);  // nothing comes after the item that ended the file
        ended = item->atEnd;
        textLength += item->text.size();
        ++items;
        check(items <= data.size());  // every item takes at least one byte
    }
    check(ended == !data.isEmpty());
    check(textLength <= data.size());
    check(!reader.next());
}

void readRows(const QByteArray& data)
{
    int taken = 0;
    const Result<RowCount> reading = takeRows(data, [&taken](RowSignBytes signs) {
        ++taken;
        check(signs.size() >= std::size_t(kMatchCount) && signs.size() <= std::size_t(kRowSignsKept));
    });
    check(taken == reading.content.taken && taken <= kRaderCapacity);
    // Bytes alone can only lack the stamp.
    if (reading.error)
        check(reading.error->kind == FileError::Kind::NoStamp && taken == 0);
    // Rows are left out only once the capacity is reached.
    check(reading.content.leftOut >= 0);
    check(reading.content.leftOut == 0 || taken == kRaderCapacity);
}

void readBaseRow(const QByteArray& data)
{
    const Result<Signs> reading = parseBaseRowFile(data);
    if (reading.error)
        check(reading.error->kind == FileError::Kind::File && reading.content == Signs());
    else
        for (const QString& item : reading.content) {
            check(item.size() <= kBaseRowItemBound);
            for (const QChar c : item)
                check(c.category() != QChar::Other_Control);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    readItems(data);
    readRows(data);
    readBaseRow(data);
    check(toWindows1252(fromWindows1252(data)) == data);
    return 0;
}
