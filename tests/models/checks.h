// Expected values in these tests are published, worked by hand, or come from an independent SciPy
// computation that optimises each textbook likelihood directly.
#pragma once

#include "models/applicability.h"
#include "models/numerics/matrix.h"

#include <gmock/gmock.h>

namespace models {

inline constexpr auto most_likely = ModelEstimationMethod::maximum_likelihood;
inline constexpr auto least_squares = ModelEstimationMethod::least_squares;

inline constexpr double root_tolerance = 1e-5;
inline constexpr double search_tolerance = 1e-3; // the trust region stops at a step of 1e-4

// Compares each value with its expected one, to a relative tolerance.
inline void expect_close(const std::vector<double>& values, const std::vector<double>& expected,
                         double tolerance = root_tolerance, int line = __builtin_LINE()) {
    ASSERT_EQ(values.size(), expected.size()) << "line " << line;
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], tolerance * std::abs(expected[i]))
            << "value " << i << " at line " << line;
}

inline std::vector<double> times_factor(std::vector<double> values, double factor) {
    for (double& value : values)
        value *= factor;
    return values;
}

// The failures before each interval.
inline std::vector<double> found_before(Series counts) {
    std::vector<double> before = running_sums(counts);
    before.insert(before.begin(), 0);
    before.pop_back();
    return before;
}

inline double statistic(const Forecasts& forecasts, ApplicabilityOption option) {
    const ApplicabilityRunOutputs outputs = applicability_analysis(forecasts, option);
    EXPECT_EQ(outputs.flag, ResultFlag::success);
    return outputs.statistic;
}

inline double accuracy(const Forecasts& forecasts) {
    return statistic(forecasts, ApplicabilityOption::accuracy);
}

// Checks a gradient and a Hessian against central differences. The Hessian must be positive
// definite at the point, or it comes back shifted.
inline void expect_derivatives(const std::function<double(const Vector&)>& value,
                               const std::function<Vector(const Vector&)>& gradient,
                               const Matrix& hessian, const Vector& point, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const double step = 1e-5 * point[i];
        Vector above = point;
        Vector below = point;
        above[i] += step;
        below[i] -= step;
        expect_close({gradient(point)[i]}, {(value(above) - value(below)) / (2 * step)});
        for (std::size_t j = 0; j < size; ++j)
            expect_close({hessian[i][j]}, {(gradient(above)[j] - gradient(below)[j]) / (2 * step)});
    }
}

} // namespace models
