// What a model made of the data: all that the fit analyses and the plot file need.
#pragma once

#include "console_modeller/data/data_store.h"
#include "models/goodness_of_fit.h"

namespace qolmar {

struct ModelFitRecord {
    Series data;
    std::vector<double> fitted; // one for each observation

    // Time models only.
    double ks_distance = 0;
    models::KolmogorovVerdict verdict = models::KolmogorovVerdict::not_significant;

    int parameter_count = 2; // count models only: how many were estimated
    Records note{};          // to be shown before the analyses
};

ModelFitRecord time_model_fit(const Series& data, const models::FittedTimes& fit);

// Data less fitted values.
std::vector<double> residuals(const ModelFitRecord& fit);

// Count models only.
models::ChiSquare chi_square(const ModelFitRecord& fit, double cell_frequency);

} // namespace qolmar
