#include "files/file_reading.h"

#include "files/descriptor.h"
#include "files/file_writing.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brolvax {

namespace {

const QString kMissing = QStringLiteral("filen finns inte");
const QString kIsFolder = QStringLiteral("det är en mapp och ingen fil");
const QString kNotRegular = QStringLiteral("det finns ingen vanlig fil med det namnet");
const QString kNotReadable = QStringLiteral("ingen läsrättighet till filen");

Result<QByteArray> failed(const QString& fileName, const QString& reason, const QString& nextStep = QString())
{
    return Result<QByteArray>::failed(readError(fileName, reason, nextStep));
}

Result<QByteArray> failedToOpen(const QString& fileName, int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return failed(fileName, kMissing, kCheckTheDateOrSave);
    case EACCES:
        return failed(fileName, kNotReadable);
    case ELOOP:  // a link refused, or a loop of links
    case ENXIO:  // a socket
    case ENODEV:
        return failed(fileName, kNotRegular, kCheckTheDateOrSave);
    default:
        return failed(fileName, kReadFailed);
    }
}

QString tooLarge(qsizetype maxBytes)
{
    return QStringLiteral("filen är större än %1 byte, och så stor blir ingen fil som Brolvax sparar")
        .arg(maxBytes);
}

// Whether a file beyond the bound is refused, or read up to it.
enum class Beyond { Refused, LeftUnread };

Result<QByteArray> readOpened(
    const QString& fileName, int flags, qsizetype maxBytes, Beyond beyond = Beyond::Refused)
{
    if (fileName.isEmpty())
        return failed(fileName, kMissing, kCheckTheDateOrSave);
    // O_NONBLOCK: opening a named pipe with no writer, or a device, must not
    // wait. A regular file reads the same with or without it.
    const Descriptor fd(::open(
        QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags));
    if (fd.get() < 0)
        return failedToOpen(fileName, errno);

    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        return failed(fileName, kReadFailed);
    if (S_ISDIR(info.st_mode))
        return failed(fileName, kIsFolder, kCheckTheDate);
    if (!S_ISREG(info.st_mode))
        return failed(fileName, kNotRegular, kCheckTheDateOrSave);
    if (info.st_size > maxBytes && beyond == Beyond::Refused)
        return failed(fileName, tooLarge(maxBytes), kCheckTheDate);

    // One byte more than allowed is asked for, so that a file that grew
    // since fstat is seen to be too large without reading it all.
    QByteArray data(qBound<qsizetype>(0, qsizetype(info.st_size), maxBytes) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == data.size()) {
            if (size > maxBytes)
                break;
            data.resize(qMin(maxBytes + 1, 2 * size + 4096));
        }
        ssize_t got = -1;
        if (const int injected = injectedFailure(FileCall::ReadFile, QFile::encodeName(fileName)))
            errno = injected;
        else
            got = ::read(fd.get(), data.data() + size, std::size_t(data.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(fileName, kReadFailed);
        if (got == 0)
            break;
        size += got;
    }
    if (size > maxBytes && beyond == Beyond::Refused)
        return failed(fileName, tooLarge(maxBytes), kCheckTheDate);
    data.truncate(qMin(size, maxBytes));
    return {std::move(data), std::nullopt};
}

}  // namespace

Result<QByteArray> readRegularFile(const QString& fileName, qsizetype maxBytes)
{
    return readOpened(fileName, 0, maxBytes);
}

Result<QByteArray> readRegularFileNoLink(const QString& fileName, qsizetype maxBytes)
{
    return readOpened(fileName, O_NOFOLLOW, maxBytes);
}

Result<QByteArray> readRegularFileStart(const QString& fileName, qsizetype maxBytes)
{
    return readOpened(fileName, 0, maxBytes, Beyond::LeftUnread);
}

}  // namespace brolvax
