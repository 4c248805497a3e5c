// Turns a range of values into round tick values and their labels.
#pragma once

#include <string>

namespace plot {

// The ticks of one axis: `steps` major steps from `first`, each divided by minor ticks.
struct AxisTicks {
    double first = 0;
    double step = 1;
    double minor_step = 1;
    int steps = 1;
    bool whole_numbers = false; // failure or test interval numbers

    double span() const { return steps * step; }
    double last() const { return first + span(); }
};

// Ticks that enclose start .. start + range. Any arguments give a few, finite ticks: an empty range
// is widened to 4.
AxisTicks layout_integer_axis(double start, double range);
AxisTicks layout_float_axis(double start, double range);

// A value on a float axis, with the decimals that suit the axis's step.
std::string format_tick_label(double value, double step);

// The label of major tick 0 .. steps.
std::string tick_label(const AxisTicks& ticks, int index);

} // namespace plot
