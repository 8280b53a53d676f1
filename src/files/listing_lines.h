#pragma once

#include "core/signs.h"
#include "files/line_writer.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace brolvax {

// What the information file and the result file share: the explanation, the
// heading, and the two lines that show a row under the grundrad with its
// change counts per match block.

inline const QString kListingExplanation
    = QStringLiteral("Visar dina rader. Grundraden visas alltid ovanför samtliga tippade rader. "
                     "Längst till höger visas antalet ändringar inom match blocken.");

inline const QString kListingHeading
    = QStringLiteral("  M 1-3     M 4-6     M 7-9     M 10-13    M1-3 M4-6 M7-9 M10-13");

// " ", matches 1-3, "   ", matches 4-6, "   ", matches 7-9, "   ",
// matches 10-13: 17 text items.
void writeBaseRowLine(LineWriter& out, const Signs& base);

// The rows of a listing under one base, each written straight into the
// bytes of the file: the base-row line is made once, and a row line is made
// from the characters of the row's text, without a text per sign.
class RowListing {
public:
    // The sign of match 1 stands at firstSign in the texts of the rows, and
    // the sign of match k 2 (k - 1) further on: 2 in a row string (tipsrad),
    // 1 in a row text. A text too short for a match has the empty sign there.
    RowListing(const Signs& base, qsizetype firstSign);

    // The base-row line with its CR LF: the same above every row.
    const QByteArray& baseRowLine() const { return baseRowLine_; }

    // The most bytes a row line takes with its CR LF: 18 text items of at
    // most one character in quotes or of blanks, 7 one-digit numbers and
    // " ", 24 commas.
    static constexpr qsizetype kRowLineBound = 103;

    // The row line of the text: the same 17 items as the base-row line for
    // the row's signs, "     ", then the four change counts against the
    // base as bare numbers with " " between them, and CR LF. Writes at most
    // kRowLineBound bytes at out; returns the end of what it wrote.
    char* writeRowLine(char* out, QStringView text) const;

private:
    char* writeAnyRowLine(char* out, QStringView text) const;

    qsizetype firstSign_;
    QByteArray baseRowLine_;
    // The row line of a text that holds all 13 signs, with the places of
    // its signs and counts: such a line is this one with those bytes set.
    QByteArray wholeRowLine_;
    std::array<qsizetype, kMatchCount> signPlace_ {};
    std::array<qsizetype, kBlockCount> countPlace_ {};
    // Per match: the base sign when it is one character, and whether it is
    // empty; a longer base text equals no sign of a row.
    std::array<char16_t, kMatchCount> baseChar_ {};
    std::array<bool, kMatchCount> baseIsChar_ {};
    std::array<bool, kMatchCount> baseIsEmpty_ {};
};

}  // namespace brolvax
