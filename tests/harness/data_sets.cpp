#include "harness/data_sets.h"

#include <cmath>
#include <random>

namespace harness {

// A Jelinski-Moranda process with 1030 faults and a first mean time of 10, to four decimals.
std::vector<double> long_times() {
    std::mt19937 generator(1);
    std::vector<double> times(1000);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double uniform = (static_cast<double>(generator()) + 0.5) / 0x1p32;
        const double mean = 10.0 * 1030 / static_cast<double>(1030 - i);
        times[i] = std::ceil(-mean * std::log(uniform) * 1e4) / 1e4;
    }
    return times;
}

} // namespace harness
