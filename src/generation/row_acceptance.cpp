/*
 * Holds a candidate's three sign counts against the limits of a run, leaving at the first one
 * broken; a minimum above its maximum lets no row through.
 */
#include "generation/row_acceptance.h"

namespace brolvax {

bool passesCountLimits(const SignCounts& counts, const CountLimits& limits)
{
    if (counts.ettor < limits.ettorMin)
        return false;
    if (counts.kryss < limits.kryssMin)
        return false;
    if (counts.tvaor < limits.tvaorMin)
        return false;
    if (counts.ettor > limits.ettorMax)
        return false;
    if (counts.kryss > limits.kryssMax)
        return false;
    if (counts.tvaor > limits.tvaorMax)
        return false;
    return true;
}

}  // namespace brolvax
