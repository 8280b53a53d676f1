#include "files/line_writer.h"

#include "files/encoding.h"

namespace brolvax {

template <typename Range> void LineWriter::quotedRange(const Range& items)
{
    bool first = true;
    for (const Item& item : items) {
        if (!first)
            appendComma();
        first = false;
        if (item.isNumber())
            appendNumber(item.numberValue());
        else
            appendQuotedItem(item.textValue());
    }
    endLine();
}

void LineWriter::quoted(std::initializer_list<Item> items)
{
    quotedRange(items);
}

void LineWriter::quoted(const std::vector<Item>& items)
{
    quotedRange(items);
}

void LineWriter::plain(const QString& text)
{
    appendText(text);
    endLine();
}

void LineWriter::appendLine(const QByteArray& line)
{
    m_bytes.append(line);
    endLine();
}

void LineWriter::appendText(QStringView text)
{
    appendWindows1252(m_bytes, text);
}

void LineWriter::appendQuotedItem(QStringView text)
{
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + text.size() + 2);
    char* bytes = m_bytes.data() + start;
    *bytes++ = '"';
    for (const QChar c : text)
        *bytes++ = windows1252Byte(c);
    *bytes = '"';
}

void LineWriter::appendNumber(int number)
{
    if (number >= 0 && number <= 9)
        m_bytes.append(static_cast<char>('0' + number));  // the change counts, the common case
    else
        m_bytes.append(QByteArray::number(number));
}

}  // namespace brolvax
