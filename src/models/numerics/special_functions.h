// Functions that the models' formulas are written in, so that none overflows or loses its digits
// on long series, small rates or large counts.
#pragma once

#include <cmath>

namespace models {

// The integrals of e^(-z v), v e^(-z v) and v^2 e^(-z v) over v from 0 to 1.
struct DecayMoments {
    double zeroth = 0;
    double first = 0;
    double second = 0;
};

DecayMoments decay_moments(double z);

// The mean of an exponential time with this rate, given that it is below `length`:
// 1 / rate - length / (e^(rate length) - 1).
double truncated_mean(double rate, double length);

// truncated_mean(rate, longer) - truncated_mean(rate, shorter). Where the rate is high both means
// are near 1 / rate, and their difference would be lost in rounding.
double truncated_mean_gain(double rate, double shorter, double longer);

// ln(m!), where m is the whole part of `count`; 0 below 1.
double log_factorial(double count);

// -ln of the Poisson probability of `count`.
double poisson_surprise(double mean, double count);

// A function's value and its first two derivatives.
struct Curve {
    double value = 0;
    double slope = 0;
    double curvature = 0;
};

// ln(x (x - 1) ... (x - m + 1)) as a function of x, where m is the whole part of `count`.
Curve log_falling_factorial(double x, double count);

// A sum of terms ln(1 + r), r >= 0, at a fraction of the cost: the factors are multiplied up, and
// a logarithm is taken only when the product nears overflow. The product is kept less its leading
// 1, so a tiny r loses no digits.
struct LogSum {
    double logarithms = 0;
    double excess = 0;

    void add(double r) {
        excess = excess * (1 + r) + r;
        if (excess > 1e100)
            *this = {.logarithms = total()};
    }

    [[nodiscard]] double total() const { return logarithms + std::log1p(excess); }
};

} // namespace models
