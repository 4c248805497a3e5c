#include "plot/drawing/ticks.h"

#include "support/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {
namespace {

struct IntegerStep {
    int largest_range;
    int major;
    int minor;
};

constexpr IntegerStep integer_steps[] = {
    {10, 2, 1},    {40, 5, 1},     {80, 10, 2},     {100, 20, 5},
    {400, 50, 10}, {800, 100, 20}, {1000, 200, 50}, {4000, 500, 100},
};
constexpr int widest_major_step = 1000;
constexpr int widest_minor_step = 200;

// Beyond this, steps of 1000 would be too many to draw.
constexpr double largest_integer_range = 40000;

constexpr double empty_range_width = 4;
constexpr double largest_value = std::numeric_limits<float>::max();

// value = mantissa * power, with 1 <= mantissa < 10.
struct Scientific {
    int exponent;
    double power;
    double mantissa;
};

Scientific scientific(double value) {
    // Plotted values are floats: 0.01f is a little less than 0.01 and must still count as it.
    const double nudged = value * (1 + 1e-6);
    const int exponent = static_cast<int>(std::floor(std::log10(nudged)));
    const double power = std::pow(10.0, exponent);
    return {exponent, power, nudged / power};
}

double usable_start(double start) {
    return std::isnan(start) ? 0 : std::clamp(start, -largest_value, largest_value);
}

double usable_range(double start, double range) {
    if (!(range > 0)) {
        range = empty_range_width;
    }
    // Ticks closer together than a float resolves at `start` would coincide.
    const double finest = std::max(std::abs(start) * 1e-7, 1e-38);
    return std::clamp(range, finest, 2 * largest_value);
}

bool nearly_equal(double a, double b) {
    return a == b || std::abs(a - b) < 0.0001;
}

// value / step, made whole when only round-off keeps it from being so.
double in_steps(double value, double step) {
    const double ratio = value / step;
    return nearly_equal(ratio, std::round(ratio)) ? std::round(ratio) : ratio;
}

// An axis whose start lies on a tick beyond `room_beyond` begins one step earlier, so that the
// first points stand clear of the other axis.
AxisTicks enclose(double start, double range, double step, double room_beyond) {
    double first = std::floor(in_steps(start, step));
    if (first == in_steps(start, step) && first * step > room_beyond) {
        first -= 1;
    }
    const double last = std::ceil(in_steps(start + range, step));
    return {
        .first = first * step, .step = step, .steps = std::max(1, static_cast<int>(last - first))};
}

int integer_tick_step(int range) {
    for (const IntegerStep& row : integer_steps) {
        if (range <= row.largest_range) {
            return row.major;
        }
    }
    return widest_major_step;
}

int integer_minor_step(int step) {
    const auto* row = std::ranges::find(integer_steps, step, &IntegerStep::major);
    return row != std::end(integer_steps) ? row->minor : widest_minor_step;
}

// Both need a positive, finite argument.
double float_tick_step(double range) {
    const auto [exponent, power, mantissa] = scientific(range);
    if (mantissa < 2) {
        return 0.25 * power;
    }
    if (mantissa < 4) {
        return 0.5 * power;
    }
    return mantissa < 8 ? power : 2 * power;
}

double float_minor_step(double step) {
    const auto [exponent, power, mantissa] = scientific(step);
    if (nearly_equal(mantissa, 1)) {
        return 0.25 * power;
    }
    if (nearly_equal(mantissa, 2) || nearly_equal(mantissa, 2.5)) {
        return 0.5 * power;
    }
    return nearly_equal(mantissa, 10) ? 2.5 * power : power;
}

} // namespace

AxisTicks layout_integer_axis(double start, double range) {
    start = usable_start(start);
    range = usable_range(start, range);
    AxisTicks ticks;
    if (range > largest_integer_range) {
        ticks = layout_float_axis(start, range);
    } else {
        const int step = integer_tick_step(static_cast<int>(range));
        ticks = enclose(start, range, step, step + 1);
        ticks.minor_step = integer_minor_step(step);
    }
    ticks.whole_numbers = true;
    return ticks;
}

AxisTicks layout_float_axis(double start, double range) {
    start = usable_start(start);
    range = usable_range(start, range);
    AxisTicks ticks = enclose(start, range, float_tick_step(range), 0);
    ticks.minor_step = float_minor_step(ticks.step);
    return ticks;
}

std::string format_tick_label(double value, double step) {
    const int exponent = scientific(step).exponent;
    if (exponent < -3 || exponent > 5) {
        return support::exponential(value, 4);
    }
    return support::fixed(value, std::max(1, 3 - exponent));
}

std::string tick_label(const AxisTicks& ticks, int index) {
    // Counting in whole steps makes the tick at zero exactly 0, never -0.0000 or 1.3e-023.
    const double value = (std::round(ticks.first / ticks.step) + index) * ticks.step;
    return ticks.whole_numbers ? support::fixed(value, 0) : format_tick_label(value, ticks.step);
}

} // namespace plot
