#pragma once

// Whole files as bytes, for tests that put a file in place or look at one.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace brolvax::test {

// The bytes of a file, or "<unreadable>" when it cannot be read, so that a
// missing file never compares equal to an empty one.
inline QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Writes the bytes as the whole file; whether that worked.
inline bool putFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace brolvax::test
