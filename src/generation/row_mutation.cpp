#include "generation/row_mutation.h"

#include "generation/seven_changes.h"

namespace brolvax {

namespace {

// provrad as the seven changes see it. A text that is no sign (never in a
// grundrad taken with "Grundrad OK") equals no drawn sign.
struct ProvradRow {
    Signs& provrad;
    bool holds(int i, int code) const { return codeOfSign(provrad[i]) == code; }
    void set(int i, int code) { provrad[i] = signFromCode(code); }
};

}  // namespace

int drawInRange(RandomSource& random, int n)
{
    return sevenchanges::draw(random, n);
}

int drawSignCode(RandomSource& random)
{
    return sevenchanges::draw(random, 3) - 1;
}

void makeChangeInBlock(int block, Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    ProvradRow row {provrad};
    sevenchanges::changeInBlock(block, row, andrad, random);
}

void makeSevenChanges(
    Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random, ExtraBlocks& extraBlocks)
{
    ProvradRow row {provrad};
    sevenchanges::makeSevenChanges(row, andrad, random, extraBlocks);
}

void makeSevenChanges(Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    ExtraBlocks unused;
    makeSevenChanges(provrad, andrad, random, unused);
}

}  // namespace brolvax
