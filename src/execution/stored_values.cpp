/*
 * Narrows a double to the float that is stored, keeping its sign.
 */
#include "execution/stored_values.h"

#include <algorithm>
#include <cmath>

namespace execution {

float clamp_to_float(double value) {
    if (std::isnan(value)) {
        return missing;
    }
    // The clamp below would raise a zero to smallest_stored.
    if (value == 0) {
        return 0;
    }
    const double magnitude = std::clamp<double>(std::abs(value), smallest_stored, infinite);
    return static_cast<float>(std::copysign(magnitude, value));
}

} // namespace execution
