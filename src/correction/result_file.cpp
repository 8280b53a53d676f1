#include "correction/result_file.h"

#include "core/number_text.h"
#include "correction/correction_run.h"
#include "correction/result_entry.h"
#include "files/line_writer.h"
#include "files/listing_lines.h"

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
        if (i == 3 || i == 6 || i == 9)
            text += kBlockGap;
        text += resultRow[i] == kUnfinished ? kOneBlank : resultRow[i];
    }
    return text + kAntalRatt;
}

}  // namespace

QString resultLine(const Signs& resultRow, int count, int u)
{
    return resultLineOpening(resultRow) + numberPiece(count) + kMax + numberPiece(u + count);
}

QByteArray resultFileBytes(const QString& stamp, const ResultListing& listing)
{
    const std::vector<QString>& rowTexts = *listing.rowTexts;
    const std::vector<int>& counts = *listing.counts;
    const qsizetype n = static_cast<qsizetype>(rowTexts.size());

    LineWriter out;
    out.reserve(300 + 240 * n);
    out.plain(stamp);
    out.plain(kOneBlank);
    out.plain(kListingExplanation);
    out.plain(kOneBlank);
    out.plain(kListingHeading);

    // The grundrad line and the opening of the result line repeat above and
    // in every row, so they are made once.
    LineWriter baseLine;
    writeBaseRowLine(baseLine, listing.loadedBase);
    const QByteArray baseBytes = baseLine.bytes().chopped(2);
    const QString opening = resultLineOpening(listing.resultRow);
    std::array<QString, kMatchCount + 1> countPieces;
    std::array<QString, 2 * kMatchCount + 1> maxPieces;
    for (int c = 0; c <= kMatchCount; ++c)
        countPieces[c] = numberPiece(c);
    for (int m = 0; m <= 2 * kMatchCount; ++m)
        maxPieces[m] = numberPiece(m);
    const auto piece = [](const auto& pieces, int number) {
        return number >= 0 && number < int(pieces.size()) ? pieces[number] : numberPiece(number);
    };

    for (qsizetype i = 0; i < n; ++i) {
        const Signs row = signsOfRowText(rowTexts[i]);
        const int count = counts[i];
        out.appendLine(baseBytes);
        writeRowLine(out, row, changeCounts(row, listing.loadedBase));
        out.appendText(opening);
        out.appendText(piece(countPieces, count));
        out.appendText(kMax);
        out.appendText(piece(maxPieces, listing.u + count));
        out.endLine();
        out.plain(kOneBlank);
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
