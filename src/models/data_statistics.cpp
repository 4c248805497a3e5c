/*
 * Summarises a series in two passes. A sorted copy yields the median, hinges and extremes, while
 * the values in their given order yield the sum and mean. The higher moments come last, because
 * they are built on the mean and the extremes already stored in the result.
 */
#include "models/data_statistics.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

// For an even size the two indices are the middle pair; for an odd size they coincide, so the
// middle value is averaged with itself. `sorted` must not be empty.
double median(Series sorted) {
    return (sorted[sorted.size() / 2] + sorted[(sorted.size() - 1) / 2]) / 2;
}

// Powers are summed about the mean, where a large mean costs no digits, and in units of the
// range, where none can overflow.
void add_moments(Series values, DataStatistics& statistics) {
    const double range = statistics.maximum - statistics.minimum;
    // Without this exit the deviations would be 0 / 0. Skewness and kurtosis stay absent.
    if (range == 0) {
        statistics.variance = 0;
        statistics.standard_deviation = 0;
        return;
    }

    double squares = 0;
    double cubes = 0;
    double fourth_powers = 0;
    for (const double value : values) {
        const double deviation = (value - statistics.mean) / range;
        const double square = deviation * deviation;
        squares += square;
        cubes += square * deviation;
        fourth_powers += square * square;
    }

    const auto n = static_cast<double>(values.size());
    statistics.variance = range * range * squares / (n - 1);
    // Taken from the range rather than from the variance, so it can stay finite where the squared
    // range overflows.
    statistics.standard_deviation = range * std::sqrt(squares / (n - 1));
    statistics.skewness = std::sqrt(n) * cubes / std::pow(squares, 1.5);
    statistics.excess_kurtosis = n * fourth_powers / (squares * squares) - 3;
}

} // namespace

DataStatistics data_statistics(Series values) {
    if (values.empty()) {
        return {};
    }
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    // With an odd size both halves include the middle value: of five values, the hinges are the
    // second and the fourth.
    const std::size_t half = (sorted.size() + 1) / 2;
    const double total = sum(values);

    DataStatistics statistics{.sum = total,
                              .median = median(sorted),
                              .lower_hinge = median(Series(sorted).first(half)),
                              .upper_hinge = median(Series(sorted).last(half)),
                              .minimum = sorted.front(),
                              .maximum = sorted.back(),
                              .mean = total / static_cast<double>(values.size())};
    if (values.size() >= 2) {
        add_moments(values, statistics);
    }
    return statistics;
}

} // namespace models
