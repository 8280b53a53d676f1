#pragma once

#include "core/signs.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace brolvax {

// Dina procent: for each match the per cent of 1, X and 2 (by sign code),
// 0 to 100, as the player typed or pasted them. Each match's three numbers
// are used in proportion to their sum, so 45/30/24 works as published.
using MatchPerCent = std::array<double, kSignCount>;
struct PerCent : std::array<MatchPerCent, kMatchCount> {
    friend bool operator==(const PerCent&, const PerCent&) = default;
};

// The chance of each sign at each match, 0 to 1, each match's three adding up
// to 1. A type of its own, so that per cent never pass for chances: the one
// way from per cent to chances is signChances.
using MatchChances = std::array<double, kSignCount>;
struct SignChances : std::array<MatchChances, kMatchCount> {
    friend bool operator==(const SignChances&, const SignChances&) = default;
};

// The most per cent one box takes.
inline constexpr double kMostPerCent = 100.0;

// Even: every sign one third. The boxes show it as 33,3.
PerCent evenPerCent();
SignChances evenChances();

// A match's three numbers in proportion to their sum; three equal numbers
// give one third exactly. A match whose numbers add up to 0 (or are not
// numbers of 0 to 100) gives no chances.
std::optional<MatchChances> matchChances(const MatchPerCent& perCent);

// The chances of every match; a match without chances is taken as even (the
// window keeps the player's earlier numbers for such a match).
SignChances signChances(const PerCent& perCent);

// The chances of the outcomes that agree with every finished match of a
// result row: a finished match is certain, an unfinished one ("E", or
// anything but a sign) keeps its chances.
SignChances givenResults(const SignChances& chances, const Signs& resultRow);

// What "Klistra in procent" makes of a text: its 39 numbers as
// pastedMatchNumbers reads them, each a per cent of 0 to 100. Anything else
// is an error saying what was found; nothing of a text with an error is used.
struct PastedPerCent {
    PerCent perCent {};
    // The matches (1..13) whose three numbers are all 0: they keep their
    // earlier numbers.
    QList<int> zeroMatches;
};
std::variant<PastedPerCent, QString> pastedPerCent(const QString& text);

// A pasted match as the boxes show it, with one decimal: the numbers shown
// are the numbers used. Where a number that is not 0 would show as 0, the
// match is first taken to a sum of 100 in the same proportions.
MatchPerCent asShownInBoxes(MatchPerCent pasted);

// A paste taken into the per cent it replaces: every match as the boxes show
// it, but a match whose three numbers are all 0, which keeps its earlier ones.
void takePasted(PerCent& perCent, const PastedPerCent& pasted);

// The least odds there are: a sign certain to come pays back its stake and a
// hundredth.
inline constexpr double kLeastOdds = 1.01;

// What "Klistra in odds" makes of a text: 39 decimal odds as pastedMatchNumbers
// reads them, each at least kLeastOdds, and Dina procent from them: each
// match's three inverses in proportion to their sum, as the boxes show them.
// Anything else is an error saying what was found.
std::variant<PerCent, QString> perCentOfOdds(const QString& text);

// The message for a match whose three numbers are all 0.
QString zeroMatchMessage(int match);

}  // namespace brolvax
