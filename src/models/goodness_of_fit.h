// How well a fitted model matches the data: Kolmogorov's test for times, chi-square for counts.
#pragma once

#include "models/estimation.h"

namespace models {

enum class KolmogorovVerdict {
    significant = 1, // at or above the 0.05 critical value: the fit is rejected
    not_significant = 2,
};

// The largest gap between the distribution of `values`, in any order, and the uniform one on
// [0, 1]. An undefined value gives the greatest distance, 1.
double kolmogorov_distance(Series values);

// The 0.05 critical distance for a sample of `size` values, at least one.
double kolmogorov_critical_value(std::size_t size);

KolmogorovVerdict kolmogorov_significance(std::size_t size, double distance);

// A time model's view of the data that it was fitted to.
struct FittedTimes {
    std::vector<double> fitted;   // the model's value for each time between failures
    std::vector<double> u;        // its distribution function at each time observed
    std::vector<double> sorted_u; // the same, ascending
    double distance = 0;          // the Kolmogorov distance of the u values
    KolmogorovVerdict verdict = KolmogorovVerdict::not_significant;
};

// Completes a model's fitted and u values with Kolmogorov's test.
FittedTimes test_fitted_times(std::vector<double> fitted, std::vector<double> u);

enum class ChiSquareFlag {
    valid = 0,
    short_last_cell = 1, // the last cell expects fewer failures than the cell frequency
    no_degrees_of_freedom = 2,
};

struct ChiSquare {
    double statistic = 0;
    int degrees_of_freedom = 0; // cells - parameters - 1
    double last_cell = 0;       // the failures expected in the last cell
    ChiSquareFlag flag = ChiSquareFlag::valid;
};

inline constexpr double standard_cell_frequency = 5;

// Pools adjacent intervals until each cell expects `cell_frequency` failures (-1 pools nothing).
// A cell that expects none adds nothing if it holds none, and otherwise infinity.
ChiSquare chi_square_statistic(Series observed, Series expected, int parameters,
                               double cell_frequency);

} // namespace models
