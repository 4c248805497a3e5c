// The Brooks/Motley model (1980): a period of length T tests the fraction W of a program that began
// with N faults. It exposes W N - alpha C of them, C having been found there before, and finds each
// with the probability 1 - (1 - q)^T. The count is binomial or Poisson.
#pragma once

#include "models/applicability.h"
#include "models/numerics/matrix.h"

namespace models {

enum class BmVariant { binomial = 1, poisson = 2 };

// Four series of one length, an element for each test period.
struct BmData {
    Series counts;
    Series lengths;
    Series fractions;    // of the program tested, above 0
    Series prior_faults; // found in earlier periods in the part tested

    [[nodiscard]] BmData first(std::size_t periods) const;
};

struct BmParameters {
    double total_faults = 0; // N
    double q = 0;            // the probability of finding a fault in one unit of testing
    double alpha = 0;        // the probability that a correction adds no fault; never estimated
};

// Filled in whatever the flag, but for `not_appropriate`.
struct BmEstimate {
    ResultFlag flag = ResultFlag::success;
    BmParameters parameters{};
    int iterations = 0;
};

// The usual start: one fault more than were found, and the mean share found in a unit of testing,
// both within the bounds of the fit.
BmParameters bm_start_values(const BmData& data, double alpha);

// Maximum likelihood. The start is clamped into the bounds of N and q. Counts that show no growth
// have no finite maximum, and give `not_appropriate`; so do Poisson counts whose likelihood sees
// only their mean W N p, not N and q apart. The estimate is the best point of the whole box, faces
// included: it is searched for from the start, the usual one and, where the usual q is 0.1 or
// more, the usual q read as a rate, and along the face of the fewest faults and each face that a
// search ends on; the lowest end is kept, and the iterations of every search are counted.
BmEstimate bm_estimate(BmVariant variant, const BmData& data, const BmParameters& start,
                       int max_iterations);

// The faults expected in one further period.
double bm_predict_period(const BmParameters& parameters, double length, double fraction,
                         double prior_faults);

std::vector<double> bm_predict_fitted(const BmParameters& parameters, const BmData& data);

// Judges the estimate from the first `fitted` periods by the one after them.
Forecast bm_forecast(BmVariant variant, const BmEstimate& estimate, const BmData& data,
                     std::size_t fitted);

// Fits each prefix from its usual start.
Forecasts bm_applicability_run(BmVariant variant, const BmData& data, PrefixRange range,
                               double alpha, int max_iterations);

// -ln of the likelihood, less its constant terms, and its derivatives by N and q. The Hessian is
// made positive definite.
double bm_log_likelihood(BmVariant variant, const BmData& data, const BmParameters& parameters);
Vector bm_gradient(BmVariant variant, const BmData& data, const BmParameters& parameters);
Matrix bm_hessian(BmVariant variant, const BmData& data, const BmParameters& parameters);

} // namespace models
