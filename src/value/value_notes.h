#pragma once

#include <QString>

namespace brolvax {

// The lines of the window "Värde" beside its figures: the name of the
// stake, what a marked value ratio says, the captions of the picture and of
// the rows by value, and what keeping the best rows means.

inline const QString kStakeName = QStringLiteral("Insats");

// A value ratio above 1 is shown in bold with this mark after it, so that it
// stands out by more than its colour.
inline const QString kRatioAboveOneMark = QStringLiteral("▲");
struct ShownRatio {
    QString text;
    bool aboveOne = false;
};
// The value ratio as the window shows it: above 1 as shown, that is 1,01 or
// more, with the mark after it.
ShownRatio shownRatio(double ownChance, double publicShare);
inline const QString kRatioAboveOneNote = QStringLiteral(
    "En kvot över 1 står i fetstil med ▲: där spelar dina rader ett tecken som folket underspelar, och "
    "en vinst där delas med färre.");

inline const QString kWinCurveCaption = QStringLiteral("Chans att vinna minst så många kronor");
inline const QString kRowsByValueCaption = QStringLiteral("Raderna efter värde");

inline const QString kKeepBestNote = QStringLiteral(
    "Att behålla raderna med högst värde gynnar utfall som modellen tror att Svenska folket underspelar, "
    "och det är där modellen, folkets rader oberoende av varandra match för match, är minst säker.");

// Each figure's name as the window shows it, by the one sentence that
// explains it; empty for a figure that needs none.
QString figureExplanation(const QString& figureName);

}  // namespace brolvax
