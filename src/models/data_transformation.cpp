/*
 * Replaces each element of a series by its transformed value, all or nothing. Each element is
 * checked before it is transformed, and the first that fails decides the flag. Results gather in a
 * separate vector and are copied back only when all are finite, so every refusal leaves the input
 * intact.
 */
#include "models/data_transformation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace models {
namespace {

constexpr double least_argument = 1e-10F;

TransformFlag check(double x, Transformation transformation, double a, double b) {
    if (transformation == Transformation::logarithm && a * x + b < least_argument) {
        return TransformFlag::bad_logarithm;
    }
    // A whole power accepts any x here, even a negative one. Zero to the power -1 passes too, but
    // gives infinity and is refused later as not_finite.
    if (transformation == Transformation::power && a != std::trunc(a) && x < least_argument) {
        return TransformFlag::bad_power;
    }
    return TransformFlag::done;
}

double transformed(double x, Transformation transformation, double a, double b,
                   double previous_result) {
    switch (transformation) {
    case Transformation::logarithm:
        return std::log(a * x + b);
    case Transformation::exponential:
        return std::exp(a * x + b);
    case Transformation::power:
        return std::pow(x, a);
    case Transformation::add:
        return x + a;
    case Transformation::multiply:
        return x * a;
    case Transformation::running_sum:
        // The previous result carries the sum, so {1, 2, 3} becomes {1, 3, 6}.
        return previous_result + x;
    }
    return x;
}

} // namespace

TransformFlag transform_data(std::span<double> values, Transformation transformation, double a,
                             double b) {
    std::vector<double> results;
    for (const double x : values) {
        if (const TransformFlag flag = check(x, transformation, a, b);
            flag != TransformFlag::done) {
            return flag;
        }
        results.push_back(
            transformed(x, transformation, a, b, results.empty() ? 0 : results.back()));
    }
    // This also catches NaN input to a logarithm, since NaN is not below the least argument and so
    // passes the check.
    if (!std::ranges::all_of(results, [](double result) { return std::isfinite(result); })) {
        return TransformFlag::not_finite;
    }
    std::ranges::copy(results, values.begin());
    return TransformFlag::done;
}

} // namespace models
