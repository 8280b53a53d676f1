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
    m_bytes.append('"');
    appendWindows1252(m_bytes, text);
    m_bytes.append('"');
}

void LineWriter::appendNumber(int number)
{
    if (number >= 0 && number <= 9)
        m_bytes.append(static_cast<char>('0' + number));  // the change counts, the common case
    else
        m_bytes.append(QByteArray::number(number));
}

}  // namespace brolvax
