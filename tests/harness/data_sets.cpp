#include "harness/data_sets.h"

#include <cmath>
#include <random>

namespace harness {

// Exponential times whose mean grows geometrically from 10, rounded to four decimals.
std::vector<double> long_times() {
    std::mt19937 generator(1);
    std::vector<double> times(1000);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double uniform = (static_cast<double>(generator()) + 0.5) / 0x1p32;
        const double mean = 10 * std::exp(0.0027 * static_cast<double>(i));
        times[i] = std::ceil(-mean * std::log(uniform) * 1e4) / 1e4;
    }
    return times;
}

} // namespace harness
