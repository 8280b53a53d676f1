#pragma once

#include "core/signs.h"

#include <QString>

namespace brolvax {

// A match that is not finished yet is entered as "E"; it never equals a sign.
inline const QString kUnfinished = QStringLiteral("E");

// The result selectors run from 0 to 3: 0 "E", 1 "1", 2 "X", 3 "2", the sign
// codes moved up by one.
inline constexpr int kResultSelectorMax = 3;
QString resultSignOfValue(int value);

// The background of a result label.
enum class ResultColour {
    ButtonFace,  // "E", and the opening state
    LightGreen,  // the result sign equals the base sign of the match
    LightRed,  // a sign that differs from the base sign
};

// A moved result selector: green when the result equals the base label's
// text, red when it differs, and button face for "E" whatever the base says.
ResultColour colourOnChange(const QString& resultSign, const QString& baseText);

// "Läs in grundraden" recolours the results with its own rule: green when
// the result's text equals the new base text, button face otherwise, never
// red. The texts alone are compared: "E" against a base-row file's "E" is
// green too.
ResultColour colourOnBaseRowLoad(const QString& resultSign, const QString& baseText);

}  // namespace brolvax
