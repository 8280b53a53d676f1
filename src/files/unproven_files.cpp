#include "files/unproven_files.h"

#include "files/descriptor.h"
#include "files/file_reading.h"
#include "files/file_writing.h"

#include <QFile>
#include <QList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brolvax {

namespace {

// A record grows by one set of copies with every save of other rows over
// the files it names: far below this.
constexpr qsizetype kRecordBound = 1024 * 1024;
constexpr qsizetype kFieldCount = 5;

QByteArray lineOf(const FileIdentity& file)
{
    return QByteArray::number(quint64(file.device)) + '\t' + QByteArray::number(quint64(file.inode)) + '\t'
        + QByteArray::number(qint64(file.size)) + '\t' + QByteArray::number(file.writtenSeconds) + '\t'
        + QByteArray::number(file.writtenNanoseconds) + '\n';
}

std::optional<FileIdentity> identityOfLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != kFieldCount)
        return std::nullopt;
    bool read[kFieldCount] = {};
    const FileIdentity file {dev_t(fields[0].toULongLong(&read[0])), ino_t(fields[1].toULongLong(&read[1])),
        off_t(fields[2].toLongLong(&read[2])), fields[3].toLongLong(&read[3]),
        fields[4].toLongLong(&read[4])};
    for (const bool fieldRead : read) {
        if (!fieldRead)
            return std::nullopt;
    }
    return file;
}

// Opens the record to write, where it is a regular file or is missing;
// never through a link. The errno of a refusal, or 0.
int openRecord(const QByteArray& name, int flags, Descriptor& fd)
{
    fd = Descriptor(
        ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0644));
    if (!fd.isOpen())
        return errno == ELOOP || errno == EISDIR || errno == ENXIO ? EEXIST : errno;
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0)
        return errno;
    return S_ISREG(info.st_mode) ? 0 : EEXIST;
}

}  // namespace

std::optional<FileIdentity> identityOf(const Entry& entry)
{
    if (!entry.there)
        return std::nullopt;
    const struct stat& info = entry.info;
    return FileIdentity {
        info.st_dev, info.st_ino, info.st_size, qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
}

QByteArray unprovenRecordName(const QByteArray& journalName)
{
    return journalName + ".files";
}

int writeUnprovenRecord(const QByteArray& journalName, std::span<const QByteArray> paths)
{
    QByteArray bytes;
    for (const QByteArray& path : paths) {
        const Entry entry = entryOf(path);
        if (entry.failed())
            return entry.error;
        if (const std::optional<FileIdentity> file = identityOf(entry))
            bytes += lineOf(*file);
    }
    reachFileStep();
    Descriptor fd;
    if (const int error = openRecord(unprovenRecordName(journalName), O_CREAT, fd))
        return error;
    // A record without its journal is left by a recovery that was ended
    // before the rename; it names nothing now and is written anew.
    if (::ftruncate(fd.get(), 0) != 0)
        return errno;
    return writeSyncedAndClose(fd, bytes);
}

Reading<std::optional<std::vector<FileIdentity>>> readUnprovenRecord(const QByteArray& journalName)
{
    using Record = Reading<std::optional<std::vector<FileIdentity>>>;
    const QByteArray name = unprovenRecordName(journalName);
    if (const Entry entry = entryOf(name); entry.failed())
        return Record::failed(readError(QFile::decodeName(name), lookFailureReason(entry.error)));
    else if (!entry.there)
        return {};
    const Reading<QByteArray> record = readRegularFileNoLink(QFile::decodeName(name), kRecordBound);
    if (record.error)
        return Record::failed(*record.error);
    std::vector<FileIdentity> files;
    // A line cut short by the end of the program is not taken.
    const QByteArray whole = record.content.left(record.content.lastIndexOf('\n') + 1);
    for (const QByteArray& line : whole.split('\n')) {
        if (const std::optional<FileIdentity> file = identityOfLine(line))
            files.push_back(*file);
    }
    return {std::move(files), std::nullopt};
}

int addToUnprovenRecord(const QByteArray& journalName, std::span<const FileIdentity> files)
{
    QByteArray bytes;
    for (const FileIdentity& file : files)
        bytes += lineOf(file);
    reachFileStep();
    Descriptor fd;
    if (const int error = openRecord(unprovenRecordName(journalName), O_APPEND, fd))
        return error;
    // A line that an earlier append left cut short ends before these.
    return writeSyncedAndClose(fd, '\n' + bytes);
}

}  // namespace brolvax
