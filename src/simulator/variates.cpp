#include "simulator/variates.h"

#include <cmath>
#include <numbers>

namespace simulator {
namespace {

// Below these, one draw per event or trial is cheaper than splitting the problem.
constexpr double smallest_split_mean = 50;
constexpr Count smallest_split_trials = 128;

Count poisson_by_multiplying(Random& random, double mean) {
    const double limit = std::exp(-mean);
    Count events = 0;
    for (double product = uniform_variate(random); product > limit; ++events) {
        product *= uniform_variate(random);
    }
    return events;
}

Count binomial_by_trials(Random& random, Count n, double p) {
    Count successes = 0;
    for (Count trial = 0; trial < n; ++trial) {
        successes += uniform_variate(random) < p;
    }
    return successes;
}

} // namespace

Random seed_random(std::uint64_t seed) {
    constexpr std::uint32_t in_place_of_zero = 58785;
    const auto state = static_cast<std::uint32_t>(seed % seed_count);
    return {state == 0 ? in_place_of_zero : state};
}

double uniform_variate(Random& random) {
    random.state = random.state * 214013 + 2531011;
    return ((random.state >> 16) & 0x7FFF) / 32767.0;
}

// The time of a unit-rate process's m-th event is gamma distributed. If it falls after `mean`, the
// m - 1 events before it are uniform up to that time; otherwise the process starts afresh there.
Count poisson_variate(Random& random, double mean) {
    if (mean < smallest_split_mean) {
        return poisson_by_multiplying(random, mean);
    }
    const auto m = static_cast<Count>(7 * mean / 8);
    const double time = gamma_variate(random, static_cast<double>(m));
    if (mean <= time) {
        return binomial_variate(random, m - 1, mean / time);
    }
    return m + poisson_variate(random, mean - time);
}

// The median of n uniform draws is beta distributed; only the half on p's side is still undecided.
Count binomial_variate(Random& random, Count n, double p) {
    if (n < smallest_split_trials) {
        return binomial_by_trials(random, n, p);
    }
    const Count a = n / 2 + 1;
    const Count b = n - n / 2;
    const double median = beta_variate(random, static_cast<double>(a), static_cast<double>(b));
    if (p <= median) {
        return binomial_variate(random, a - 1, p / median);
    }
    return a + binomial_variate(random, b - 1, (p - median) / (1 - median));
}

// Rejection from a Cauchy distribution centred on the mode.
double gamma_variate(Random& random, double a) {
    const double mode = a - 1;
    const double scale = std::sqrt(2 * a - 1);
    for (;;) {
        const double cauchy = std::tan(std::numbers::pi * uniform_variate(random));
        const double candidate = scale * cauchy + mode;
        if (candidate <= 0) {
            continue;
        }
        const double density = std::exp(mode * std::log(candidate / mode) - scale * cauchy);
        if ((cauchy * cauchy + 1) * density >= uniform_variate(random)) {
            return candidate;
        }
    }
}

double beta_variate(Random& random, double a, double b) {
    const double first = gamma_variate(random, a);
    const double second = gamma_variate(random, b);
    return first / (first + second);
}

} // namespace simulator
