#pragma once

#include <span>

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

    // Both prizes of an outcome at once: what one of ownRows own rows is
    // paid on average in an outcome where each other row has the level with
    // `chance`, pot · E[1 / (W + ownRows)], counting only the values of W for
    // which the prize pot / (W + ownRows) is at least the lowest prize (zero
    // without own rows); and the prize at the expected number of other
    // winners (atExpectedWinners).
    struct Prizes {
        double expected = 0;
        double atExpectedWinners = 0;
    };
    Prizes both(double chance, int ownRows) const
    {
        // Most often every value of W that counts pays, and W's mean is
        // large: a series in W's moments, here. Often too W is sure to be
        // more than the pot pays for: nothing. The rest elsewhere.
        const double mean = otherRows_ * chance;
        const auto most = static_cast<double>(mostSharers_ - ownRows);
        const double spread = kSpreadDeviations * kSpreadDeviations * mean * (1 - chance);
        if (ownRows > 0 && chance < 1) {
            const double room = most - mean - kSpreadMargin;
            if (room > 0 && room * room > spread && mean >= kSeriesMean) {
                const double x = 1 / (mean + ownRows);
                const double atMean = pot_ * x;
                return {pot_ * momentSeries(mean, chance, x), atMean >= lowestPrize_ ? atMean : 0.0};
            }
            const double beyond = mean - most - kSpreadMargin;
            if (beyond > 0 && beyond * beyond > spread)
                return {};
        }
        return {expectedOtherwise(chance, ownRows), atExpectedWinners(chance, ownRows)};
    }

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

    // The prizes of many outcomes of this level at once: for outcome i,
    // chances[i] and ownRows[i] (a whole number, as a double) give
    // expected[i] and atExpected[i] as both() does. The common cases, a
    // moment series or nothing, run as one loop without branches; the
    // rest are summed one by one after it.
    void bothOfMany(std::span<const double> chances, std::span<const double> ownRows,
        std::span<double> expected, std::span<double> atExpected) const;

    // W beyond this many standard deviations from its mean (and a margin
    // for small means, where the binomial is far from normal) has a chance
    // under 10^-30: the sums stop there.
    static constexpr double kSpreadDeviations = 12;
    static constexpr double kSpreadMargin = 25;
    // From this mean on, E[1/(W + n)] is a series in W's moments: its first
    // term left out is a part in 10^6 of the whole at most.
    static constexpr double kSeriesMean = 100;

private:
    // 1 / (a + D) with a = E[W] + n = 1 / x and D = W - E[W] expands to the sum of
    // (-D)^j / a^(j+1); D's central moments to the sixth are those of the
    // binomial, from its cumulants. The larger the mean, the fewer terms
    // count: each left out is a part in 10^8 of the whole at most. All three
    // sums are taken and one chosen, so that a loop over many outcomes has
    // no branch in it and runs several outcomes at once.
    static double momentSeries(double mean, double p, double x)
    {
        const double q = 1 - p;
        const double u = p * q;
        const double k2 = mean * q;
        const double x2 = x * x;
        const double second = x * (1 + k2 * x2);
        const double k3 = k2 * (q - p);
        const double k4 = k2 * (1 - 6 * u);
        const double m4 = k4 + 3 * k2 * k2;
        const double x4 = x2 * x2;
        const double low = 1 + (k2 - k3 * x) * x2;
        const double fourth = x * (low + m4 * x4);
        const double k5 = k3 * (1 - 12 * u);
        const double k6 = k2 * (1 - 30 * u * (1 - 4 * u));
        const double m5 = k5 + 10 * k3 * k2;
        const double m6 = k6 + 15 * k4 * k2 + 10 * k3 * k3 + 15 * k2 * k2 * k2;
        const double sixth = x * (low + ((m4 - m5 * x) + m6 * x2) * x4);
        return mean >= kSecondMomentMean ? second : mean >= kFourthMomentMean ? fourth : sixth;
    }
    static constexpr double kFourthMomentMean = 1000;
    static constexpr double kSecondMomentMean = 100000;

    double expectedOtherwise(double chance, int ownRows) const;

    double pot_ = 0;
    long long trials_ = 0;
    double otherRows_ = 0;
    double lowestPrize_ = 0;
    // The most rows, own and others together, that can share the pot and
    // each still get the lowest prize; 0 when not even one can.
    long long mostSharers_ = 0;
};

}  // namespace brolvax
