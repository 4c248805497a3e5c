// The likelihood that Musa Basic and NHPP (TBE) share. Both expect total (1 - e^(-rate t)) failures
// by time t; they differ in where they look for the rate and in what they derive from it.
#pragma once

#include "models/estimation.h"
#include "models/numerics/root_search.h"

#include <optional>

namespace models {

struct ExponentialGrowth {
    double total = 0; // never below the number of failures
    double rate = 0;
};

// The likelihood is greatest where the model's mean failure time is the one observed. In
// z = rate x total time, with the failure times' mean as a share of the total time:
// truncated_mean(z, 1) - `mean_share`.
double growth_likelihood_equation(double z, double mean_share);

// What its roots are judged by: -ln L with the total at its best, n / (1 - e^-z), which is
// n (ln((1 - e^-z) / z) + z mean_share), plus n ln(total time / n) + n.
double growth_minus_log_likelihood(double z, double mean_share, double failures);

// The maximum-likelihood fit. The brackets are for rate x `total_time`, which has no unit, so that
// the precision of the answer does not depend on the unit either.
std::optional<ExponentialGrowth> fit_exponential_growth(Series failure_times, double total_time,
                                                        const Brackets& brackets);

} // namespace models
