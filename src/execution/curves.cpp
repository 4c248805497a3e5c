/*
 * Turns a model's fitted parameters into its curves of intensity, cumulative failures and
 * reliability. `curve` walks the points in order, keeping the elapsed time and the failures so far
 * in a `Point`, and `curve_values` hands each point to the formula of the model. The two public
 * functions run the same walk and keep different parts: `compute_model_curves` the intensity and
 * the failures, `model_reliability` the reliability for a given interval. Both need the estimates
 * of the last step and the predictions to be in the blocks already.
 */
#include "execution/curves.h"

#include <cmath>

namespace execution {
namespace {

// Marks a value that the formula can't give. It passes through later arithmetic, so whatever is
// derived from it has no value either.
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

// Where a curve is taken.
struct Point {
    std::size_t index = 0;
    double time = 0;            // elapsed at its end
    double duration = 0;        // its own length
    double prediction = 0;      // the model's value for it
    double failures_before = 0; // the cumulative failures of the point before
    double interval = 0;        // of the reliability
};

struct CurveValues {
    double intensity = 0;
    double failures = 0;
    double reliability = 0;
};

// The failures that have occurred when this many are expected, as the plots show them.
double whole_failures(double expected) {
    // The clamp is the one that `compute_model_curves` applies, so the floor is taken of the
    // number that is stored. 7.9 expected failures count as 7.
    return std::isnan(expected) ? no_value : std::floor(clamp_to_float(expected));
}

// mu(t) = total (1 - e^(-rate t)), which five of the models come down to.
CurveValues exponential_growth(double total, double rate, double time, double interval) {
    // `remaining` is the number of failures still to come. `expm1` keeps the digits that 1 - e^-x
    // would lose for a small x. The reliability is e^-(mu(t + interval) - mu(t)). A total of 100
    // and a rate of 0.01 at time 100 leave 36.8 failures, with 63.2 found and an intensity of
    // 0.368.
    const double remaining = total * std::exp(-rate * time);
    return {.intensity = rate * remaining,
            .failures = -total * std::expm1(-rate * time),
            .reliability = std::exp(remaining * std::expm1(-rate * interval))};
}

CurveValues geometric(double k, double hazard, const Point& at) {
    // The hazard falls by the factor `k` with each failure. At k = 1 the decay is zero and the
    // general formula would be 0 / 0, so the failures then grow in proportion to time. For k =
    // 0.9, a hazard of 0.2 and 7.4 expected failures, the reliability uses 0.2 * 0.9^7 = 0.096.
    const double decay = -std::log(k);
    const double exposure = hazard / k * at.time;
    const double failures = decay == 0 ? exposure : std::log1p(decay * exposure) / decay;
    if (std::isnan(failures)) { // with k > 1 the failures come ever faster, and soon without end
        return {no_value, no_value, no_value};
    }
    return {.intensity = hazard / k / (1 + decay * exposure),
            .failures = failures,
            .reliability = std::exp(-hazard * std::pow(k, whole_failures(failures)) * at.interval)};
}

// The mu at which the integral of psi = beta0 + beta1 mu^form reaches `area`. The textbook roots
// subtract nearly equal numbers when a beta is at its lower bound; these forms do not.
double lv_failures(bool linear, double beta0, double beta1, double area) {
    // With beta1 = 0 both forms are the same straight line, and the cubic would divide by zero.
    // For beta0 = 2, beta1 = 1 and an area of 6 the result is 12 / (4 + 2) = 2, and indeed 2 * 2 +
    // 2^2 / 2 = 6. A zero area is taken apart because beta0 may be zero too.
    if (linear || beta1 == 0) {
        return area == 0 ? 0 : 2 * area / (std::sqrt(2 * beta1 * area + beta0 * beta0) + beta0);
    }
    // Cardano: mu^3 + 3 p mu = 2 q has the root A - B = 2 q / (A^2 + A B + B^2), where A B = p.
    const double p = beta0 / beta1;
    // From beta0 mu + beta1 mu^3 / 3 = area. With both betas 1 and an area of 12, p = 1 and q = 18
    // lead to mu = 3.
    const double q = 1.5 * area / beta1;
    const double a = std::pow(q + std::sqrt(p * p * p + q * q), 1.0 / 3);
    const double b = p / a;
    return 2 * q / (a * a + p + b * b);
}

CurveValues littlewood_verrall(const ModelParameterTriple& fit, bool linear, const Point& at) {
    const double alpha = fit[0];
    const auto psi = [&](double failures) {
        const double scale = fit[1] + fit[2] * (linear ? failures : failures * failures);
        return scale > 0 ? scale : no_value; // a least-squares line can fall below zero
    };
    const double failures = lv_failures(linear, fit[1], fit[2], alpha * at.time);
    const double scale = psi(whole_failures(failures));
    // The expected time to the next failure, psi / (alpha - 1), is finite only for an alpha above
    // 1; otherwise the intensity is zero. The intensity uses the fractional failures, the
    // reliability the whole ones.
    return {.intensity = alpha <= 1 ? 0 : (alpha - 1) / psi(failures),
            .failures = failures,
            .reliability = std::pow(scale / (scale + at.interval), alpha)};
}

CurveValues musa_okumoto(double beta0, double initial_intensity, const Point& at) {
    // `beta0` scales the logarithm of the failures, and `beta1` follows from the intensity at time
    // zero. With 10 and 2 at time 5, `growth` is 2, the intensity 1 and the failures 10 ln 2 =
    // 6.9.
    const double beta1 = initial_intensity / beta0;
    const double growth = 1 + beta1 * at.time;
    return {.intensity = initial_intensity / growth,
            .failures = beta0 * std::log1p(beta1 * at.time),
            .reliability = std::exp(-beta0 * std::log1p(beta1 * at.interval / growth))};
}

// Each of the faults that the interval exposes escapes a unit of testing with probability 1 - q.
CurveValues brooks_motley(bool binomial, double q, const Point& at) {
    const double log_escape = std::log1p(-q);
    // Works back from the predicted failures to the faults exposed. For q = 0.1, a duration of 2
    // and a prediction of 1.9, that is 1.9 / 0.19 = 10. Over an interval of 1 the binomial form
    // then gives 0.9^10 = 0.35 and the Poisson form e^(-10 * 0.1) = 0.37.
    const double exposed = at.prediction / -std::expm1(log_escape * at.duration);
    const double log_survival = log_escape * at.interval;
    return {.intensity = at.prediction / at.duration,
            .failures = at.failures_before + at.prediction,
            .reliability =
                std::exp(exposed * (binomial ? log_survival : std::expm1(log_survival)))};
}

CurveValues generalized_poisson(const ModelParameterTriple& fit, bool schick_wolverton,
                                const Point& at) {
    const auto [phi, total, alpha] = fit;
    const double weight =
        schick_wolverton ? at.duration * at.duration / 2 : std::pow(at.duration, alpha);
    // Builds on the curve's own failures at the point before, so the points must be taken in
    // order; the first has none and uses the prediction. With phi = 0.01, a total of 100, 20
    // failures before and a weight of 2, it finds 0.01 * 80 * 2 = 1.6.
    const double found =
        at.index == 0 ? at.prediction : phi * (total - at.failures_before) * weight;
    const double intensity = at.prediction / at.duration;
    return {.intensity = intensity,
            .failures = at.failures_before + found,
            .reliability = std::exp(-intensity * at.interval)};
}

// The model counts time in intervals, from the first that it does not ignore.
CurveValues schneidewind(double beta, double alpha, const ModelledData& modelled, const Point& at) {
    const std::size_t ignored = modelled.snapshot.ignored_intervals();
    if (at.index < ignored) {
        return {};
    }
    const double length = modelled.data.front().interval_length;
    const auto intervals = static_cast<double>(at.index + 1 - ignored);
    // Time is counted in intervals here, so the reliability's interval is divided by the length on
    // the way in and the intensity on the way out. The first interval's length stands for all of
    // them.
    CurveValues values = exponential_growth(alpha / beta, beta, intervals, at.interval / length);
    values.intensity /= length;
    // The formula starts from zero after the ignored intervals, so their observed failures are
    // added back.
    for (std::size_t i = 0; i < ignored; ++i) {
        values.failures += modelled.data[i].value;
    }
    return values;
}

CurveValues s_shaped(double rate, double total, const Point& at) {
    // The failures still to come after `time`. It falls as time grows, which keeps the exponent of
    // the reliability at or below zero.
    const auto remaining = [&](double time) {
        return total * (1 + rate * time) * std::exp(-rate * time);
    };
    return {.intensity = total * rate * rate * at.time * std::exp(-rate * at.time),
            .failures = total - remaining(at.time),
            .reliability = std::exp(remaining(at.time + at.interval) - remaining(at.time))};
}

CurveValues curve_values(ModelIndex model, const ModelParameterTriple& fit,
                         const ModelledData& modelled, const Point& at) {
    const workspace::ModelOptions& options = modelled.snapshot.options;
    // The parameters sit in a different order for each model: Jelinski-Moranda has its total in
    // `fit[2]`, both NHPP models in `fit[1]` and Musa Basic in `fit[0]`. Musa Basic holds an
    // initial intensity, which is divided by the total to get the rate.
    switch (model) {
    case ModelIndex::geometric:
        return geometric(fit[0], fit[1], at);
    case ModelIndex::jelinski_moranda:
        return exponential_growth(fit[2], fit[0], at.time, at.interval);
    case ModelIndex::littlewood_verrall:
        return littlewood_verrall(fit, options.phi_form == workspace::PhiForm::linear, at);
    case ModelIndex::musa_basic:
        return exponential_growth(fit[0], double{fit[2]} / fit[0], at.time, at.interval);
    case ModelIndex::musa_okumoto:
        return musa_okumoto(fit[0], fit[2], at);
    case ModelIndex::nhpp_tbe:
    case ModelIndex::nhpp_intervals:
        return exponential_growth(fit[1], fit[0], at.time, at.interval);
    case ModelIndex::brooks_motley_bin:
    case ModelIndex::brooks_motley_pois:
        return brooks_motley(model == ModelIndex::brooks_motley_bin, fit[1], at);
    case ModelIndex::generalized_poisson:
        return generalized_poisson(
            fit, options.weighting == workspace::PoissonWeighting::schick_wolverton, at);
    case ModelIndex::schneidewind:
        return schneidewind(fit[0], fit[1], modelled, at);
    case ModelIndex::yamada_s_shaped:
        return s_shaped(fit[0], fit[1], at);
    }
    return {};
}

std::vector<CurveValues> curve(ModelIndex model, const ModelledData& modelled, double interval,
                               const ResultBlocks& blocks) {
    // One set of estimates, from the last step, draws the whole curve, including the points before
    // that step.
    const ModelParameterTriple& fit = blocks.estimates[modelled.snapshot.last_step()];
    std::vector<CurveValues> values;
    Point at{.interval = interval};
    for (const double duration : modelled.durations()) {
        at.time += duration;
        at.duration = duration;
        at.prediction = blocks.results[at.index].prediction;
        values.push_back(curve_values(model, fit, modelled, at));
        // Must come after `curve_values`, which still needs the failures of the previous point.
        at.failures_before = values.back().failures;
        ++at.index;
    }
    return values;
}

} // namespace

void compute_model_curves(ModelIndex model, const ModelledData& modelled, ResultBlocks& blocks) {
    // The interval affects only the reliability, which is dropped here, so zero will do.
    const std::vector<CurveValues> values = curve(model, modelled, 0, blocks);
    for (std::size_t i = 0; i < values.size(); ++i) {
        blocks.curves[i].intensity = clamp_to_float(values[i].intensity);
        blocks.curves[i].cumulative_failures = clamp_to_float(values[i].failures);
    }
}

void model_reliability(ModelIndex model, const ModelledData& modelled, float interval,
                       ResultBlocks& blocks) {
    const std::vector<CurveValues> values = curve(model, modelled, interval, blocks);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // For a zero interval the result is 1 outright, even where the formula has no value or
        // where Schneidewind ignores the point and returns zeros.
        blocks.curves[i].reliability = interval == 0 ? 1 : clamp_to_float(values[i].reliability);
    }
}

} // namespace execution
