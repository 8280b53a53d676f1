#include "correction/result_file.h"

#include "core/number_text.h"
#include "correction/correction_run.h"
#include "correction/result_entry.h"
#include "files/line_writer.h"
#include "files/listing_lines.h"

#include <algorithm>
#include <array>

namespace brolvax {

namespace {

const QString kOneBlank = QStringLiteral(" ");
const QString kBlockGap = QStringLiteral("   ");
const QString kAntalRatt = QStringLiteral("  Antal rätt = ");
const QString kMax = QStringLiteral(" Max = ");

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

// The bytes of a line that the writer makes, without its CR LF.
template <typename Write> QByteArray lineBytes(Write write)
{
    LineWriter line;
    write(line);
    return line.bytes().chopped(2);
}

}  // namespace

QString resultLine(const Signs& resultRow, int count, int unfinished)
{
    return resultLineOpening(resultRow) + numberPiece(count) + kMax + numberPiece(unfinished + count);
}

QByteArray resultFileBytes(const QString& stamp, const ResultListing& listing)
{
    const std::span<const QString> rowTexts = listing.rowTexts;
    const std::span<const int> counts = listing.counts;
    const qsizetype n = static_cast<qsizetype>(std::min(rowTexts.size(), counts.size()));

    LineWriter out;
    out.reserve(300 + 240 * n);
    out.plain(stamp);
    out.plain(kOneBlank);
    out.plain(kListingExplanation);
    out.plain(kOneBlank);
    out.plain(kListingHeading);

    // The grundrad line is the same above every row, and a result line
    // depends only on the row's count: both are made once, as bytes.
    const QByteArray baseBytes
        = lineBytes([&](LineWriter& line) { writeBaseRowLine(line, listing.loadedBase); });
    std::array<QByteArray, kMatchCount + 1> resultBytes;
    for (int c = 0; c <= kMatchCount; ++c)
        resultBytes[c] = lineBytes(
            [&](LineWriter& line) { line.plain(resultLine(listing.resultRow, c, listing.unfinished)); });

    // One set of sign texts for all rows, so that no row allocates its own.
    Signs row;
    for (qsizetype i = 0; i < n; ++i) {
        fillSignsOfRowText(rowTexts[i], row);
        const int count = counts[i];
        out.appendLine(baseBytes);
        writeRowLine(out, row, changeCounts(row, listing.loadedBase));
        if (count >= 0 && count <= kMatchCount)
            out.appendLine(resultBytes[count]);
        else
            out.plain(resultLine(listing.resultRow, count, listing.unfinished));
        out.appendLine(QByteArrayLiteral(" "));
    }
    return out.takeBytes();
}

ResultFileOutcome writeResultFile(const ResultListing& listing, const Clock& today)
{
    ResultFileOutcome outcome;
    outcome.fileName = fileName(u'r', dateStamp(today));
    outcome.error = writeWholeFile(outcome.fileName, resultFileBytes(dateStamp(today), listing));
    if (outcome.error)
        outcome.message = outcome.error->message();
    else
        outcome.message = kResultSavedMessage + dateStamp(today) + QStringLiteral(".txt klart");
    return outcome;
}

}  // namespace brolvax
