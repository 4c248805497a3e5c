/*
 * Packs a time model's result together with its data, and derives the residuals and the chi-square
 * statistic from such a record.
 */
#include "console_modeller/plots/model_fit.h"

namespace qolmar {

ModelFitRecord time_model_fit(const Series& data, const models::FittedTimes& fit) {
    return {
        .data = data, .fitted = fit.fitted, .ks_distance = fit.distance, .verdict = fit.verdict};
}

std::vector<double> residuals(const ModelFitRecord& fit) {
    std::vector<double> differences;
    for (std::size_t i = 0; i < fit.fitted.size(); ++i) {
        // Positive where the observation exceeds the fit: 12 observed against 9.5 fitted gives
        // 2.5. The data need at least as many values as the fit.
        differences.push_back(fit.data.values[i] - fit.fitted[i]);
    }
    return differences;
}

models::ChiSquare chi_square(const ModelFitRecord& fit, double cell_frequency) {
    return models::chi_square_statistic(fit.data.values, fit.fitted, fit.parameter_count,
                                        cell_frequency);
}

} // namespace qolmar
