#include "console_modeller/plots/smoother.h"

#include <algorithm>

namespace qolmar {
namespace {

using Values = std::vector<double>;

bool is_peak_or_valley(double before, double value, double after) {
    return (value > before && value > after) || (value < before && value < after);
}

// Replaces a value by the median of it and two others; true if that changes it.
bool take_median(double& value, double one, double other) {
    if (!is_peak_or_valley(one, value, other)) {
        return false;
    }
    value = value > one ? std::max(one, other) : std::min(one, other);
    return true;
}

// Tukey's end-value rule: the median of an end, its neighbour, and the line through the two
// nearest values carried one step beyond the end.
bool smooth_end(double& end, double neighbour, double next) {
    return take_median(end, 3 * neighbour - 2 * next, neighbour);
}

// "3R".
void take_running_medians(Values& y) {
    const std::size_t n = y.size();
    for (bool changed = true; changed;) {
        changed = false;
        const Values before = y;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            changed |= take_median(y[i], before[i - 1], before[i + 1]);
        }
    }
    smooth_end(y[0], y[1], y[2]);
    smooth_end(y[n - 1], y[n - 2], y[n - 3]);
}

// "S": a peak or valley that is two values wide survives running medians, so each of the two is
// treated as the end of its side of the series. True if that changes anything.
bool split_flats(Values& y) {
    const Values before = y;
    const std::size_t n = y.size();
    bool changed = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A flat at an end of the series has its one neighbour on both sides.
        const double left = before[i > 0 ? i - 1 : 2];
        const double right = before[i + 2 < n ? i + 2 : n - 3];
        if (before[i] != before[i + 1] || !is_peak_or_valley(left, before[i], right)) {
            continue;
        }
        if (i >= 2) {
            changed |= smooth_end(y[i], left, before[i - 2]);
        }
        if (i + 3 < n) {
            changed |= smooth_end(y[i + 1], right, before[i + 3]);
        }
    }
    return changed;
}

// "H".
void hann(Values& y) {
    const Values before = y;
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        y[i] = (before[i - 1] + 2 * before[i] + before[i + 1]) / 4;
    }
}

} // namespace

Values smooth_3rssh(Values values) {
    take_running_medians(values);
    for (int round = 0; round < 2 && split_flats(values); ++round) {
        take_running_medians(values);
    }
    hann(values);
    return values;
}

Values smooth_twice(std::span<const double> values) {
    Values smooth = smooth_3rssh({values.begin(), values.end()});
    Values rough;
    for (std::size_t i = 0; i < values.size(); ++i) {
        rough.push_back(values[i] - smooth[i]);
    }
    rough = smooth_3rssh(rough);
    for (std::size_t i = 0; i < values.size(); ++i) {
        smooth[i] += rough[i];
    }
    return smooth;
}

} // namespace qolmar
