#include "files/information_file.h"

#include "core/tipsrad.h"
#include "files/line_writer.h"
#include "files/listing_lines.h"

namespace brolvax {

namespace {

using Item = LineWriter::Item;

// The signs of a row string. The three signs share their texts, which keeps
// 10000 rows free of per-sign allocations.
Signs signsOfRow(const QString& tipsrad)
{
    static const QString kEtta = QStringLiteral("1");
    static const QString kKryss = QStringLiteral("X");
    static const QString kTvaa = QStringLiteral("2");
    Signs signs;
    for (int k = 1; k <= kMatchCount; ++k) {
        const qsizetype index = 2 * k;
        if (index >= tipsrad.size())
            break;
        switch (tipsrad.at(index).unicode()) {
        case u'1':
            signs[k - 1] = kEtta;
            break;
        case u'X':
            signs[k - 1] = kKryss;
            break;
        case u'2':
            signs[k - 1] = kTvaa;
            break;
        default:
            signs[k - 1] = signOfMatch(tipsrad, k);
        }
    }
    return signs;
}

}  // namespace

QByteArray informationFileBytes(const QString& firstLineStamp, const Signs& grundrad,
    std::span<const QString> rows, const CountLimits& limits)
{
    const qsizetype n = qsizetype(rows.size());
    const QString blank = QStringLiteral(" ");

    LineWriter out;
    out.reserve(400 + qsizetype(190) * n);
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

    for (const QString& tipsrad : rows) {
        const Signs row = signsOfRow(tipsrad);
        writeBaseRowLine(out, grundrad);
        writeRowLine(out, row, changeCounts(row, grundrad));
        out.quoted({Item::text(blank)});
    }
    return out.takeBytes();
}

}  // namespace brolvax
