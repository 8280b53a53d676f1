#pragma once

#include "value/value_figures.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brolvax {

// Värdekvot: the player's chance of a sign over the public's share of it,
// with two decimals ("1,25"); "–" where the public's share is 0.
QString valueRatioText(double ownChance, double publicShare);

inline const QString kValueRatioNote
    = QStringLiteral("Värdekvot: dina procent delade med Svenska folkets. Över 1 spelas tecknet mindre än "
                     "sin chans, under 1 mer.");

// The prize plan in one line, and what the figures take for granted.
QString vinstplanText();
inline const QString kValueAssumption = QStringLiteral(
    "Värdet räknar med att omgångens övriga rader följer Svenska folkets procent, match för match, och att "
    "en rad kostar 1 kr.");

// Omsättning and Jackpott as their boxes hold them, read by the kronor rule
// and taken in whole kronor up to their limits: the turnover, nothing while
// its box is empty; the jackpot, 0 while its box is empty; and for a box
// that holds anything else the line that says how to write it.
struct KronorBoxes {
    std::optional<long long> turnover;
    long long jackpot = 0;
    QString turnoverHint;
    QString jackpotHint;
};
KronorBoxes kronorOfBoxes(const QString& turnoverText, const QString& jackpotText);
inline const QString kTurnoverHint
    = QStringLiteral("Skriv omsättningen i hela kronor, till exempel 25 000 000.");
inline const QString kJackpotHint
    = QStringLiteral("Skriv jackpotten i hela kronor, till exempel 10 000 000.");

// Why the figures wait: no turnover typed, or a turnover under the stake.
inline const QString kTypeTurnover = QStringLiteral("Skriv omgångens omsättning för att se värdet.");
QString turnoverUnderStakeMessage(long long stake);
std::optional<QString> valueWaitMessage(std::optional<long long> turnover, long long stake);

QString valueHeading(const std::optional<QString>& correctedDate);

// The names of the figures, by level: "Väntad vinst 13 rätt", ...
QString expectedWinName(int level);
inline const QString kExpectedWinTotalName = QStringLiteral("Väntad vinst");
inline const QString kReturnedName = QStringLiteral("Återbetalning");
inline const QString kWinChanceName = QStringLiteral("Chans till vinst");
inline const QString kStakeBackName = QStringLiteral("Chans att få tillbaka insatsen");
inline const QString kPrizeWhenThirteenName = QStringLiteral("Utdelning för 13 rätt när du får 13 rätt");
// The average prize of 13 right, "–" when 13 right has no chance.
QString prizeWhenThirteenText(const ValueFigures& figures);

// The figures in the order of the text: the four levels' expected wins,
// their sum, the return, the chance of a win, the chance of the stake back
// and the prize of 13 right; each by its name and its value's text.
inline constexpr int kValueFigureCount = kPrizeRightCount + 5;
QString valueFigureName(int figure);
QString valueFigureText(const ValueFigures& figures, int figure);

// The figures one a line, "Name: value", from "Väntad vinst 13 rätt" on.
QStringList valueFigureLines(const ValueFigures& figures);

// What a value text is made of.
struct ValueTextInput {
    // The date text of the corrected rows' row file; nothing for the created rows.
    std::optional<QString> correctedDate;
    int rowCount = 0;
    // Nothing while Omsättning is empty.
    std::optional<long long> turnover;
    long long jackpot = 0;
    // The line of a kronor box that holds no whole kronor; the figures wait
    // for it.
    QString kronorHint;
    // Nothing while the figures wait.
    std::optional<ValueFigures> figures;
    // With unfinished matches in the corrected rows' result: how many, and
    // the figures over the outcomes that agree with the finished ones.
    int unfinished = 0;
    std::optional<ValueFigures> duringTheRound;
};

// Every line as "Kopiera som text" puts them on the clipboard.
QStringList valueLines(const ValueTextInput& input);

}  // namespace brolvax
