// Jelinski/Moranda, Musa basic and NHPP predict alike: each expects total (1 - e^(-rate t))
// failures by time t.
#pragma once

#include "models/estimation.h"

#include <algorithm>
#include <cmath>

namespace qolmar {

struct ExponentialDecay {
    double total = 0;
    double rate = 0;
    double elapsed = 0; // the time of the last failure
    double found = 0;   // the failures until then

    [[nodiscard]] double remaining() const { return total - found; }

    [[nodiscard]] double intensity() const { return total * rate * std::exp(-rate * elapsed); }

    // On the curve, which need not pass through the failures found.
    [[nodiscard]] double mean_failures_in(double period) const {
        return intensity() / rate * -std::expm1(-rate * period);
    }

    [[nodiscard]] double failures_in(double period) const {
        return std::min(mean_failures_in(period), remaining());
    }

    [[nodiscard]] models::FurtherTesting testing_to(double target_intensity) const {
        return {.failures = std::min((intensity() - target_intensity) / rate, remaining()),
                .time = (std::log(intensity()) - std::log(target_intensity)) / rate};
    }
};

inline ExponentialDecay decay_after(models::Series times, double total, double rate) {
    return {total, rate, models::sum(times), static_cast<double>(times.size())};
}

} // namespace qolmar
