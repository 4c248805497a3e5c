/*
 * Draws failure times and counts from Mersenne Twister engines with fixed seeds, whose output the
 * C++ standard fixes. The formulas turn that output into samples directly, since the library's
 * distributions may differ between implementations. Each function owns its engine, so one call
 * does not affect another.
 */
#include "harness/data_sets.h"

#include <array>
#include <cmath>
#include <random>

namespace harness {

// A Jelinski-Moranda process with 1030 faults and a first mean time of 10, to four decimals.
std::vector<double> long_times() {
    std::mt19937 generator(1);
    std::vector<double> times(1000);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The added half keeps the value strictly between 0 and 1, so the logarithm is finite and
        // below zero.
        const double uniform = (static_cast<double>(generator()) + 0.5) / 0x1p32;
        const double mean = 10.0 * 1030 / static_cast<double>(1030 - i);
        // Rounding up keeps every time at 0.0001 or more. The mean grows from 10 at i = 0 to 10300
        // / 31, about 332, at i = 999.
        times[i] = std::ceil(-mean * std::log(uniform) * 1e4) / 1e4;
    }
    return times;
}

// By the inverse of the distribution function 1 - (psi / (x + psi))^alpha.
std::vector<double> lv_quadratic_times() {
    std::mt19937_64 generator(400);
    std::vector<double> times;
    for (int i = 1; i <= 400; ++i) {
        const double uniform = static_cast<double>(generator() >> 11) * 0x1p-53;
        const double psi = 0.01 + static_cast<double>(i) * i;
        // With alpha = 2 the exponent is -1/2: a uniform of 0.75 gives 0.25^-0.5 - 1 = 1, a time
        // equal to psi.
        times.push_back(psi * (std::pow(1 - uniform, -0.5) - 1));
    }
    return times;
}

// A Poisson count by multiplying uniforms until their product falls below e^-mean.
CountSeries long_counts(PeriodLengths lengths) {
    std::mt19937 generator(600);
    const auto uniform = [&] { return (static_cast<double>(generator()) + 0.5) / 0x1p32; };
    const auto length = [&] {
        constexpr std::array<double, 5> five{0.5, 1, 1, 1.5, 2};
        switch (lengths) {
        case PeriodLengths::equal:
            return 1.0;
        case PeriodLengths::five:
            return five.at(generator() % five.size());
        case PeriodLengths::each_different:
            return 0.5 + std::round(1.5e6 * uniform()) / 1e6;
        }
        return 1.0;
    };
    CountSeries series;
    double time = 0;
    for (int i = 0; i < 600; ++i) {
        // Lengths and counts share one engine, so a change in how lengths are drawn changes the
        // counts too.
        const double period = length();
        const double mean = 3000 * (std::exp(-0.004 * time) - std::exp(-0.004 * (time + period)));
        double count = 0;
        for (double product = uniform(); product >= std::exp(-mean); product *= uniform()) {
            ++count;
        }
        series.counts.push_back(count);
        series.lengths.push_back(period);
        time += period;
    }
    return series;
}

} // namespace harness
