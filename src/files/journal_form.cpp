/*
 * Writes a save's journal as lines of tab-separated fields and reads such bytes back.
 * journalBytes() lays down a heading with the step count, a line for each step and an end line
 * with a SHA-256 checksum; parseJournal() undoes this, keeps the steps it can read, and calls the
 * journal whole only when heading, steps, count and checksum agree. The name checks tie each
 * temporary, and each second name, to the final name on the same line, so writer and reader must
 * change together.
 */
#include "files/journal_form.h"

#include "files/content_digest.h"
#include "files/file_writing.h"

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>

#include <optional>

namespace brolvax {

namespace {

const QByteArray kHeading = QByteArrayLiteral("Brolvax sparar 3");
const QByteArray kEnd = QByteArrayLiteral("slut ");
const QByteArray kJournalFileName = QByteArrayLiteral(".brolvax-journal");
constexpr qsizetype kDayLength = 10;  // MM-DD-YYYY
// Kind, temporary, final, the temporary's mark (3), the second name and its mark (3): 1 + 1 + 1 +
// 3 + 1 + 3.
constexpr qsizetype kStepFields = 10;

// Only the shape is checked, not the calendar: 99-99-2004 passes.
bool isDayStamp(const QByteArray& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$"));
    return form.match(QString::fromLatin1(text)).hasMatch();
}

bool isRandomTail(const QByteArray& tail)
{
    if (tail.size() != 8)
        return false;
    for (const char c : tail) {
        if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

// The final name stands inside the temporary's, between the mark and a dot with eight random
// characters, so a line cannot pair a temporary with some other file's name.
bool isTemporaryOf(const QByteArray& temporary, const QByteArray& final)
{
    const QByteArray opening = kTemporaryMark + final + '.';
    return temporary.startsWith(opening) && isRandomTail(temporary.mid(opening.size()));
}

QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray markText(const FileMark& mark)
{
    // An unknown mark still writes its two tabs, so that the line keeps its ten fields when split.
    if (!mark.known())
        return QByteArray("\t\t");
    return QByteArray::number(quint64(mark.inode)) + '\t' + QByteArray::number(qint64(mark.size)) + '\t'
        + mark.digest;
}

// A mark of a line: all three fields, or none of them.
std::optional<FileMark> markOf(const QByteArray& inode, const QByteArray& size, const QByteArray& digest)
{
    if (inode.isEmpty() && size.isEmpty() && digest.isEmpty())
        return FileMark {};
    bool inodeRead = false;
    bool sizeRead = false;
    const FileMark mark {ino_t(inode.toULongLong(&inodeRead)), off_t(size.toLongLong(&sizeRead)), digest};
    // A negative size is refused because FileMark::known() uses it to say that there is no mark.
    if (!inodeRead || !sizeRead || mark.size < 0 || !isDigestText(digest))
        return std::nullopt;
    return mark;
}

std::optional<Step> stepOfLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != kStepFields || fields[0].size() != 1 || !isProgramFileName(fields[2])
        || !isTemporaryOf(fields[1], fields[2]))
        return std::nullopt;
    const std::optional<FileMark> temporary = markOf(fields[3], fields[4], fields[5]);
    const std::optional<FileMark> backupMark = markOf(fields[7], fields[8], fields[9]);
    // The cast takes whatever byte the line holds; a letter other than K or R matches neither case
    // below and the line is refused.
    Step step {Step::Kind(fields[0][0]), fields[1], fields[2], {}, fields[6], {}};
    // A staged file is always marked. The second name and its mark come together or not at all,
    // and kNoBackup counts as a name here: it says that there was an earlier file, whose mark is
    // therefore recorded.
    if (!temporary || !temporary->known() || !backupMark || backupMark->known() == step.backup.isEmpty())
        return std::nullopt;
    step.temporaryMark = *temporary;
    step.backupMark = *backupMark;
    const bool backupFits
        = step.backup.isEmpty() || step.backup == kNoBackup || isTemporaryOf(step.backup, step.final);
    // A Keep step takes a free name, so a line that gives it an earlier file is refused.
    if (step.kind == Step::Kind::Keep && step.backup.isEmpty())
        return step;
    if (step.kind == Step::Kind::Replace && backupFits)
        return step;
    return std::nullopt;
}

// The forms of the earlier versions, read for their day alone: the first
// ("Brolvax sparar 1" on a line of its own, the day in its first step's
// final name) and the second (the day, then "Brolvax sparar 2").
std::optional<Journal> earlierForm(const QByteArray& bytes)
{
    Journal journal;
    journal.state = JournalState::EarlierForm;
    if (bytes.startsWith("Brolvax sparar 1\n")) {
        const QList<QByteArray> fields = bytes.split('\n').value(1).split('\t');
        if (fields.size() >= 3 && isProgramFileName(fields[2]))
            journal.day = dayOfFileName(fields[2]);
        return journal;
    }
    // The first byte is skipped, the day fills bytes 1 to 10, and the tab before the form stands
    // at byte 11, which is kDayLength + 1.
    if (bytes.size() > kDayLength + 1 && bytes.mid(kDayLength + 1).startsWith("\tBrolvax sparar 2\t")) {
        if (isDayStamp(bytes.mid(1, kDayLength)))
            journal.day = QString::fromLatin1(bytes.mid(1, kDayLength));
        return journal;
    }
    return std::nullopt;
}

}  // namespace

// With kNoBackup replacesEarlierFile() is true and this is false: an earlier file was there, but
// no second name can give it back.
bool Step::hasBackup() const
{
    return !backup.isEmpty() && backup != kNoBackup;
}

// Skips the one-letter prefix and takes the ten characters after it without checking them, so the
// name should have passed isProgramFileName() first, as in earlierForm().
QString dayOfFileName(const QByteArray& name)
{
    return QString::fromLatin1(name.mid(1, kDayLength));
}

bool isProgramFileName(const QByteArray& name)
{
    static const QRegularExpression form(
        QStringLiteral("^[gsir]\\d\\d-\\d\\d-\\d{4}( \\(\\d{1,9}\\))?\\.txt$"));
    return form.match(QString::fromLatin1(name)).hasMatch();
}

bool isOwnTemporaryName(const QByteArray& name)
{
    // The 9 is the dot and the eight random characters at the end; cutting them and the mark
    // leaves the final name, which must itself be one the program uses.
    if (!name.startsWith(kTemporaryMark) || name.size() < kTemporaryMark.size() + 9)
        return false;
    const QByteArray final = name.mid(kTemporaryMark.size(), name.size() - kTemporaryMark.size() - 9);
    // The record beside a journal set aside is written beside its name too.
    static const QRegularExpression recordName(
        QStringLiteral("^\\.brolvax-journal\\.failed( \\([1-9]\\d*\\))?\\.files$"));
    const bool record = recordName.match(QString::fromLatin1(final)).hasMatch();
    return (final == kJournalFileName || record || isProgramFileName(final)) && isTemporaryOf(name, final);
}

QByteArray journalBytes(const QString& day, std::span<const Step> steps)
{
    // The first line: the begun mark, the day, the form and the number of
    // steps, so that a journal cut short says what it lacks.
    QByteArray bytes = kBegunMark + day.toLatin1() + '\t' + kHeading + '\t'
        + QByteArray::number(qsizetype(steps.size())) + '\n';
    for (const Step& step : steps) {
        // The parentheses join the tab to the text first; otherwise the kind and the tab would be
        // added as integers, 75 + 9 for a K.
        bytes += char(step.kind) + ('\t' + step.temporary) + '\t' + step.final + '\t'
            + markText(step.temporaryMark) + '\t' + step.backup + '\t' + markText(step.backupMark) + '\n';
    }
    // The checksum covers the heading and the step lines with their line ends, but not the end
    // line's own opening word.
    return bytes + kEnd + checksumOf(bytes) + '\n';
}

Journal parseJournal(const QByteArray& bytes)
{
    // Asked first, since an earlier form fails the checks below and would come back as Damaged.
    if (std::optional<Journal> earlier = earlierForm(bytes))
        return *earlier;
    Journal journal;
    if (bytes.size() > kDayLength + 1 && bytes[kDayLength + 1] == '\t'
        && isDayStamp(bytes.mid(1, kDayLength)))
        journal.day = QString::fromLatin1(bytes.mid(1, kDayLength));
    // Every line is read, for the files a damaged journal names; only one
    // whose every line is whole and whose checksum holds proves anything.
    QList<QByteArray> lines = bytes.split('\n');
    // Splitting after a final line end leaves one empty element; it is removed so that the last
    // element is the end line.
    const bool endsWithLineEnd = lines.size() > 1 && lines.last().isEmpty();
    if (endsWithLineEnd)
        lines.removeLast();
    // Without the begun mark the heading has three fields: day, form and step count.
    const QList<QByteArray> heading = lines.value(0).mid(1).split('\t');
    bool countRead = false;
    const qsizetype count
        = heading.size() == 3 && heading[1] == kHeading ? heading[2].toLongLong(&countRead) : -1;
    bool allRead = countRead && !bytes.isEmpty() && bytes[0] == kBegunMark && !journal.day.isEmpty();
    // The heading and the last line are left out; in a journal cut short the last line is whatever
    // came last, and it is not read as a step.
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        if (const std::optional<Step> step = stepOfLine(lines[i]))
            journal.steps.push_back(*step);
        else
            allRead = false;
    }
    const QByteArray endLine = lines.size() > 1 ? lines.last() : QByteArray();
    // Takes off the end line and its line end, which leaves the bytes that journalBytes() hashed.
    // The length is right only when the file ends with a line end, which is tested before the
    // checksum is compared.
    const qsizetype bodyLength = bytes.size() - endLine.size() - 1;
    const bool checked = endsWithLineEnd && endLine.startsWith(kEnd)
        && endLine.mid(kEnd.size()) == checksumOf(bytes.left(bodyLength));
    if (allRead && checked && count == qsizetype(journal.steps.size()))
        journal.state = JournalState::Whole;
    return journal;
}

}  // namespace brolvax
