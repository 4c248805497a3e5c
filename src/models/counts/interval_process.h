// What NHPP (intervals) and the S-shaped model share. Each is a Poisson process that finds a
// faults in all, at a pace set by the rate b, and is fitted to counts by interval.
#pragma once

#include "models/applicability.h"

namespace models {

/// Two series of one length, an element for each interval.
struct IntervalData {
    Series counts;
    Series ends; ///< cumulative: the `running_sums` of the interval lengths

    [[nodiscard]] IntervalData first(std::size_t intervals) const;

    /// When the interval with this index began.
    [[nodiscard]] double start(std::size_t index) const;
};

/// Bounds come with maximum likelihood only. All 0 when the data are not appropriate.
struct IntervalEstimate {
    ResultFlag flag = ResultFlag::success;
    Bounded b{}; ///< the detection rate
    Bounded a{}; ///< the total number of faults
};

} // namespace models
