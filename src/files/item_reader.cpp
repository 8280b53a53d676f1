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
    : m_data(std::move(data))
{
}

std::optional<ItemReader::Item> ItemReader::next()
{
    const qsizetype size = m_data.size();
    if (m_pos >= size)
        return std::nullopt;
    const char* bytes = m_data.constData();

    Item item;
    if (bytes[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_data.indexOf('"', start);
        if (close < 0)
            close = size;
        item.text = decode(start, close);
        m_pos = close < size ? close + 1 : size;
        while (m_pos < size && !isSeparator(bytes[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && !isSeparator(bytes[m_pos]))
            ++m_pos;
        item.text = decode(start, m_pos);
    }
    consumeSeparator();
    item.atEnd = m_pos >= size;
    return item;
}

QString ItemReader::decode(qsizetype from, qsizetype to) const
{
    if (to - from == 1)
        return singleByteTexts()[static_cast<unsigned char>(m_data.at(from))];
    return fromWindows1252(m_data.constData() + from, to - from);
}

void ItemReader::consumeSeparator()
{
    const qsizetype size = m_data.size();
    if (m_pos >= size)
        return;
    const char c = m_data.at(m_pos);
    ++m_pos;
    if (c == '\r' && m_pos < size && m_data.at(m_pos) == '\n')
        ++m_pos;
}

}  // namespace brolvax
