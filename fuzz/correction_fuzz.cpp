// The whole way from the two saved files of a typed date to the result file,
// as the correction window goes it: any date text, any base-row file and any
// row file, written to a real folder and read back through the program's own
// file reading, then the correction run against any result row and the
// result file written to disk. Nothing may crash or hang, and every answer
// must keep the promises the window and the user build on.
//
// The input, in order: 13 bytes for the result selectors (each taken modulo
// 4), one byte for the length of the date text (modulo 32), the date text
// (Latin-1), two bytes for the length of the base-row file (modulo 1200,
// so that some pass the bound), the base-row file, and the row file.

#include "core/signs.h"
#include "correction/correction_run.h"
#include "correction/result_entry.h"
#include "correction/result_file.h"
#include "correction/saved_files.h"
#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/earlier_save.h"
#include "files/row_file.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace brolvax;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Takes the next bytes of the input, fewer where it ends.
class Input {
public:
    Input(const std::uint8_t* bytes, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(bytes))
        , size_(qsizetype(size))
    {
    }
    int byte() { return pos_ < size_ ? static_cast<unsigned char>(bytes_[pos_++]) : 0; }
    QByteArray take(qsizetype count)
    {
        count = qMin(count, size_ - pos_);
        const QByteArray taken(bytes_ + pos_, count);
        pos_ += count;
        return taken;
    }
    QByteArray rest() { return take(size_ - pos_); }

private:
    const char* bytes_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

void putFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
}

// A failure message names the file it is about and the folder, in full.
void checkFailureMessage(const QString& message, QChar letter, const QString& dateText)
{
    check(message.contains(fileName(letter, dateText)));
    check(message.contains(QStringLiteral(" i mappen ") + QDir::currentPath() + QStringLiteral(": ")));
}

// The date-text rule: a text either names a file in the working folder, the
// same way for both letters, or is refused for both.
bool checkDateTextRule(const QString& dateText)
{
    const std::optional<QString> base = savedFileName(u'g', dateText);
    const std::optional<QString> rows = savedFileName(u's', dateText);
    check(base.has_value() == rows.has_value());
    if (!base) {
        check(loadBaseRowWithProof(dateText).error->kind == FileError::Kind::RefusedName);
        check(readRowTexts(dateText).error->kind == FileError::Kind::RefusedName);
        return false;
    }
    check(*base == QStringLiteral("g") + dateText + QStringLiteral(".txt"));
    check(!base->contains(u'/'));
    return true;
}

const QDate kToday(2004, 5, 14);
const QString kResultName = QStringLiteral("r05-14-2004.txt");

void correct(const Signs& loadedBase, const std::vector<QString>& rowTexts, const Signs& resultRow)
{
    // The base labels show the loaded items unchanged.
    const CorrectionOutcome outcome = correctRows(rowTexts, loadedBase, resultRow);
    const int n = int(rowTexts.size());
    check(outcome.rowCount == n && int(outcome.counts.size()) == n);
    check(outcome.baseCorrect >= 0 && outcome.baseCorrect + outcome.unfinished <= kMatchCount);
    for (int count : outcome.counts)
        check(count >= 0 && count + outcome.unfinished <= kMatchCount && count <= outcome.best);
    if (n > 0)
        check(outcome.counts[outcome.bestRow] == outcome.best);
    check(outcome.bestRowText.size() <= kRowTextBound);

    const ResultListing listing {loadedBase, rowTexts, outcome.counts, resultRow, outcome.unfinished};
    const ResultFileOutcome written = writeResultFile(listing, [] { return kToday; });
    check(written.written.ok());
    QFile file(kResultName);
    check(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Never larger than a saved day can make it, and line for line the file
    // of the run: five heading lines and four a row.
    check(bytes.size() <= kResultFileBound);
    check(bytes.count("\r\n") == 5 + 4 * n);
    check(bytes == resultFileBytes(dateStamp(kToday), listing));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // One folder for the whole run, in memory where there is one.
    static QTemporaryDir folder(QDir("/dev/shm").exists()
            ? QStringLiteral("/dev/shm/brolvax-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/brolvax-fuzz-XXXXXX"));
    check(folder.isValid() && QDir::setCurrent(folder.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    Input input(bytes, size);
    Signs resultRow;
    for (QString& sign : resultRow)
        sign = resultSignOfValue(input.byte() % 4);
    const QString dateText = QString::fromLatin1(input.take(input.byte() % 32));
    const int baseRowLength = (input.byte() | input.byte() << 8) % 1200;
    const QByteArray baseRowFile = input.take(baseRowLength);
    const QByteArray rowFile = input.rest();

    // Every copy kept by a save is named by a date text the rule takes.
    check(savedFileName(u's', numberedDateText(dateStamp(kToday), 1 + int(size % 100))).has_value());
    if (!checkDateTextRule(dateText))
        return 0;

    const QString baseRowName = fileName(u'g', dateText);
    const QString rowName = fileName(u's', dateText);
    putFile(baseRowName, baseRowFile);
    putFile(rowName, rowFile);

    const Result<LoadedBaseRow> load = loadBaseRowWithProof(dateText);
    if (load.ok()) {
        for (const QString& item : load.content.grundrad)
            check(item.size() <= kBaseRowItemBound);
    } else {
        check(load.error->kind == FileError::Kind::File && load.content.grundrad == Signs());
        checkFailureMessage(load.error->message(), u'g', dateText);
    }

    const Result<SavedRows> reading = readRowTexts(dateText);
    const std::vector<QString>& rowTexts = reading.content.rowTexts;
    if (reading.ok()) {
        check(rowTexts.size() <= std::size_t(kRaderCapacity));
        for (const QString& text : rowTexts)
            // A complete row has 13 signs, each after its blank; an empty
            // item is a sign too.
            check(text.size() >= kMatchCount && text.size() <= kRowTextBound);
    } else {
        check(rowTexts.empty());
        if (reading.error->kind == FileError::Kind::NoStamp)
            check(reading.error->message() == kNoStampMessage);
        else
            checkFailureMessage(reading.error->message(), u's', dateText);
    }

    if (load.ok() && reading.ok())
        correct(load.content.grundrad, rowTexts, resultRow);

    QFile::remove(baseRowName);
    QFile::remove(rowName);
    QFile::remove(kResultName);
    return 0;
}
