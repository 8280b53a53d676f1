/*
 * Puts the value ratio into words with its mark, and explains a figure by comparing the given name
 * with the shown names, so only an exact match finds its sentence.
 */
#include "value/value_notes.h"

#include "value/value_text.h"

#include <cmath>

namespace brolvax {

ShownRatio shownRatio(double ownChance, double publicShare)
{
    ShownRatio shown {valueRatioText(ownChance, publicShare)};
    // The ratio is rounded to hundredths before the comparison: 1.004 becomes 100 and gets no
    // mark, while 1.006 becomes 101 and does.
    shown.aboveOne = publicShare > 0 && std::round(ownChance / publicShare * 100) > 100;
    if (shown.aboveOne)
        shown.text += u' ' + kRatioAboveOneMark;
    return shown;
}

QString figureExplanation(const QString& figureName)
{
    if (figureName == kWinChanceName)
        return QStringLiteral("Chansen att minst en av raderna får en utdelning i omgången.");
    if (figureName == kStakeBackName)
        return QStringLiteral("Chansen att raderna tillsammans vinner minst vad de kostar.");
    if (figureName == kReturnedName)
        return QStringLiteral("Väntad vinst delad med insatsen: hur många procent av insatsen som i snitt "
                              "kommer tillbaka.");
    if (figureName == QStringLiteral("Värdekvot"))
        return QStringLiteral("Dina procent delade med Svenska folkets: över 1 spelas tecknet mindre än sin "
                              "chans, så en vinst på det delas med färre.");
    return {};
}

}  // namespace brolvax
