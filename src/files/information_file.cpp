#include "files/information_file.h"

#include "files/line_writer.h"
#include "files/listing_lines.h"

#include <cstring>

namespace brolvax {

namespace {

using Item = LineWriter::Item;

// The line after every row: the one item " ".
constexpr char kBlankItemLine[] = "\" \"\r\n";
constexpr qsizetype kBlankItemLineSize = sizeof kBlankItemLine - 1;

// The nine opening lines of a save with one-digit count settings and a date
// stamp take 383 bytes; the room covers any settings and the stamp besides.
constexpr qsizetype kOpeningRoom = 512;

// Lines 1 to 9: the stamp, the count limits, the explanation, the heading.
void writeOpeningLines(LineWriter& out, const QString& firstLineStamp, const CountLimits& limits)
{
    const QString blank = QStringLiteral(" ");
    out.quoted({Item::text(firstLineStamp)});
    out.quoted({Item::text(blank)});
    out.quoted({Item::text(QStringLiteral("Antal 1:or min ")), Item::text(QString::number(limits.ettorMin)),
        Item::text(QStringLiteral("  Antal 1:or max ")), Item::text(QString::number(limits.ettorMax))});
    out.quoted({Item::text(QStringLiteral("Antal X min    ")), Item::text(QString::number(limits.kryssMin)),
        Item::text(QStringLiteral("  Antal X max    ")), Item::text(QString::number(limits.kryssMax))});
    out.quoted({Item::text(QStringLiteral("Antal 2:or min ")), Item::text(QString::number(limits.tvaorMin)),
        Item::text(QStringLiteral("  Antal 2:or max ")), Item::text(QString::number(limits.tvaorMax))});
    out.quoted({Item::text(blank)});
    out.quoted({Item::text(kListingExplanation)});
    out.quoted({Item::text(blank)});
    out.quoted({Item::text(kListingHeading)});
}

}  // namespace

QByteArray informationFileBytes(const QString& firstLineStamp, const Signs& grundrad,
    std::span<const QString> rows, const CountLimits& limits)
{
    // The sign of match k of a row string stands at 2k.
    const RowListing listing(grundrad, 2);
    const QByteArray& baseRowLine = listing.baseRowLine();
    const qsizetype rowBound = baseRowLine.size() + RowListing::kRowLineBound + kBlankItemLineSize;
    const qsizetype rowsBound = rowBound * qsizetype(rows.size());

    // One buffer for the whole file, written row after row without a text
    // or a byte array of its own for any line.
    LineWriter out;
    out.reserve(kOpeningRoom + firstLineStamp.size() + rowsBound);
    writeOpeningLines(out, firstLineStamp, limits);
    char* at = out.room(rowsBound);
    for (const QString& tipsrad : rows) {
        std::memcpy(at, baseRowLine.constData(), std::size_t(baseRowLine.size()));
        at += baseRowLine.size();
        at = listing.writeRowLine(at, tipsrad);
        std::memcpy(at, kBlankItemLine, kBlankItemLineSize);
        at += kBlankItemLineSize;
    }
    out.commit(at);
    return out.takeBytes();
}

}  // namespace brolvax
