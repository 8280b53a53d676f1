#pragma once

#include "chance/chance_figures.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brolvax {

// A chance in per cent with two decimals and a decimal comma: "0,63 %".
QString chancePerCentText(double chance);
// "1 på N", N the chance's inverse as a whole number; "ingen chans" for 0.
QString oneInText(double chance);
// An expected number of rows with four decimals: "0,0063".
QString expectedRowsText(double expected);

// The names of the per-cent figures, by level (13, 12, 11, 10 right):
// "Chans till 13 rätt", "Chans till minst 12 rätt", ...; "Väntat antal
// rader med 13 rätt", ...
QString chanceName(int level);
QString expectedRowsName(int level);
// "0,63 % (1 på 159)"
QString chanceValueText(double chance);

// "Grundraden med 7 fel: 219648 utfall; 13 rätt 10000; minst 12 rätt 68295;
// minst 11 rätt 218529; minst 10 rätt 219648; garanti 10 rätt"
QString wrongMatchLineText(const WrongMatchLine& line);

// What a Vinstchans text is made of: the rows it is about and their figures.
struct ChanceTextInput {
    // The date text of the corrected rows' row file; nothing for the created rows.
    std::optional<QString> correctedDate;
    const RowSetChances* rows = nullptr;
    PerCentFigures perCent;
    // With unfinished matches in the corrected rows' result: how many, and
    // the chances over the outcomes that agree with the finished ones.
    int unfinished = 0;
    LevelFigures duringTheRound {};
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
