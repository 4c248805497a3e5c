#pragma once

#include <vector>

namespace harness {

// NTDS, days between failures (Jelinski and Moranda 1972; Goel and Okumoto 1979).
inline const std::vector<double> ntds_times{9, 12, 11, 4,  7,  2, 5,   8,   5,  7,  1, 6,
                                            1, 9,  4,  1,  3,  3, 6,   1,   11, 33, 7, 91,
                                            2, 1,  87, 47, 12, 9, 135, 258, 16, 35};

// Tandem release 1, failures per week (Wood 1996).
inline const std::vector<double> tandem_counts{16, 8, 3, 6, 8, 8, 5, 4, 11, 6,
                                               6,  5, 4, 3, 3, 2, 1, 1, 0,  0};

// Simulated times on which the quadratic Littlewood-Verrall likelihood has more than one maximum.
// On the first 21 the best has beta1 at its bound, and the search from (0, 0) ends at another. On
// the first 18 the search from the regression start climbs the ridge towards the exponential
// limit, below the maximum that the search from (0, 0) finds; on all 19 it is the other way round.
inline const std::vector<double> lv_times_with_a_maximum_on_a_bound{
    27.39, 33.94, 4.779, 1.373, 25.25, 22.04, 37.62, 20.51, 18.09, 27.61, 267.4,
    20.86, 333,   179.1, 58.94, 612.9, 1.007, 2.698, 167.4, 10.94, 6.289, 53.2};
inline const std::vector<double> lv_times_with_a_ridge{
    0.06404, 0.07528, 4.417,   0.0927, 5.838, 7.437, 2.937, 9.933, 12.96, 6.75,
    3.845,   5.039,   0.06853, 24.81,  4.258, 2.426, 3.961, 4.139, 1.344};

// Simulated times on which the linear Littlewood-Verrall fits from the regression start and from
// (0, 0) both end 0.13 in -ln L above the best, which lies towards the exponential limit.
inline const std::vector<double> lv_times_that_two_starts_miss{
    0.13, 0.1999, 1.177, 1.252, 0.2219, 0.626, 0.00717, 2.188, 0.004192};

// 1000 simulated times between failures with steady growth, the same on every call.
std::vector<double> long_times();

// 400 simulated Littlewood-Verrall times with alpha = 2 and psi(i) = 0.01 + i^2, the same on every
// call. The first are tiny against the mean.
std::vector<double> lv_quadratic_times();

// 600 simulated failure counts of an NHPP with mean 3000 (1 - e^-0.004 t), the same on every call,
// in periods whose lengths are all 1, one of five, or each different.
enum class PeriodLengths { equal, five, each_different };

struct CountSeries {
    std::vector<double> counts;
    std::vector<double> lengths;
};

CountSeries long_counts(PeriodLengths lengths);

} // namespace harness
