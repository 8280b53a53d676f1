#pragma once

#include "core/kronor_text.h"
#include "value/value_figures.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace brolvax {

// Värdekvot: the player's chance of a sign over the public's share of it,
// with two decimals ("1,25"); "–" where the public's share is 0.
QString valueRatioText(double ownChance, double publicShare);

inline const QString kValueRatioNote
    = QStringLiteral("Värdekvot: dina procent delade med Svenska folkets. Över 1 spelas tecknet mindre än "
                     "sin chans, under 1 mer.");

// The prize plan in one line, the jackpot fund's share with it, and what
// the figures take for granted.
QString vinstplanText();
inline const QString kValueAssumption = QStringLiteral(
    "Värdet räknar med att omgångens övriga rader följer Svenska folkets procent, match för match, att "
    "antalet andra vinnare i varje utfall är slumpmässigt, och att en rad kostar 1 kr.");
// Under "Chans till vinst" and "Chans att få tillbaka insatsen".
inline const QString kChancesNote = QStringLiteral(
    "De två chanserna räknar ett utfall som vinst när utdelningen vid det väntade antalet andra vinnare "
    "är minst 15 kr. Väntad vinst räknar också med det som ett utfall ger när färre andra vinner.");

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

// The figures one a line, "Name: value", from "Väntad vinst 13 rätt" on,
// with "Väntat netto" after "Väntad vinst".
QStringList valueFigureLines(const ValueFigures& figures);

// "Insats: 300 kr" for the rows' count, "Väntat netto: -120,45 kr".
QString stakeLine(int rowCount);
inline const QString kExpectedNetName = QStringLiteral("Väntat netto");
QString expectedNetLine(const ValueFigures& figures);

// Raderna efter värde: "1. 1X21X2112X1X2: 0,53 kr", the rank, the row's 13
// signs and its value; one line for each row of the ranking, best first.
QString rankedRowLine(int rank, int rowCode, double value);
QStringList rankedRowLines(
    std::span<const int> rowCodes, std::span<const double> rowValues, std::span<const int> ranking);
inline const QString kRankingName = QStringLiteral("Raderna efter värde");
inline const QString kRankingHeading = QStringLiteral("Raderna efter värde, bäst först:");
inline const QString kRankingDuringHeading
    = QStringLiteral("Raderna efter värde med resultaten hittills, bäst först:");

// After "Behåll raderna": "Behöll de 40 av 300 rader som har högst värde."
QString keptRowsMessage(int kept, int of);

// The curve of the chance of winning at least a sum, told in words for a
// screen reader: the chance of at least 15 kr, and of every tenfold of it
// up to the largest sum ("Chans att vinna minst 15 kr: 65,38 %. Minst
// 150 kr: ..."). Without points, that no outcome pays.
QString winCurveDescription(std::span<const WinCurvePoint> curve);
// The chance of winning at least the sum, read off the curve's steps.
double chanceOfAtLeast(std::span<const WinCurvePoint> curve, double kronor);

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
    // The rows and their values for Raderna efter värde, by row; during the
    // round the values with the results so far. No lines without values.
    std::vector<int> rowCodes;
    std::vector<double> rowValues;
};

// Every line as "Kopiera som text" puts them on the clipboard.
QStringList valueLines(const ValueTextInput& input);

}  // namespace brolvax
