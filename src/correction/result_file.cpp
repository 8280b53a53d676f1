#include "correction/result_file.h"

#include "core/number_text.h"
#include "correction/result_entry.h"
#include "files/encoding.h"
#include "files/line_writer.h"
#include "files/listing_lines.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brolvax {

namespace {

const QString kOneBlank = QStringLiteral(" ");
const QString kBlockGap = QStringLiteral("   ");
const QString kAntalRatt = QStringLiteral("  Antal rätt = ");
const QString kMax = QStringLiteral(" Max = ");

// The five heading lines take 221 bytes with a date stamp; the room covers
// them with any stamp besides.
constexpr qsizetype kHeadingRoom = 256;

// A number in the result line: a blank, the digits, a blank.
QString numberPiece(int number)
{
    return signedForm(number) + QLatin1Char(' ');
}

// The result signs in their blocks and "  Antal rätt = ": the same for every
// row of a run.
QString resultLineOpening(const Signs& resultRow)
{
    QString text = kOneBlank;
    for (int i = 0; i < kMatchCount; ++i) {
        if (i > 0 && opensBlock(i))
            text += kBlockGap;
        text += resultRow[i] == kUnfinished ? kOneBlank : resultRow[i];
    }
    return text + kAntalRatt;
}

// The result line of every count of a run, with its CR LF, as bytes: a
// result line depends on nothing but the row's count. The counts of a run
// are 0 to 13; any other is made when it is asked for.
class ResultLines {
public:
    ResultLines(const Signs& resultRow, int unfinished)
        : resultRow_(resultRow)
        , unfinished_(unfinished)
    {
        for (int count = 0; count <= kMatchCount; ++count)
            lines_[count] = make(count);
    }

    const QByteArray& of(int count)
    {
        if (count >= 0 && count <= kMatchCount)
            return lines_[count];
        other_ = make(count);
        return other_;
    }

private:
    QByteArray make(int count) const
    {
        return toWindows1252(resultLine(resultRow_, count, unfinished_)) + QByteArrayLiteral("\r\n");
    }

    const Signs& resultRow_;
    int unfinished_;
    std::array<QByteArray, kMatchCount + 1> lines_;
    QByteArray other_;
};

char* put(char* out, const QByteArray& bytes)
{
    std::memcpy(out, bytes.constData(), std::size_t(bytes.size()));
    return out + bytes.size();
}

}  // namespace

QString resultLine(const Signs& resultRow, int count, int unfinished)
{
    return resultLineOpening(resultRow) + numberPiece(count) + kMax + numberPiece(unfinished + count);
}

QByteArray resultFileBytes(const QString& stamp, const ResultListing& listing)
{
    const std::size_t n = std::min(listing.rowTexts.size(), listing.counts.size());
    const std::span<const QString> rowTexts = listing.rowTexts.first(n);
    const std::span<const int> counts = listing.counts.first(n);

    // The sign of match k of a row text stands at 2k - 1. The grundrad line
    // is the same above every row.
    const RowListing rows(listing.loadedBase, 1);
    const QByteArray& baseRowLine = rows.baseRowLine();
    ResultLines resultLines(listing.resultRow, listing.unfinished);
    const QByteArray blankLine = QByteArrayLiteral(" \r\n");

    // One buffer for the whole file: the room for the rows is counted
    // first, then every line is written straight into it.
    qsizetype rowsBound = 0;
    for (const int count : counts)
        rowsBound += baseRowLine.size() + RowListing::kRowLineBound + resultLines.of(count).size()
            + blankLine.size();
    LineWriter out;
    out.reserve(kHeadingRoom + stamp.size() + rowsBound);
    out.plain(stamp);
    out.plain(kOneBlank);
    out.plain(kListingExplanation);
    out.plain(kOneBlank);
    out.plain(kListingHeading);
    char* at = out.room(rowsBound);
    for (std::size_t i = 0; i < n; ++i) {
        at = put(at, baseRowLine);
        at = rows.writeRowLine(at, rowTexts[i]);
        at = put(at, resultLines.of(counts[i]));
        at = put(at, blankLine);
    }
    out.commit(at);
    return out.takeBytes();
}

ResultFileOutcome writeResultFile(const ResultListing& listing, const Clock& today)
{
    ResultFileOutcome outcome;
    outcome.fileName = fileName(u'r', dateStamp(today));
    outcome.written = writeWholeFile(outcome.fileName, resultFileBytes(dateStamp(today), listing));
    if (outcome.written.error)
        outcome.message = outcome.written.error->message();
    else
        outcome.message = kResultSavedMessage + dateStamp(today) + QStringLiteral(".txt klart");
    return outcome;
}

}  // namespace brolvax
