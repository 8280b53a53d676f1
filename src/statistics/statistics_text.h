#pragma once

#include "statistics/correction_figures.h"
#include "statistics/row_figures.h"
#include "statistics/winnings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brolvax {

// One figure as the statistics window shows it and the copied text writes
// it: a name and its value, written "name: value" on a line of its own.
struct Figure {
    QString name;
    QString value;
    QString line() const { return name + QStringLiteral(": ") + value; }
    friend bool operator==(const Figure&, const Figure&) = default;
};
using Figures = QList<Figure>;

inline const QString kCreatedRowsHeading = QStringLiteral("Skapade rader");
inline const QString kCorrectionHeading = QStringLiteral("Senaste rättningen");

// The name of the number of unfinished matches, as the correction window has it.
inline const QString kUnfinishedName = QStringLiteral("Antal matcher som ej är klara");

// What stands in the place of the figures when there are none.
inline const QString kNoRunYet = QStringLiteral("Inga rader har skapats ännu.");
inline const QString kRunMadeNoRows = QStringLiteral("Den senaste körningen skapade inga rader.");
inline const QString kNoCorrectionYet = QStringLiteral("Ingen rättning har gjorts ännu.");
inline const QString kCorrectedNoRows = QStringLiteral("Radfilen som rättades hade inga rader.");

// A count with its share: "12 (42,9 %)".
QString countWithShare(int part, int whole);
// 13 signs with a blank between them: "1 X 2 1 ...".
QString signsText(const Signs& signs);

// How many figures runFigures and correctionFigureList give, and
// bestFigures at the most.
inline constexpr int kRunFigureCount = 9;
inline constexpr int kCorrectionFigureCount = 4;
inline constexpr int kMostBestFigures = 3;

// The number of rows, the grundrad, the six limits and the numbers of the
// locked matches (their signs are the grundrad's).
Figures runFigures(const RowFigures& figures);
// Per match (1..13), the rows holding each sign, the grundrad sign and a lock.
Figure matchFigure(const RowFigures& figures, int match);
Figures matchFigures(const RowFigures& figures);
// Per sign, the rows holding n of it, for every n that some row holds.
Figures spreadFigures(const RowFigures& figures);

// The row file's date, the result row, the number of rows and the stake.
Figures correctionFigureList(const CorrectionFigures& figures);
// The rows with 13, 12, 11, 10 right and with fewer.
Figures prizeFigures(const CorrectionFigures& figures);
// The best count now, and while matches are unfinished the best still
// reachable and how many are unfinished; nothing when no row was corrected.
Figures bestFigures(const CorrectionFigures& figures);

QString prizeLevelName(int level);

// The prize of a row at each level, then the winnings and the net once
// every match is finished and every prize is kronor (until then the window
// and the text say kWinningsWhileUnfinished or kWinningsWhilePrizeNotKronor
// in their place).
Figures winningsFigures(const CorrectionFigures& figures, const Prizes& prizes);

// The whole window as plain text, one figure a line, under the headings of
// its two parts; a part without figures says why.
QString statisticsText(const std::optional<RowFigures>& rows,
    const std::optional<CorrectionFigures>& correction, const Prizes& prizes = {});

}  // namespace brolvax
