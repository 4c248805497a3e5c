// Random variates (Knuth, The Art of Computer Programming, vol. 2, 3.4.1). The methods, their
// thresholds and the order of their draws are fixed: a seed must reproduce a run exactly.
#pragma once

#include "simulator/refusal.h"

#include <cstdint>

namespace simulator {

struct Random {
    std::uint32_t state = 0;
};

// Seeds that are equal modulo this give the same run.
inline constexpr unsigned seed_count = 32767;

Random seed_random(std::uint64_t seed);

// One of 32768 evenly spaced values; both 0 and 1 occur.
double uniform_variate(Random& random);

// For a mean up to 2^31. One of 0 or less gives 0, after one draw.
Count poisson_variate(Random& random, double mean);

// Draws also when p is 0 or less, or 1 or more.
Count binomial_variate(Random& random, Count n, double p);

// For a > 1.
double gamma_variate(Random& random, double a);

double beta_variate(Random& random, double a, double b);

} // namespace simulator
