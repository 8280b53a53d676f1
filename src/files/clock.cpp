/*
 * Asks Qt for the current day and keeps nothing between calls.
 */
#include "files/clock.h"

namespace brolvax {

QDate systemToday()
{
    return QDate::currentDate();
}

}  // namespace brolvax
