/*
 * Writes the two lines that show a row under its base row. The RowListing constructor makes the
 * base line once, then runs writeAnyRowLine() on a sample row, keeps the result as a template and
 * notes where its signs and counts stand. For a row with all its signs, writeRowLine() copies that
 * template and sets only those bytes; a shorter row is built piece by piece in writeAnyRowLine().
 */
#include "files/listing_lines.h"

#include "files/encoding.h"

#include <cstring>

namespace brolvax {

namespace {

const QString kOneBlank = QStringLiteral(" ");
const QString kBlockGap = QStringLiteral("   ");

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

// The block (0 to 3) of the match at each index.
constexpr std::array<int, kMatchCount> kBlockOfIndex = [] {
    std::array<int, kMatchCount> blocks {};
    // blockOfMatch() takes match numbers from 1 and gives block numbers from 1, so index 3, which
    // is match 4, becomes block 1 here.
    for (int i = 0; i < kMatchCount; ++i)
        blocks[i] = blockOfMatch(i + 1) - 1;
    return blocks;
}();

template <std::size_t N> char* put(char* out, const char (&bytes)[N])
{
    // N includes the literal's terminating zero, which must not reach the file.
    std::memcpy(out, bytes, N - 1);
    return out + (N - 1);
}

}  // namespace

void writeBaseRowLine(LineWriter& out, const Signs& base)
{
    appendSignItems(out, base);
    out.endLine();
}

RowListing::RowListing(const Signs& base, qsizetype firstSign)
    : firstSign_(firstSign)
{
    LineWriter line;
    writeBaseRowLine(line, base);
    baseRowLine_ = line.takeBytes();
    for (int i = 0; i < kMatchCount; ++i) {
        // A base text that is empty or longer than one character leaves this false, and then every
        // sign present in a row counts as a change.
        baseIsChar_[i] = base[i].size() == 1;
        baseIsEmpty_[i] = base[i].isEmpty();
        baseChar_[i] = baseIsChar_[i] ? base[i].front().unicode() : 0;
    }

    // A whole row of the signs "0" to "9" and ":" to "<", one a match, and
    // its line: each sign byte, and each count digit after the count gap,
    // is found where it stands.
    QString whole(firstSign + 2 * kMatchCount, QLatin1Char(' '));
    for (int i = 0; i < kMatchCount; ++i)
        whole[firstSign + 2 * i] = QLatin1Char(char('0' + i));
    wholeRowLine_ = QByteArray(kRowLineBound, Qt::Uninitialized);
    // This call reads firstSign_ and the base arrays, so they must be filled before it. The counts
    // it writes are placeholders that writeRowLine() replaces for each row.
    wholeRowLine_.truncate(writeAnyRowLine(wholeRowLine_.data(), whole) - wholeRowLine_.constData());
    // The search includes the quotes because the count digits stand bare and would match
    // otherwise. The + 1 steps over the opening quote: the first sign's quote is at 4, so its
    // place is 5.
    for (int i = 0; i < kMatchCount; ++i)
        signPlace_[i] = wholeRowLine_.indexOf("\"" + QByteArray(1, char('0' + i)) + "\"") + 1;
    // The count gap is 8 bytes with its quotes and comma. From one count to the next are 6: the
    // digit, then a quoted blank between two commas.
    qsizetype place = wholeRowLine_.indexOf("\"     \",") + 8;
    for (int b = 0; b < kBlockCount; ++b, place += 6)
        countPlace_[b] = place;
}

char* RowListing::writeRowLine(char* out, QStringView text) const
{
    // The last sign stands 24 characters after the first. With firstSign_ at 2 that is index 26,
    // so a text of 26 characters or fewer cannot fill the template.
    if (text.size() <= firstSign_ + 2 * (kMatchCount - 1))
        return writeAnyRowLine(out, text);
    std::memcpy(out, wholeRowLine_.constData(), std::size_t(wholeRowLine_.size()));
    std::array<int, kBlockCount> counts {};
    for (int i = 0; i < kMatchCount; ++i) {
        const QChar sign = text[firstSign_ + 2 * i];
        out[signPlace_[i]] = windows1252Byte(sign);
        // Adds 1 for a change and 0 otherwise: base signs 1, X, 2 against row signs 1, 1, 1 give
        // their block the count 2.
        counts[kBlockOfIndex[i]] += !baseIsChar_[i] || baseChar_[i] != sign.unicode();
    }
    for (int b = 0; b < kBlockCount; ++b)
        out[countPlace_[b]] = static_cast<char>('0' + counts[b]);
    return out + wholeRowLine_.size();
}

char* RowListing::writeAnyRowLine(char* out, QStringView text) const
{
    std::array<int, kBlockCount> counts {};
    out = put(out, "\" \"");
    for (int i = 0; i < kMatchCount; ++i) {
        if (i > 0 && opensBlock(i))
            out = put(out, ",\"   \"");
        out = put(out, ",\"");
        const qsizetype at = firstSign_ + 2 * i;
        bool differs;
        if (at < text.size()) {
            const QChar sign = text[at];
            *out++ = windows1252Byte(sign);
            differs = !baseIsChar_[i] || baseChar_[i] != sign.unicode();
        } else {
            // A match beyond the end of the text is written as an empty pair of quotes, and equals
            // the base only where that is empty too.
            differs = !baseIsEmpty_[i];
        }
        *out++ = '"';
        if (differs)
            ++counts[kBlockOfIndex[i]];
    }
    out = put(out, ",\"     \",");
    for (int b = 0; b < kBlockCount; ++b) {
        if (b > 0)
            out = put(out, ",\" \",");
        *out++ = static_cast<char>('0' + counts[b]);  // at most 4, the size of a block
    }
    return put(out, "\r\n");
}

}  // namespace brolvax
