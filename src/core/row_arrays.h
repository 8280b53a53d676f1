#pragma once

#include "core/signs.h"

#include <array>
#include <vector>

namespace brolvax {

// "Grundrad OK" accepts at most 10000 rows; rader has room for one more.
inline constexpr int kMaxRequestedRows = 10000;
inline constexpr int kRaderCapacity = kMaxRequestedRows + 1;

// The main window's row data. It lives as long as the main window object,
// across closing and reopening the window, and nothing clears it: entries of
// rader above the last run's rows keep what earlier runs left there.
struct RowArrays {
    Signs grundrad;
    Signs provrad;
    Signs lasta_tecken;
    std::array<int, kMatchCount> andrad {};
    std::vector<QString> rader = std::vector<QString>(kRaderCapacity);
};

}  // namespace brolvax
