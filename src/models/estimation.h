// What every model shares: its data, the estimation methods, the result flag, bounded estimates.
//
// The library does no input or output and keeps no state. Each routine fits all the data that it
// is given: pass `series.first(n)` to fit a prefix.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

namespace models {

// Times, counts or lengths, one for each observation.
using Series = std::span<const double>;

enum class ModelEstimationMethod { maximum_likelihood = 1, least_squares = 2 };

// How an estimation ended. Users see the number, as "RFLAG".
enum class ResultFlag {
    success = 0,             // every parameter is finite
    iteration_limit = 1,     // the estimate is the last point reached
    trust_region_failed = 2, // likewise, but no step from there improved it
    not_appropriate = 3,     // the data are invalid, or the model's best point lies on a limit
    too_few_faults = 4,      // the estimated total is below the failures already seen
    u_reached_one = 5,       // trend analysis: a time lay beyond all that a fit thought possible
};

// An estimate with its 95% bounds, which stay 0 where the method gives none.
struct Bounded {
    double value = 0;
    double lower = 0;
    double upper = 0;
};

// What it takes to reach a reliability target.
struct FurtherTesting {
    double failures = 0;
    double time = 0; // execution time
};

// A mean or median that does not exist, or the time to a failure that is never expected.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

// Standard errors on each side of a 95% bound. Like the library's other inexact constants it is
// a single-precision number.
inline constexpr double bound_factor = 1.95F;

// `value` with bounds at `bound_factor` standard errors, cut to what it can possibly be.
Bounded with_bounds(double value, double variance, double least = 0, double most = infinity);

// Whether a fit's -ln L lies below that of the model's limit as its total of faults grows without
// bound, by more than rounding: only then is it a maximum. Counts that show no growth have their
// supremum at that limit, and a search on them stops somewhere on the slope towards it.
bool beats_unbounded_total(double fitted, double limit);

// Whether a model can be fitted: two observations or more, finite, none negative, not all zero.
bool can_be_fitted(Series observations);

// Whether the values are finite and above zero, as interval lengths must be.
bool all_positive(Series values);

bool all_finite(std::initializer_list<double> values);

double sum(Series values);

// Failure times from times between failures; interval ends from interval lengths.
std::vector<double> running_sums(Series values);

// The values in units of the largest, so that their squares stay finite in any unit of time.
std::vector<double> in_units_of_largest(Series values);

// The values in a unit of 2^exponent: only their exponents change, so they keep every digit.
std::vector<double> in_power_of_two_unit(Series values, int exponent);

} // namespace models
