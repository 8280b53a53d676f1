#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace brolvax {

// Every file of the program is single-byte Windows-1252 text. The program
// itself only ever writes ASCII, "ö" (0xF6) and "ä" (0xE4); the table covers
// the whole code page so that files edited elsewhere read back sensibly.

// A character the code page cannot hold is written as '?'.
char windows1252ByteBeyondAscii(char16_t c);
inline char windows1252Byte(QChar c)
{
    return c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : windows1252ByteBeyondAscii(c.unicode());
}
QByteArray toWindows1252(const QString& text);
void appendWindows1252(QByteArray& out, QStringView text);

// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// decode to the control characters of the same value.
QString fromWindows1252(QByteArrayView bytes);
// The same into the characters at out, one for each byte; returns their end.
QChar* decodeWindows1252(QByteArrayView bytes, QChar* out);

}  // namespace brolvax
