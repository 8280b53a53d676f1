#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace brolvax {

// Reads the bytes of a file as a sequence of items, the way every file of the
// program is read back:
// - an item that does not begin with a double quote runs to the next comma
//   or line end;
// - an item that begins with a double quote runs to the next double quote,
//   commas and line ends included, and the quotes are not part of it; bytes
//   between the closing quote and the next comma or line end are skipped
//   (an unclosed quote runs to the end of the file);
// - the comma or line end that closes an item is consumed with it, so an
//   empty line is one empty item;
// - a line end is CR LF, or LF or CR alone, for files edited by hand or made
//   on other systems.
// Items are decoded from Windows-1252.
class ItemReader {
public:
    struct Item {
        QString text;
        // No byte is left behind the item and the comma or line end that
        // closed it.
        bool atEnd = false;
    };

    // An item as the bytes of the file hold it, without its quotes.
    struct ItemBytes {
        QByteArrayView bytes;  // valid while the reader lives
        bool atEnd = false;
    };

    explicit ItemReader(QByteArray data);

    // The next item; nothing when no byte is left at all.
    std::optional<Item> next();
    // The same, the item left as bytes, for readers that make no text of
    // every item.
    std::optional<ItemBytes> nextBytes();

    // The text of an item's bytes; the texts of one byte are shared.
    static QString textOf(QByteArrayView bytes);

private:
    // Consumes the comma or line end at pos_, if there is one there.
    void consumeSeparator();

    QByteArray data_;
    qsizetype pos_ = 0;
};

}  // namespace brolvax
