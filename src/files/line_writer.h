#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

namespace brolvax {

// Builds the bytes of one file in memory, line by line, in Windows-1252 with
// CR LF after every line. The file is then written whole (file_writing.h).
class LineWriter {
public:
    // One item of a quoted-item line: a text, written in double quotes, or a
    // whole number, written as bare digits.
    class Item {
    public:
        static Item text(QString text) { return Item(std::move(text)); }
        static Item number(int number) { return Item(number); }

        bool isNumber() const { return isNumber_; }
        const QString& textValue() const { return text_; }
        int numberValue() const { return number_; }

    private:
        explicit Item(QString text)
            : text_(std::move(text))
        {
        }
        explicit Item(int number)
            : isNumber_(true)
            , number_(number)
        {
        }

        bool isNumber_ = false;
        QString text_;
        int number_ = 0;
    };

    void reserve(qsizetype bytes) { bytes_.reserve(bytes); }

    // The items with a single comma between neighbours, then CR LF:
    // {text(" "), text("1"), number(2)} gives `" ","1",2`.
    void quoted(std::initializer_list<Item> items);
    void quoted(const std::vector<Item>& items);

    // The text unchanged, then CR LF; plain(QString()) is the empty line.
    void plain(const QString& text);

    // The pieces of a line without its end, for line forms built in steps;
    // endLine() closes the line with CR LF.
    void appendText(QStringView text);
    void appendQuotedItem(QStringView text);
    void appendNumber(int number);
    void appendComma() { bytes_.append(','); }
    void endLine() { bytes_.append("\r\n", 2); }

    // Room for at most `bytes` more bytes, which the caller writes straight
    // through the pointer for lines of many rows; commit(end) then keeps
    // what was written, up to end. Reserve the whole file first, so that
    // the room is taken from the buffer already there.
    char* room(qsizetype bytes);
    void commit(const char* end) { bytes_.truncate(end - bytes_.constData()); }

    const QByteArray& bytes() const { return bytes_; }
    QByteArray takeBytes() { return std::move(bytes_); }

private:
    template <typename Range> void quotedRange(const Range& items);

    QByteArray bytes_;
};

}  // namespace brolvax
