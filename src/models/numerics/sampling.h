// Where to sample a range that searches look over.
#pragma once

#include <cmath>

namespace models {

// A share of the way from one value to another: evenly on a ratio scale where both are above 0,
// for such ranges span several powers of ten, and evenly otherwise.
inline double between(double from, double to, double share) {
    return from > 0 && to > 0 ? from * std::pow(to / from, share) : from + (to - from) * share;
}

} // namespace models
