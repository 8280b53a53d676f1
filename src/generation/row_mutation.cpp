/*
 * Offers the seven changes to callers that hold a row of signs; the form without extraBlocks calls
 * the other with a local array and drops what it reports.
 */
#include "generation/row_mutation.h"

#include "generation/seven_changes.h"

namespace brolvax {

void makeSevenChanges(
    Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random, ExtraBlocks& extraBlocks)
{
    sevenchanges::ProvradRow row {provrad};
    sevenchanges::makeSevenChanges(row, andrad, random, extraBlocks);
}

void makeSevenChanges(Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    ExtraBlocks unused;
    makeSevenChanges(provrad, andrad, random, unused);
}

}  // namespace brolvax
