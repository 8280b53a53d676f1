/*
 * Turns a selector value into a result sign and picks the label's colour, by one rule for a moved
 * selector and another for a loaded base row.
 */
#include "correction/result_entry.h"

namespace brolvax {

QString resultSignOfValue(int value)
{
    // Values outside 0 to 3 also give "E".
    if (value <= 0 || value > kResultSelectorMax)
        return kUnfinished;
    return signFromCode(value - 1);
}

ResultColour colourOnChange(const QString& resultSign, const QString& baseText)
{
    if (resultSign == kUnfinished)
        return ResultColour::ButtonFace;
    return resultSign == baseText ? ResultColour::LightGreen : ResultColour::LightRed;
}

ResultColour colourOnBaseRowLoad(const QString& resultSign, const QString& baseText)
{
    return resultSign == baseText ? ResultColour::LightGreen : ResultColour::ButtonFace;
}

}  // namespace brolvax
