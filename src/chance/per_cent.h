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
// pastedMatchNumbers reads them, each a per cent of 0 to 100, every match's
// three adding up to 95 to 105 (per cent as published, rounded), and each
// match as the boxes show it, with one decimal: the numbers shown are the
// numbers used. Anything else is an error saying what was
// found; nothing of a text with an error is used.
std::variant<PerCent, QString> pastedPerCent(const QString& text);

// The least odds there are: a sign certain to come pays back its stake and a
// hundredth.
inline constexpr double kLeastOdds = 1.01;

// What "Klistra in odds" makes of a text: 39 decimal odds, each at least
// kLeastOdds, whose inverses for every match add up to 0,95 to 1,30 (a
// bookmaker's margin), turned into Dina procent: each match's three inverses
// in proportion to their sum, with one decimal as the boxes show them.
// Anything else is an error saying what was found.
std::variant<PerCent, QString> perCentOfOdds(const QString& text);

// The message for a typed match whose three numbers are all 0.
QString zeroMatchMessage(int match);

}  // namespace brolvax
