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

char* LineWriter::room(qsizetype bytes)
{
    const qsizetype start = bytes_.size();
    bytes_.resize(start + bytes);
    return bytes_.data() + start;
}

void LineWriter::appendText(QStringView text)
{
    appendWindows1252(bytes_, text);
}

void LineWriter::appendQuotedItem(QStringView text)
{
    const qsizetype start = bytes_.size();
    bytes_.resize(start + text.size() + 2);
    char* bytes = bytes_.data() + start;
    *bytes++ = '"';
    for (const QChar c : text)
        *bytes++ = windows1252Byte(c);
    *bytes = '"';
}

void LineWriter::appendNumber(int number)
{
    if (number >= 0 && number <= 9)
        bytes_.append(static_cast<char>('0' + number));  // the change counts, the common case
    else
        bytes_.append(QByteArray::number(number));
}

}  // namespace brolvax
