#include "files/listing_lines.h"

namespace brolvax {

namespace {

const QString kOneBlank = QStringLiteral(" ");
const QString kBlockGap = QStringLiteral("   ");
const QString kCountGap = QStringLiteral("     ");

// The 13 signs as text items, with the gap between the match blocks.
void appendSignItems(LineWriter& out, const Signs& signs)
{
    out.appendQuotedItem(kOneBlank);
    for (int i = 0; i < kMatchCount; ++i) {
        if (i > 0 && opensBlock(i)) {
            out.appendComma();
            out.appendQuotedItem(kBlockGap);
        }
        out.appendComma();
        out.appendQuotedItem(signs[i]);
    }
}

}  // namespace

std::array<int, kBlockCount> changeCounts(const Signs& row, const Signs& base)
{
    std::array<int, kBlockCount> counts {};
    for (int i = 0; i < kMatchCount; ++i) {
        if (row[i] != base[i])
            ++counts[blockOfMatch(i + 1) - 1];
    }
    return counts;
}

void writeBaseRowLine(LineWriter& out, const Signs& base)
{
    appendSignItems(out, base);
    out.endLine();
}

void writeRowLine(LineWriter& out, const Signs& row, const std::array<int, kBlockCount>& counts)
{
    appendSignItems(out, row);
    out.appendComma();
    out.appendQuotedItem(kCountGap);
    for (int b = 0; b < kBlockCount; ++b) {
        out.appendComma();
        if (b > 0) {
            out.appendQuotedItem(kOneBlank);
            out.appendComma();
        }
        out.appendNumber(counts[b]);
    }
    out.endLine();
}

}  // namespace brolvax
