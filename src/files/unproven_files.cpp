#include "files/unproven_files.h"

#include "files/descriptor.h"
#include "files/file_reading.h"
#include "files/file_writing.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace brolvax {

namespace {

// A record grows by one set of copies with every save of other rows over
// the files it names: far below this.
constexpr qsizetype kRecordBound = 1024 * 1024;
constexpr qsizetype kFieldCount = 5;
constexpr qsizetype kCheckLength = 16;
const QByteArray kHeading = QByteArrayLiteral("Brolvax filer 2\n");

QByteArray checkOf(const QByteArray& fields)
{
    return QCryptographicHash::hash(fields, QCryptographicHash::Sha256).toHex().left(kCheckLength);
}

QByteArray lineOf(const FileIdentity& file)
{
    const QByteArray fields = QByteArray::number(quint64(file.device)) + '\t'
        + QByteArray::number(quint64(file.inode)) + '\t' + QByteArray::number(qint64(file.size)) + '\t'
        + QByteArray::number(file.writtenSeconds) + '\t' + QByteArray::number(file.writtenNanoseconds);
    return fields + '\t' + checkOf(fields) + '\n';
}

// The file of a line. A line of today's form holds its own check; one of
// the earlier form has none and is taken only in a record of that form, to
// which today's lines may have been added since.
std::optional<FileIdentity> identityOfLine(const QByteArray& line, bool earlierForm)
{
    QList<QByteArray> fields = line.split('\t');
    if (fields.size() == kFieldCount + 1) {
        const QByteArray check = fields.takeLast();
        if (check != checkOf(line.left(line.size() - check.size() - 1)))
            return std::nullopt;
    } else if (fields.size() != kFieldCount || !earlierForm) {
        return std::nullopt;
    }
    bool read[kFieldCount] = {};
    // Digits alone: a sign or a blank that toLongLong would take is damage.
    for (const QByteArray& field : std::as_const(fields)) {
        if (field.isEmpty() || !std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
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

int writeUnprovenRecord(
    const QByteArray& journalName, std::span<const QByteArray> paths, std::span<const FileIdentity> files)
{
    QByteArray bytes = kHeading;
    for (const FileIdentity& file : files)
        bytes += lineOf(file);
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

Result<UnprovenRecord> readUnprovenRecord(const QByteArray& journalName)
{
    const QByteArray name = unprovenRecordName(journalName);
    if (const Entry entry = entryOf(name); entry.failed())
        return Result<UnprovenRecord>::failed(
            readError(QFile::decodeName(name), lookFailureReason(entry.error)));
    else if (!entry.there)
        return {};
    const Result<QByteArray> read = readRegularFileNoLink(QFile::decodeName(name), kRecordBound);
    if (read.error)
        return Result<UnprovenRecord>::failed(*read.error);
    UnprovenRecord record;
    const QByteArray& bytes = read.content;
    if (bytes.isEmpty()) {
        record.state = UnprovenRecord::State::Emptied;
        return {record, std::nullopt};
    }
    const bool checked = bytes.startsWith(kHeading);
    record.state = checked ? UnprovenRecord::State::Whole : UnprovenRecord::State::EarlierForm;
    // Every line must read: one cut short, changed, or a first line that is
    // not the form's, may have named a file that is now read as any. An
    // empty line is where an append began after one that was cut.
    const QList<QByteArray> lines = bytes.mid(checked ? kHeading.size() : 0).split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        if (const std::optional<FileIdentity> file = identityOfLine(line, !checked))
            record.files.push_back(*file);
        else
            record.state = UnprovenRecord::State::Damaged;
    }
    // A last line without its end was cut, whatever it reads as.
    if (!bytes.endsWith('\n'))
        record.state = UnprovenRecord::State::Damaged;
    return {std::move(record), std::nullopt};
}

Result<> addToUnprovenRecord(const QByteArray& journalName, std::span<const FileIdentity> files)
{
    QByteArray bytes;
    for (const FileIdentity& file : files)
        bytes += lineOf(file);
    const QByteArray name = unprovenRecordName(journalName);
    const auto failed = [&name](int error) {
        return Result<>::failed(writeError(QString::fromLatin1(name), writeFailureReason(error)));
    };
    reachFileStep();
    Descriptor fd;
    if (const int error = openRecord(name, O_APPEND, fd))
        return failed(error);
    // A line that an earlier append left cut short ends before these.
    if (const int error = writeSyncedAndClose(fd, '\n' + bytes))
        return failed(error);
    return {};
}

}  // namespace brolvax
