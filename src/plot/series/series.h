// The points of a plot, in the units of its axes.
#pragma once

#include "execution/stored_values.h"

#include <limits>
#include <vector>

namespace plot {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

// Either coordinate can be `infinity`; neither is a NaN.
struct SeriesPoint {
    double x = 0;
    double y = 0;
    bool predicted = false;  // lies beyond the modelling range
    bool ends_range = false; // the last point of the modelling range
};

using Series = std::vector<SeriesPoint>;

// Turns the stored marker for infinity into a true one, which survives arithmetic.
constexpr double as_plotted(double value) {
    return execution::is_infinite(value) ? infinity : value;
}

} // namespace plot
