#pragma once

#include <QString>

#include <optional>

namespace brolvax {

// Kronor as a player types them in any kronor box: digits, in groups of
// three if wanted ("1 500 000" with a blank, a no-break or thin space, or
// "1.500.000"), a decimal comma or point with one or two digits of öre
// ("350,50", "350.5"), and "kr" at the end if wanted; blanks around. The
// amount in öre, or nothing for any other text ("1e9", "-5", "1,500", "",
// or an amount too large to hold).
std::optional<long long> kronorInOre(const QString& text);

// An amount in öre as the program writes it: whole kronor as
// "1 500 350 kr", with öre as "1 500 350,50 kr"; "-28 kr" below zero. The
// digits are grouped by three with a no-break space (kKronorGroupSeparator)
// on the screen and in copied text alike, so a figure never breaks over two
// lines.
QString kronorText(long long ore);
// Kronor rounded to the öre, always with two decimals: "2 182 557,97 kr",
// "0,53 kr".
QString kronorFigureText(double kronor);
// Whole kronor: "25 000 000 kr".
QString wholeKronorText(long long kronor);

inline constexpr char16_t kKronorGroupSeparator = u'\u00A0';

// The line beside a kronor box whose text is not kronor.
inline const QString kKronorHint
    = QStringLiteral("Skriv utdelningen i kronor, till exempel 1 500 000 eller 350,50");

inline constexpr long long kOrePerKrona = 100;

}  // namespace brolvax
