/*
 * Checks the random variates in two ways: exact values for given seeds, which also pin how many
 * draws the calls take, and the mean and variance of 20000 draws against theory.
 */
#include "simulator/variates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace simulator {
namespace {

TEST(Variates, KnownFirstValues) {
    // The two seeds differ by 32767 and must give the same sequence.
    for (const std::uint64_t seed : {1, 32768}) {
        Random random = seed_random(seed);
        for (const double k : {41, 18467, 6334}) {
            EXPECT_EQ(uniform_variate(random), k / 32767);
        }
    }
    EXPECT_EQ(seed_random(0).state, 58785u);

    // The products 0.00125, 0.000705, 0.000136 fall below exp(-8) = 0.000335 at the third draw.
    Random random = seed_random(1);
    EXPECT_EQ(poisson_variate(random, 8), 2);
    random = seed_random(1);
    // Of the draws 0.001, 0.564 and 0.193, two lie below 0.2.
    EXPECT_EQ(binomial_variate(random, 3, 0.2), 2);
}

TEST(Variates, CertainOutcomesStillDraw) {
    Random random = seed_random(1);
    EXPECT_EQ(poisson_variate(random, 0), 0);
    EXPECT_EQ(binomial_variate(random, 1, -0.5), 0);
    EXPECT_EQ(binomial_variate(random, -4, 0.5), 0);
    // This is the third value of the sequence, so the three calls above took two draws between
    // them.
    EXPECT_EQ(uniform_variate(random), 6334.0 / 32767);
}

void expect_moments(const std::function<double(Random&)>& draw, double mean, double variance) {
    constexpr double draws = 20000;
    Random random = seed_random(7);
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < draws; ++i) {
        const double deviation = draw(random) - mean;
        sum += deviation;
        squares += deviation * deviation;
    }
    // Four standard errors; all these distributions are near the normal.
    EXPECT_NEAR(sum / draws, 0, 4 * std::sqrt(variance / draws)) << "mean " << mean;
    // The factor would be 2 for a normal distribution; a Poisson one with mean 3 has 2 + 1/3,
    // which 2.4 still covers.
    EXPECT_NEAR(squares / draws / variance, 1, 4 * std::sqrt(2.4 / draws)) << "mean " << mean;
}

TEST(Variates, MeanAndVarianceOnBothSidesOfTheThresholds) {
    // 49.9 and 50 lie on either side of a threshold, as do 127 and 128 below.
    for (const double mean : {3.0, 49.9, 50.0, 10000.0}) {
        expect_moments([&](Random& r) { return poisson_variate(r, mean); }, mean, mean);
    }
    for (const Count n : {127, 128, 10000}) {
        expect_moments([&](Random& r) { return binomial_variate(r, n, 0.3); }, n * 0.3, n * 0.21);
    }
    expect_moments([](Random& r) { return gamma_variate(r, 43); }, 43, 43);
    expect_moments([](Random& r) { return beta_variate(r, 65, 64); }, 65.0 / 129,
                   65.0 * 64 / (129 * 129 * 130));
}

} // namespace
} // namespace simulator
