#pragma once

namespace brolvax {

// The other rows of a round that have as many right as an own row in one
// outcome are a random number: each of the round's other rows is drawn by
// the public's shares on its own, so W, the number of them with that many
// right, is Binomial(otherRows, chance). A level's pot is shared by W and
// the own rows with that many right, and a prize under the lowest prize
// pays nothing.

// One level's pot in a round: what its own rows are paid in any outcome.
class LevelPrize {
public:
    LevelPrize(double pot, long long otherRows);

    // What one of ownRows own rows is paid on average in an outcome where
    // each other row has the level with `chance`: pot · E[1 / (W + ownRows)],
    // counting only the values of W for which the prize pot / (W + ownRows)
    // is at least the lowest prize. Zero without own rows.
    double expected(double chance, int ownRows) const;

    // The prize at the expected number of other winners, otherRows · chance:
    // pot / (otherRows · chance + ownRows), or zero when that is under the
    // lowest prize. The chance of a win and of the stake back are counted
    // by it.
    double atExpectedWinners(double chance, int ownRows) const
    {
        if (ownRows <= 0)
            return 0;
        const double prize = pot_ / (otherRows_ * chance + ownRows);
        return prize >= lowestPrize_ ? prize : 0.0;
    }

private:
    double pot_ = 0;
    long long trials_ = 0;
    double otherRows_ = 0;
    double lowestPrize_ = 0;
    // The most rows, own and others together, that can share the pot and
    // each still get the lowest prize; 0 when not even one can.
    long long mostSharers_ = 0;
};

// The same for one outcome alone.
// pot · E[1 / (W + ownRows)], counting only the values of W for which the
// prize pot / (W + ownRows) is at least the lowest prize. Zero without own
// rows.
double expectedPrize(double pot, long long otherRows, double chance, int ownRows);

double prizeAtExpectedWinners(double pot, long long otherRows, double chance, int ownRows);

}  // namespace brolvax
