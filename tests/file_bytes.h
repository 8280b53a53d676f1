#pragma once

// Whole files as bytes, for tests that put a file in place or look at one.

#include <QByteArray>
#include <QFile>
#include <QList>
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

// The lines of a file's bytes, split after every LF, each with the CR before
// it; nothing is made of the end after the last LF when it is empty.
inline QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes the bytes as the whole file; whether that worked.
inline bool putFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace brolvax::test
