/*
 * Lines are built by appending to one byte buffer; text goes in as Windows-1252, and endLine()
 * closes each line. room() instead lends raw space, which commit() then cuts to what was written.
 */
#include "files/line_writer.h"

#include "files/encoding.h"

namespace brolvax {

void LineWriter::quoted(std::initializer_list<Item> items)
{
    bool first = true;
    for (const Item& item : items) {
        if (!first)
            appendComma();
        first = false;
        appendQuotedItem(item.textValue());
    }
    endLine();
}

void LineWriter::plain(const QString& text)
{
    appendText(text);
    endLine();
}

char* LineWriter::room(qsizetype bytes)
{
    // The resize may move the buffer, so a pointer from an earlier call must not be used after
    // this.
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

}  // namespace brolvax
