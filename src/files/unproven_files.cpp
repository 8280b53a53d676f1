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
const QByteArray kHeading = QByteArrayLiteral("Brolvax filer 2\n");
const QByteArray kEnd = QByteArrayLiteral("slut ");

QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray lineOf(const FileIdentity& file)
{
    return QByteArray::number(quint64(file.device)) + '\t' + QByteArray::number(quint64(file.inode)) + '\t'
        + QByteArray::number(qint64(file.size)) + '\t' + QByteArray::number(file.writtenSeconds) + '\t'
        + QByteArray::number(file.writtenNanoseconds) + '\n';
}

// The whole record of today's form: its first line, a line per file, and
// the checksum of all before it.
QByteArray recordBytes(std::span<const FileIdentity> files)
{
    QByteArray bytes = kHeading;
    for (const FileIdentity& file : files)
        bytes += lineOf(file);
    return bytes + kEnd + checksumOf(bytes) + '\n';
}

// The file of a line: five fields of digits alone, as the record writes
// them; a sign or a blank that toLongLong would take is damage.
std::optional<FileIdentity> identityOfLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != kFieldCount)
        return std::nullopt;
    for (const QByteArray& field : fields) {
        if (field.isEmpty() || !std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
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

namespace {

// Puts the bytes under the record's name as a whole: written beside it,
// synced and renamed over it, so that a record is never found half-written.
// A name that holds anything but a regular file is EEXIST. The errno, or 0.
int replaceRecord(const QByteArray& name, const QByteArray& bytes)
{
    const Entry entry = entryOf(name);
    if (entry.failed())
        return entry.error;
    if (entry.there && !entry.isFile())
        return EEXIST;
    const QByteArray temporary = temporaryPathFor(name);
    reachFileStep();
    Descriptor fd(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.isOpen())
        return errno;
    if (const int error = writeSyncedAndClose(fd, bytes); error != 0) {
        removeName(temporary);
        return error;
    }
    reachFileStep();
    if (const int error = renameOver(temporary, name); error != 0) {
        removeName(temporary);
        return error;
    }
    return 0;
}

}  // namespace

int writeUnprovenRecord(
    const QByteArray& journalName, std::span<const QByteArray> paths, std::span<const FileIdentity> files)
{
    std::vector<FileIdentity> recorded(files.begin(), files.end());
    for (const QByteArray& path : paths) {
        const Entry entry = entryOf(path);
        if (entry.failed())
            return entry.error;
        if (const std::optional<FileIdentity> file = identityOf(entry))
            recorded.push_back(*file);
    }
    // A record without its journal is left by a recovery that was ended
    // before the rename; it names nothing now and is written anew.
    return replaceRecord(unprovenRecordName(journalName), recordBytes(recorded));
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
    using State = UnprovenRecord::State;
    UnprovenRecord record;
    const QByteArray& bytes = read.content;
    if (bytes.isEmpty()) {
        record.state = State::Emptied;
        return {record, std::nullopt};
    }
    // Today's form is whole where its last line is the checksum of all
    // before it. A record of either form is damaged where a line does not
    // read, or its last line has no end: a file it named may be read as
    // any. The lines that still read are kept, to be held back all the same;
    // an empty line is where an append of the earlier form began.
    const bool todays = bytes.startsWith(kHeading);
    const qsizetype endLine = bytes.lastIndexOf('\n' + kEnd) + 1;
    const bool whole
        = todays && endLine > 0 && bytes.mid(endLine) == kEnd + checksumOf(bytes.left(endLine)) + '\n';
    record.state = whole ? State::Whole : todays ? State::Damaged : State::EarlierForm;
    const QByteArray lines = bytes.mid(todays ? kHeading.size() : 0, whole ? endLine - kHeading.size() : -1);
    for (const QByteArray& line : lines.split('\n')) {
        if (line.isEmpty() || (todays && line.startsWith(kEnd)))
            continue;
        if (const std::optional<FileIdentity> file = identityOfLine(line))
            record.files.push_back(*file);
        else
            record.state = State::Damaged;
    }
    if (!bytes.endsWith('\n'))
        record.state = State::Damaged;
    return {std::move(record), std::nullopt};
}

Result<> addToUnprovenRecord(
    const QByteArray& journalName, const UnprovenRecord& record, std::span<const FileIdentity> files)
{
    const QByteArray name = unprovenRecordName(journalName);
    const auto failed = [&name](int error) {
        return Result<>::failed(writeError(QString::fromLatin1(name), writeFailureReason(error)));
    };
    if (record.state == UnprovenRecord::State::Whole) {
        std::vector<FileIdentity> recorded = record.files;
        recorded.insert(recorded.end(), files.begin(), files.end());
        if (const int error = replaceRecord(name, recordBytes(recorded)))
            return failed(error);
        return {};
    }
    // A record that is not whole stays what it is, so that it is still
    // joined by the journal's own proof: the lines are appended.
    QByteArray bytes;
    for (const FileIdentity& file : files)
        bytes += lineOf(file);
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
