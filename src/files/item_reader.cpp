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
            t[b] = fromWindows1252(&c, 1);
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
    const qsizetype size = data_.size();
    if (pos_ >= size)
        return std::nullopt;
    const char* bytes = data_.constData();

    Item item;
    if (bytes[pos_] == '"') {
        const qsizetype start = pos_ + 1;
        qsizetype close = data_.indexOf('"', start);
        if (close < 0)
            close = size;
        item.text = decode(start, close);
        pos_ = close < size ? close + 1 : size;
        while (pos_ < size && !isSeparator(bytes[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && !isSeparator(bytes[pos_]))
            ++pos_;
        item.text = decode(start, pos_);
    }
    consumeSeparator();
    item.atEnd = pos_ >= size;
    return item;
}

QString ItemReader::decode(qsizetype from, qsizetype to) const
{
    if (to - from == 1)
        return singleByteTexts()[static_cast<unsigned char>(data_.at(from))];
    return fromWindows1252(data_.constData() + from, to - from);
}

void ItemReader::consumeSeparator()
{
    const qsizetype size = data_.size();
    if (pos_ >= size)
        return;
    const char c = data_.at(pos_);
    ++pos_;
    if (c == '\r' && pos_ < size && data_.at(pos_) == '\n')
        ++pos_;
}

}  // namespace brolvax
