#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace brolvax {

// What a journal records of a file's content, so that a recovery proves a
// file by what it holds and not by an inode number and a size, which a later
// file may have too: SHA-256 in hexadecimal, over the kind of the entry and
// its content (a regular file's bytes, a link's target).
QByteArray digestOfFileBytes(const QByteArray& bytes);

// The digest of what stands under the name, which lstat described as info;
// a link is looked at as a link, never followed. The errno of a failed read
// (the file changed under the name counts as EAGAIN), or 0.
struct EntryDigest {
    QByteArray digest;
    int error = 0;
};
EntryDigest digestOfEntry(const QByteArray& path, const struct stat& info);

// Whether the text is a digest as digestOfFileBytes gives it.
bool isDigestText(const QByteArray& text);

}  // namespace brolvax
