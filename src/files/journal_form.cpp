#include "files/journal_form.h"

#include "files/file_writing.h"

#include <QList>
#include <QRegularExpression>

#include <optional>

namespace brolvax {

namespace {

const QByteArray kEarlierHeading = QByteArrayLiteral("Brolvax sparar 1\n");
const QByteArray kHeading = QByteArrayLiteral("Brolvax sparar 2");
const QByteArray kEnd = QByteArrayLiteral("slut ");
constexpr char kNotBegunMark = '-';
constexpr qsizetype kDayLength = 10;  // MM-DD-YYYY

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

// A temporary of final in the program's own form, or in the earlier
// version's (".s05-14-2004.txt.k3j9x0aa") for a journal of that version.
bool isTemporaryOf(const QByteArray& temporary, const QByteArray& final, Journal::Form form)
{
    const QByteArray opening
        = (form == Journal::Form::Current ? kTemporaryMark : QByteArray(".")) + final + '.';
    return temporary.startsWith(opening) && isRandomTail(temporary.mid(opening.size()));
}

QByteArray markText(const FileMark& mark)
{
    if (!mark.known())
        return QByteArray("\t");
    return QByteArray::number(quint64(mark.inode)) + '\t' + QByteArray::number(qint64(mark.size));
}

std::optional<FileMark> markOf(const QByteArray& inode, const QByteArray& size)
{
    if (inode.isEmpty() && size.isEmpty())
        return FileMark {};
    bool inodeRead = false;
    bool sizeRead = false;
    const FileMark mark {ino_t(inode.toULongLong(&inodeRead)), off_t(size.toLongLong(&sizeRead))};
    if (!inodeRead || !sizeRead || mark.size < 0)
        return std::nullopt;
    return mark;
}

// A step line of either form; the earlier one has no marks.
std::optional<Step> stepOfLine(const QByteArray& line, Journal::Form form)
{
    const QList<QByteArray> fields = line.split('\t');
    const qsizetype count = form == Journal::Form::Current ? 8 : 4;
    if (fields.size() != count || fields[0].size() != 1 || !isProgramFileName(fields[2])
        || !isTemporaryOf(fields[1], fields[2], form))
        return std::nullopt;
    Step step {Step::Kind(fields[0][0]), fields[1], fields[2], {}, fields[count == 8 ? 5 : 3], {}};
    if (form == Journal::Form::Current) {
        const std::optional<FileMark> temporary = markOf(fields[3], fields[4]);
        const std::optional<FileMark> backup = markOf(fields[6], fields[7]);
        if (!temporary || !temporary->known() || !backup || backup->known() == step.backup.isEmpty())
            return std::nullopt;
        step.temporaryMark = *temporary;
        step.backupMark = *backup;
    }
    const bool backupFits
        = step.backup.isEmpty() || step.backup == kNoBackup || isTemporaryOf(step.backup, step.final, form);
    if (step.kind == Step::Kind::Keep && step.backup.isEmpty())
        return step;
    if (step.kind == Step::Kind::Replace && backupFits)
        return step;
    return std::nullopt;
}

Journal parseEarlierForm(const QByteArray& bytes)
{
    Journal journal;
    journal.form = Journal::Form::Earlier;
    const qsizetype end = bytes.lastIndexOf('\n' + kEnd);
    const QByteArray body = end < 0 ? bytes : bytes.left(end + 1);
    for (const QByteArray& line : body.split('\n').mid(1)) {
        if (const std::optional<Step> step = stepOfLine(line, journal.form))
            journal.steps.push_back(*step);
    }
    const QByteArray checkLine = QByteArray::number(qChecksum(body)) + '\n';
    const bool whole = end >= 0 && bytes.mid(end + 1 + kEnd.size()) == checkLine
        && qsizetype(journal.steps.size()) == body.count('\n') - 1;
    journal.begun = whole;
    journal.complete = whole;
    if (!journal.steps.empty())
        journal.day = dayOfFileName(journal.steps.front().final);
    return journal;
}

}  // namespace

bool Step::hasBackup() const
{
    return !backup.isEmpty() && backup != kNoBackup;
}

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
    if (!name.startsWith(kTemporaryMark) || name.size() < kTemporaryMark.size() + 9)
        return false;
    const QByteArray final = name.mid(kTemporaryMark.size(), name.size() - kTemporaryMark.size() - 9);
    return isProgramFileName(final) && isTemporaryOf(name, final, Journal::Form::Current);
}

QByteArray journalBytes(const QString& day, std::span<const Step> steps)
{
    // The first line: the begun mark, the day, the form and the number of
    // steps, so that a journal cut short says what it lacks.
    QByteArray bytes
        = day.toLatin1() + '\t' + kHeading + '\t' + QByteArray::number(qsizetype(steps.size())) + '\n';
    for (const Step& step : steps) {
        bytes += char(step.kind) + ('\t' + step.temporary) + '\t' + step.final + '\t'
            + markText(step.temporaryMark) + '\t' + step.backup + '\t' + markText(step.backupMark) + '\n';
    }
    return kNotBegunMark + bytes + kEnd + QByteArray::number(qChecksum(bytes)) + '\n';
}

Journal parseJournal(const QByteArray& bytes)
{
    if (bytes.startsWith(kEarlierHeading))
        return parseEarlierForm(bytes);
    Journal journal;
    if (bytes.isEmpty() || (bytes[0] != kBegunMark && bytes[0] != kNotBegunMark))
        return journal;  // no journal of the program's: nothing was begun
    journal.begun = bytes[0] == kBegunMark;
    if (bytes.size() > kDayLength + 1 && bytes[kDayLength + 1] == '\t'
        && isDayStamp(bytes.mid(1, kDayLength)))
        journal.day = QString::fromLatin1(bytes.mid(1, kDayLength));
    // Only lines with their line end are taken: a line cut short could
    // read as another number.
    const qsizetype lastEnd = bytes.lastIndexOf('\n');
    if (lastEnd < 0)
        return journal;
    QList<QByteArray> lines = bytes.mid(1, lastEnd).split('\n');
    lines.removeLast();
    const QList<QByteArray> heading = lines.takeFirst().split('\t');
    bool countRead = false;
    const qsizetype count
        = heading.size() == 3 && heading[1] == kHeading ? heading[2].toLongLong(&countRead) : -1;
    bool allRead = countRead;
    for (const QByteArray& line : lines) {
        if (line.startsWith(kEnd))
            break;
        if (const std::optional<Step> step = stepOfLine(line, journal.form))
            journal.steps.push_back(*step);
        else
            allRead = false;
    }
    journal.complete = allRead && count == qsizetype(journal.steps.size());
    return journal;
}

}  // namespace brolvax
