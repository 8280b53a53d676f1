#pragma once

#include "core/signs.h"
#include "files/row_file.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace brolvax {

// A read row as the correction window holds it: every sign of the row, each
// after one blank (" 1 X 2 ..."), so the sign of match k is the character at
// 1-based position 2k. A row that collected more than 13 signs keeps them
// all up to kRowTextBound characters; only positions 2 to 26 are ever
// compared or written.
QString rowText(RowSignBytes signs);

// The longest row text: a blank and a sign for each of the signs a row keeps
// (kRowSignsKept), so that an odd row file cannot send a text of any length
// to the window.
inline constexpr qsizetype kRowTextBound = 2 * kRowSignsKept;

// G: the matches whose result sign equals the text of the base label. An
// unfinished match is never right, even against a base label showing "E".
int baseRowCorrectCount(const Signs& baseTexts, const Signs& resultRow);

// U: the matches whose result sign is "E".
int unfinishedCount(const Signs& resultRow);

// What a correction run shows once the rows are read.
struct CorrectionOutcome {
    int rowCount = 0;  // N, the rows corrected
    int baseCorrect = 0;  // G, the matches the base row has right
    int unfinished = 0;  // U, the matches whose result is "E"
    int best = 0;  // B, the highest correct count (0 with no rows)
    int bestRow = -1;  // the first row in file order with B right, -1 with no rows
    std::vector<int> counts;  // the correct count of every row, in file order

    QString rowCountText;  // N, plain
    QString baseCorrectText;  // G, signed form
    QString unfinishedText;  // U, signed form
    QString bestCaption;  // "Mest rätt just nu" / "Högsta antalet rätt du fick"
    QString reachableCaption;  // set only while a match is unfinished, else empty
    bool reachableShown = false;  // Label21 and maxratt are shown only while U > 0
    QString bestText;  // B, plain
    QString reachableText;  // U + B, plain
    QString bestRowText;  // the best row's row text, empty with no rows
};

// The line of List1 for row number `row` (1-based) with `count` right:
// "Talong " + signed row number + "=" + signed count.
QString talongLine(int row, int count);

inline const QString kMostRightNow = QStringLiteral("Mest rätt just nu");
inline const QString kMostRightAtAll = QStringLiteral("Högsta antalet rätt du fick");
inline const QString kMostReachable = QStringLiteral("Antal rätt du kan få som max");

// Corrects the row texts against the result row; baseTexts are the texts the
// base labels show.
CorrectionOutcome correctRows(
    std::span<const QString> rowTexts, const Signs& baseTexts, const Signs& resultRow);

}  // namespace brolvax
