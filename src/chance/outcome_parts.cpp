#include "chance/outcome_parts.h"

namespace brolvax {

namespace {

// For every part code, the product of its signs' chances at matches from
// `first`.
std::vector<double> partChances(const SignChances& chances, int first, int count)
{
    std::vector<double> product(static_cast<std::size_t>(powerOfThree(count)), 1.0);
    for (int part = 0; part < powerOfThree(count); ++part) {
        for (int j = 0; j < count; ++j)
            product[part] *= chances[first + j][signCodeOfOutcome(part, j)];
    }
    return product;
}

}  // namespace

std::vector<double> lowPartChances(const SignChances& chances)
{
    return partChances(chances, 0, kLowPartMatches);
}

std::vector<double> highPartChances(const SignChances& chances)
{
    return partChances(chances, kLowPartMatches, kHighPartMatches);
}

}  // namespace brolvax
