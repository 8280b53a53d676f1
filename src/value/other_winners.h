#pragma once

namespace brolvax {

// The other rows of a round that have as many right as an own row in one
// outcome are a random number: each of the round's other rows is drawn by
// the public's shares on its own, so W, the number of them with that many
// right, is Binomial(otherRows, chance). A level's pot is shared by W and
// the own rows with that many right, and a prize under the lowest prize
// pays nothing.

// What one of ownRows own rows is paid on average in the outcome:
// pot · E[1 / (W + ownRows)], counting only the values of W for which the
// prize pot / (W + ownRows) is at least the lowest prize. Zero without own
// rows.
double expectedPrize(double pot, long long otherRows, double chance, int ownRows);

// The prize at the expected number of other winners, otherRows · chance:
// pot / (otherRows · chance + ownRows), or zero when that is under the
// lowest prize. The chance of a win and of the stake back are counted by it.
double prizeAtExpectedWinners(double pot, long long otherRows, double chance, int ownRows);

}  // namespace brolvax
