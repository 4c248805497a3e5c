/*
 * Axis layouts and tick labels are checked against fixed examples, then the layouts alone against
 * extreme input. Both layout functions take a start and a range, not an end: (1, 49) covers 1 to
 * 50.
 */
#include "plot/drawing/ticks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace plot {
namespace {

TEST(Ticks, EncloseTheRangeInRoundSteps) {
    const struct {
        AxisTicks ticks;
        double first;
        double last;
        double step;
        double minor_step;
    } cases[] = {
        {layout_integer_axis(1, 49), 0, 50, 10, 2},
        {layout_integer_axis(10, 30), 5, 40, 5, 1}, // a start on a tick gets room
        {layout_integer_axis(5, 30), 5, 35, 5, 1},  // but not so close to 0
        {layout_integer_axis(1, 0), 0, 6, 2, 1},
        {layout_integer_axis(1, 999), 0, 1000, 200, 50},
        {layout_integer_axis(1, 8190), 0, 9000, 1000, 200},
        {layout_float_axis(0, 100), 0, 100, 25, 5},
        {layout_float_axis(0, 0.7F), 0, 0.7, 0.1, 0.025},
        {layout_float_axis(0, 0.3F), 0, 0.3, 0.05, 0.01},     // 0.3F is above 0.3
        {layout_float_axis(0, 0.02F), 0, 0.02, 0.005, 0.001}, // 0.02F is below 0.02
        {layout_float_axis(0, 9), 0, 10, 2, 0.5},
        {layout_float_axis(2, 4), 1, 6, 1, 0.25},
        {layout_float_axis(-1, 259), -50, 300, 50, 10},
    };
    for (const auto& [ticks, first, last, step, minor_step] : cases) {
        SCOPED_TRACE(last);
        EXPECT_NEAR(ticks.first, first, 1e-12);
        EXPECT_NEAR(ticks.last(), last, 1e-12);
        EXPECT_NEAR(ticks.step, step, 1e-12);
        EXPECT_NEAR(ticks.minor_step, minor_step, 1e-12);
    }
}

TEST(Ticks, LabelsHaveTheDecimalsOfTheirStep) {
    EXPECT_EQ(format_tick_label(0.002, 0.001), "0.002000");
    EXPECT_EQ(format_tick_label(0.5, 0.25), "0.5000");
    EXPECT_EQ(format_tick_label(4, 2), "4.000");
    EXPECT_EQ(format_tick_label(500, 250), "500.0");
    EXPECT_EQ(format_tick_label(2e5, 1e5), "200000.0");
    // From a step of 1e6 up, and for very small steps as below, labels change to exponents,
    // written with three digits.
    EXPECT_EQ(format_tick_label(2e6, 1e6), "2.0000e+006");
    EXPECT_EQ(format_tick_label(3e-5, 1e-5), "3.0000e-005");
    // Tick 3 is the zero of an axis that starts below it. A rounding remainder from adding up
    // steps would show here as a tiny number in exponent form.
    EXPECT_EQ(tick_label(layout_float_axis(-3e-5, 7e-5), 3), "0.0000e+000");
    EXPECT_EQ(tick_label(layout_integer_axis(1, 49), 2), "20");
}

TEST(Ticks, StayFewAndFiniteWhateverTheRange) {
    using limits = std::numeric_limits<double>;
    const double extremes[] = {
        0, -1, 1e-320, 1e-30, 2e9, 3e38, -3e38, 1e300, limits::infinity(), limits::quiet_NaN()};
    for (const double start : extremes) {
        for (const double range : extremes) {
            for (const auto layout : {layout_integer_axis, layout_float_axis}) {
                const AxisTicks ticks = layout(start, range);
                // A NaN in the last tick fails isfinite, and the limit on steps keeps the number
                // of ticks small for any of these pairs.
                EXPECT_TRUE(std::isfinite(ticks.last()) && ticks.last() > ticks.first &&
                            ticks.steps < 50)
                    << start << " + " << range;
            }
        }
    }
}

} // namespace
} // namespace plot
