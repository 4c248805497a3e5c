#include "models/times/exponential_growth.h"

#include "models/numerics/special_functions.h"

namespace models {

std::optional<ExponentialGrowth> fit_exponential_growth(Series failure_times, double total_time,
                                                        const Brackets& brackets) {
    // The likelihood is greatest where the model's mean failure time is the one observed.
    const auto n = static_cast<double>(failure_times.size());
    const double observed_mean = sum(failure_times) / n / total_time;
    const auto root =
        find_root([&](double z) { return truncated_mean(z, 1) - observed_mean; }, brackets);
    if (!root || !std::isfinite(root->x / total_time)) {
        return std::nullopt;
    }
    return ExponentialGrowth{.total = n / -std::expm1(-root->x), .rate = root->x / total_time};
}

} // namespace models
