#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace brolvax {

// Builds the bytes of one file in memory, line by line, in Windows-1252 with
// CR LF after every line. The file is then written whole (file_writing.h).
class LineWriter {
public:
    // One item of a quoted-item line: a text, written in double quotes.
    class Item {
    public:
        static Item text(QString text) { return Item(std::move(text)); }

        const QString& textValue() const { return text_; }

    private:
        explicit Item(QString text)
            : text_(std::move(text))
        {
        }

        QString text_;
    };

    void reserve(qsizetype bytes) { bytes_.reserve(bytes); }

    // The items with a single comma between neighbours, then CR LF:
    // {text(" "), text("1")} gives `" ","1"`.
    void quoted(std::initializer_list<Item> items);

    // The text unchanged, then CR LF; plain(QString()) is the empty line.
    void plain(const QString& text);

    // The pieces of a line without its end, for line forms built in steps;
    // endLine() closes the line with CR LF.
    void appendText(QStringView text);
    void appendQuotedItem(QStringView text);
    void appendComma() { bytes_.append(','); }
    void endLine() { bytes_.append("\r\n", 2); }

    // Room for at most `bytes` more bytes, which the caller writes straight
    // through the pointer for lines of many rows; commit(end) then keeps
    // what was written, up to end. Reserve the whole file first, so that
    // the room is taken from the buffer already there.
    char* room(qsizetype bytes);
    void commit(const char* end) { bytes_.truncate(end - bytes_.constData()); }

    QByteArray takeBytes() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

}  // namespace brolvax
