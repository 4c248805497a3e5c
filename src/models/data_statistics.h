// Descriptive statistics of a series.
#pragma once

#include "models/estimation.h"

#include <optional>

namespace models {

// A statistic that the data do not define is absent; an empty series gives zeros otherwise.
struct DataStatistics {
    double sum = 0;
    double median = 0;
    double lower_hinge = 0; // the median of the lower half
    double upper_hinge = 0;
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    std::optional<double> standard_deviation; // needs two values, as does the variance
    std::optional<double> variance;
    std::optional<double> skewness; // needs two different values, as does the kurtosis
    std::optional<double> excess_kurtosis;
};

DataStatistics data_statistics(Series values);

} // namespace models
