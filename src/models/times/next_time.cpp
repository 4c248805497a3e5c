#include "models/times/next_time.h"

#include <cmath>
#include <numbers>

namespace models {
namespace {

using std::numbers::ln2;

// With the hazard h at the time observed and its integral H until then, the density is h e^-H and
// the distribution function 1 - e^-H. At the median H is ln 2.
Forecast from_hazard(double log_hazard, double integrated_hazard, double median) {
    return {.accuracy = integrated_hazard - log_hazard,
            .u = -std::expm1(-integrated_hazard),
            .median = median};
}

} // namespace

Forecast exponential_time(double rate, double time) {
    return from_hazard(std::log(rate), rate * time, ln2 / rate);
}

FittedTimes fit_exponential_times(Series times,
                                  const std::function<double(std::size_t)>& hazard_after) {
    std::vector<double> fitted;
    std::vector<double> u;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double hazard = hazard_after(i);
        fitted.push_back(1 / hazard);
        u.push_back(exponential_time(hazard, times[i]).u);
    }
    return test_fitted_times(std::move(fitted), std::move(u));
}

Forecast pareto_time(double shape, double scale, double time) {
    return from_hazard(std::log(shape / (scale + time)), shape * std::log1p(time / scale),
                       scale * std::expm1(ln2 / shape));
}

Forecast remaining_faults_time(double total, double rate, double elapsed, double time) {
    const double remaining = total * std::exp(-rate * elapsed);
    return from_hazard(std::log(total * rate) - rate * (elapsed + time),
                       remaining * -std::expm1(-rate * time),
                       remaining > ln2 ? -std::log1p(-ln2 / remaining) / rate : infinity);
}

} // namespace models
