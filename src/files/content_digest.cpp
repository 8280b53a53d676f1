/*
 * Reduces a directory entry to a SHA-256 text that can be compared later. A kind byte is hashed
 * ahead of the content, so a link and a regular file holding the same bytes get different digests.
 * An entry is read against the stat data the caller took earlier, and a mismatch gives EAGAIN
 * instead of a digest of mixed states.
 */
#include "files/content_digest.h"

#include "files/descriptor.h"

#include <QCryptographicHash>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace brolvax {

namespace {

constexpr qsizetype kDigestLength = 64;

QByteArray digestOf(char kind, const QByteArray& content)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(&kind, 1));
    hash.addData(content);
    return hash.result().toHex();
}

}  // namespace

QByteArray digestOfFileBytes(const QByteArray& bytes)
{
    return digestOf('f', bytes);
}

EntryDigest digestOfEntry(const QByteArray& path, const struct stat& info)
{
    if (S_ISLNK(info.st_mode)) {
        // readlink cuts a long target without an error, so the spare byte is what shows growth: a
        // target of 10 bytes gets a buffer of 11, and 11 bytes back means it changed.
        QByteArray target(qsizetype(info.st_size) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), std::size_t(target.size()));
        if (n < 0)
            return {{}, errno};
        if (n >= target.size())
            return {{}, EAGAIN};
        target.truncate(n);
        return {digestOf('l', target), 0};
    }
    // Only the type bits are hashed here, so two directories have equal digests whatever they
    // hold.
    if (!S_ISREG(info.st_mode))
        return {digestOf('o', QByteArray::number(uint(info.st_mode & S_IFMT))), 0};
    // O_NOFOLLOW refuses a link put under the name since the lstat, and O_NONBLOCK keeps a FIFO
    // put there from blocking the open.
    const Descriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return {{}, errno};
    struct stat opened { };
    if (::fstat(fd.get(), &opened) != 0)
        return {{}, errno};
    if (opened.st_ino != info.st_ino || opened.st_dev != info.st_dev || opened.st_size != info.st_size)
        return {{}, EAGAIN};
    // One byte more than the size, to see a file that grew while it was read.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, errno};
        if (n == 0)
            break;
        got += n;
    }
    if (got != qsizetype(info.st_size))
        return {{}, EAGAIN};
    bytes.truncate(got);
    return {digestOf('f', bytes), 0};
}

bool isDigestText(const QByteArray& text)
{
    // Uppercase hex digits are refused, since toHex writes lowercase.
    if (text.size() != kDigestLength)
        return false;
    for (const char c : text) {
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f'))
            return false;
    }
    return true;
}

}  // namespace brolvax
