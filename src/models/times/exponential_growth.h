// The likelihood that Musa Basic and NHPP (TBE) share. Both expect total (1 - e^(-rate t)) failures
// by time t; they differ in where they look for the rate and in what they derive from it.
#pragma once

#include "models/estimation.h"
#include "models/numerics/root_search.h"

namespace models {

struct ExponentialGrowth {
    double total = 0; // never below the number of failures
    double rate = 0;
};

// The maximum-likelihood fit. The brackets are for rate x `total_time`, which has no unit, so that
// the precision of the answer does not depend on the unit either.
std::optional<ExponentialGrowth> fit_exponential_growth(Series failure_times, double total_time,
                                                        const Brackets& brackets);

} // namespace models
