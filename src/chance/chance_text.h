#pragma once

#include "chance/chance_figures.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brolvax {

// A chance in per cent with two decimals and a decimal comma: "0,63 %", as
// the copied text has it.
QString chancePerCentText(double chance);
// On screen a chance that is not 0 never reads as 0: under 0,005 % it is
// "< 0,01 %".
QString shownPerCentText(double chance);
// "1 på N", N the chance's inverse, with one decimal while it is under 10
// ("1 på 1,4") and as a whole number from there; "ingen chans" for 0.
QString oneInText(double chance);
// An expected number of rows with four decimals ("0,0063"); one under 0,01
// with three significant digits ("0,0000376"), so that it does not read as 0.
QString expectedRowsText(double expected);
// A count of outcomes with its share of the line's outcomes: "583 (1,4 %)";
// a share under 0,05 % that is not 0 "(< 0,1 %)", and a count of 0 "0".
QString outcomeCountText(int part, int whole);

// A count of right as the windows name it: "12 rätt".
QString rightCountText(int right);

// The names of the per-cent figures, by level (13, 12, 11, 10 right):
// "Chans till 13 rätt", "Chans till minst 12 rätt", ...; "Väntat antal
// rader med 13 rätt", ...
QString chanceName(int level);
QString expectedRowsName(int level);
// "0,63 % (1 på 159)", as the copied text has it, and as the window shows
// it: "< 0,01 % (1 på 21434)".
QString chanceValueText(double chance);
QString shownChanceText(double chance);

// "Grundraden med 7 fel: 219648 utfall; 13 rätt 10000; minst 12 rätt 68295;
// minst 11 rätt 218529; minst 10 rätt 219648; garanti 10 rätt", and where
// the base row is 13 signs "; chans med dina procent 18,34 %" after it: the
// chance under the player's per cent that the base row has that many wrong.
QString wrongMatchLineText(const WrongMatchLine& line, std::optional<double> baseRowWrong = {});

// The columns of the table of the base row's wrong matches, and the cells
// of one of its lines as the window shows them.
QStringList wrongTableColumns();
QStringList wrongTableCells(const WrongMatchLine& line, double baseRowWrong);
// A line of the table in words, every column named, for a screen reader;
// the line of seven wrong says that it is the one where 13 right is possible.
QString wrongTableLineDescription(const WrongMatchLine& line, double baseRowWrong);

// What a Vinstchans text is made of: the rows it is about and their figures.
struct ChanceTextInput {
    // The date text of the corrected rows' row file; nothing for the created rows.
    std::optional<QString> correctedDate;
    const RowSetChances* rows = nullptr;
    PerCentFigures perCent;
    // With unfinished matches in the corrected rows' result: how many, and
    // the figures over the outcomes that agree with the finished ones.
    int unfinished = 0;
    PerCentFigures duringTheRound;
};

QString chanceHeading(const std::optional<QString>& correctedDate);
QString leftOutLine(int leftOut);
inline const QString kNoBaseRowTable = QStringLiteral(
    "Grundraden som lästes in är inte %1 tecken 1, X eller 2, så tabellen över grundradens fel visas inte.")
                                           .arg(kMatchCount);
inline const QString kNoRowsToCount
    = QStringLiteral("Det finns inga rader med %1 tecken 1, X eller 2 att räkna på.").arg(kMatchCount);
QString duringTheRoundHeading(int unfinished);

// Every figure, one a line, as "Kopiera som text" puts them on the
// clipboard; each line ends with a line break.
QStringList chanceLines(const ChanceTextInput& input);
QString chanceText(const ChanceTextInput& input);

}  // namespace brolvax
