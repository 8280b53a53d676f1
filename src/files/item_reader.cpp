/*
 * Cuts a byte array into items at commas and line ends, moving one position forward through it.
 * nextBytes() finds an item, steps over its separator and gives a view into the buffer; next()
 * decodes that view from Windows-1252. Both move the same position, so a caller may mix them.
 */
#include "files/item_reader.h"

#include "files/encoding.h"

#include <array>

namespace brolvax {

namespace {

bool isSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// Row files hold 14 one-letter items a line; sharing one text per byte
// spares an allocation for each of them.
const std::array<QString, 256>& singleByteTexts()
{
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> t;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t[b] = fromWindows1252(QByteArrayView(&c, 1));
        }
        return t;
    }();
    return texts;
}

}  // namespace

ItemReader::ItemReader(QByteArray data)
    : data_(std::move(data))
{
}

std::optional<ItemReader::Item> ItemReader::next()
{
    const std::optional<ItemBytes> item = nextBytes();
    if (!item)
        return std::nullopt;
    return Item {textOf(item->bytes), item->atEnd};
}

std::optional<ItemReader::ItemBytes> ItemReader::nextBytes()
{
    const qsizetype size = data_.size();
    if (pos_ >= size)
        return std::nullopt;
    const char* bytes = data_.constData();

    ItemBytes item;
    if (bytes[pos_] == '"') {
        const qsizetype start = pos_ + 1;
        qsizetype close = data_.indexOf('"', start);
        // Without a closing quote the item takes the rest of the file, and the position then stops
        // at the end.
        if (close < 0)
            close = size;
        item.bytes = QByteArrayView(bytes + start, close - start);
        pos_ = close < size ? close + 1 : size;
        while (pos_ < size && !isSeparator(bytes[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && !isSeparator(bytes[pos_]))
            ++pos_;
        item.bytes = QByteArrayView(bytes + start, pos_ - start);
    }
    consumeSeparator();
    // Looked at after the separator is consumed: in "a," the item "a" already reports the end, and
    // no empty item follows it.
    item.atEnd = pos_ >= size;
    return item;
}

QString ItemReader::textOf(QByteArrayView bytes)
{
    // A plain char may be signed, so a byte above 127 would give a wrong index without the cast.
    if (bytes.size() == 1)
        return singleByteTexts()[static_cast<unsigned char>(bytes.front())];
    return fromWindows1252(bytes);
}

void ItemReader::consumeSeparator()
{
    const qsizetype size = data_.size();
    if (pos_ >= size)
        return;
    const char c = data_.at(pos_);
    ++pos_;
    // CR LF is one line end; taken as two it would add an empty item after every line.
    if (c == '\r' && pos_ < size && data_.at(pos_) == '\n')
        ++pos_;
}

}  // namespace brolvax
