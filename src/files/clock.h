#pragma once

#include <QDate>

#include <functional>

namespace brolvax {

// Yields today's date. The program's clock is systemToday; tests pass a fixed
// or scripted day. It is called anew at every use, never kept.
using Clock = std::function<QDate()>;

// The local calendar date.
QDate systemToday();

}  // namespace brolvax
