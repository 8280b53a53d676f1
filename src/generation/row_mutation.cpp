#include "generation/row_mutation.h"

#include <algorithm>
#include <cmath>

namespace brolvax {

int drawInRange(RandomSource& random, int n)
{
    // A test's scripted source might hand out 1.0 or less than 0; keep the
    // draw inside 1..n whatever comes.
    const int drawn = static_cast<int>(std::floor(random.next() * n)) + 1;
    return std::clamp(drawn, 1, n);
}

int drawSignCode(RandomSource& random)
{
    return drawInRange(random, 3) - 1;
}

void makeChangeInBlock(int block, Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    const int size = blockSize(block);
    for (;;) {
        const int i = matchIndexInBlock(block, drawInRange(random, size));
        const QString sign = signFromCode(drawSignCode(random));
        if (sign == provrad[i])
            continue;
        if (andrad[i] == 1)
            continue;
        provrad[i] = sign;
        andrad[i] = 1;
        return;
    }
}

void makeSevenChanges(
    Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random, ExtraBlocks& extraBlocks)
{
    for (int block = 1; block <= kBlockCount; ++block)
        makeChangeInBlock(block, provrad, andrad, random);

    int forra_grupp = 0;
    for (int extra = 0; extra < 3; ++extra) {
        int slumptalet_grupp = drawInRange(random, kBlockCount);
        while (slumptalet_grupp == forra_grupp)
            slumptalet_grupp = drawInRange(random, kBlockCount);
        makeChangeInBlock(slumptalet_grupp, provrad, andrad, random);
        forra_grupp = slumptalet_grupp;
        extraBlocks[extra] = slumptalet_grupp;
    }
}

void makeSevenChanges(Signs& provrad, std::array<int, kMatchCount>& andrad, RandomSource& random)
{
    ExtraBlocks unused;
    makeSevenChanges(provrad, andrad, random, unused);
}

}  // namespace brolvax
