#include "models/times/littlewood_verrall.h"

#include "models/numerics/box_search.h"
#include "models/numerics/eigenvalues.h"
#include "models/numerics/sampling.h"
#include "models/numerics/special_functions.h"
#include "models/times/next_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

namespace models {
namespace {

constexpr std::size_t parameter_count = 3;
constexpr double least = 1e-10F;
constexpr double most = 1e10;

double mean_time(Series times) {
    return sum(times) / static_cast<double>(times.size());
}

// alpha has no unit; beta0 and beta1 are measured in mean times.
Box bounds_for(Series times) {
    const double mean = mean_time(times);
    return {.lower = {least, least * mean, least * mean},
            .upper = {most, most * mean, most * mean}};
}

// A failure at the time of the one before it has the density alpha / psi, which grows without
// bound as psi goes to 0: the likelihood then has no maximum. A time above 0, however small, gives
// a density that falls again once psi is below it, so only a time of exactly 0 does this.
bool holds_a_zero_time(Series times) {
    return std::ranges::find(times, 0.0) != times.end();
}

// Where beta0 and beta1 both lie on their lower bounds.
bool is_at_corner(double beta0, double beta1, const Box& bounds) {
    return beta0 <= bounds.lower[1] && beta1 <= bounds.lower[2];
}

// i^form for the time that follows `failures` failures.
double growth_after(LvForm form, std::size_t failures) {
    const double i = static_cast<int>(failures) + 1;
    return form == LvForm::linear ? i : i * i;
}

// Its mean over n times.
double mean_growth(LvForm form, double n) {
    return form == LvForm::linear ? (n + 1) / 2 : (n + 1) * (2 * n + 1) / 6;
}

double psi_after(const LvEstimate& estimate, std::size_t failures) {
    return estimate.beta0 + estimate.beta1 * growth_after(estimate.form, failures);
}

// -ln L = -n ln alpha + (alpha + 1) sum ln(1 + x / psi) + sum ln psi, with its derivatives.
//
// Evaluating all the models spends most of its time here: hence one pass, and no logarithm in it.
// On data that look exponential alpha and psi grow very large together, so 1 / psi - 1 / (x + psi)
// is never formed by subtraction.
Expansion likelihood(Series times, LvForm form, const Vector& parameters) {
    const auto [alpha, beta0, beta1] = parameters;
    const double first_psi = beta0 + beta1;
    const double relative_beta1 = beta1 / first_psi;
    LogSum spread;     // of ln(1 + x / psi)
    LogSum psi_growth; // of ln(psi / first_psi)
    Vector gradient{};
    Matrix hessian{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double growth = growth_after(form, i);
        const double psi = beta0 + beta1 * growth;
        const double per_psi = 1 / psi;
        const double per_sum = 1 / (times[i] + psi);
        const double gap = times[i] * per_psi * per_sum;
        const double slope = per_sum - alpha * gap;
        const double curvature = alpha * gap * (per_psi + per_sum) - per_sum * per_sum;

        spread.add(times[i] * per_psi);
        psi_growth.add(relative_beta1 * (growth - 1));
        gradient[1] += slope;
        gradient[2] += slope * growth;
        hessian[0][1] -= gap;
        hessian[0][2] -= gap * growth;
        hessian[1][1] += curvature;
        hessian[1][2] += curvature * growth;
        hessian[2][2] += curvature * growth * growth;
    }

    const auto n = static_cast<double>(times.size());
    gradient[0] = spread.total() - n / alpha;
    hessian[0][0] = n / (alpha * alpha);
    hessian[1][0] = hessian[0][1];
    hessian[2][0] = hessian[0][2];
    hessian[2][1] = hessian[1][2];
    const double value =
        n * std::log(first_psi / alpha) + (alpha + 1) * spread.total() + psi_growth.total();
    return {value, gradient, hessian};
}

// sum ln(1 + x / psi), of which alpha's best is n over it.
double spread_at(Series times, LvForm form, double beta0, double beta1) {
    LogSum spread;
    for (std::size_t i = 0; i < times.size(); ++i) {
        spread.add(times[i] / (beta0 + beta1 * growth_after(form, i)));
    }
    return spread.total();
}

// sum ln psi.
double log_psi_at(std::size_t count, LvForm form, double beta0, double beta1) {
    const double first_psi = beta0 + beta1;
    LogSum psi_growth; // of ln(psi / first_psi)
    for (std::size_t i = 0; i < count; ++i) {
        psi_growth.add(beta1 / first_psi * (growth_after(form, i) - 1));
    }
    return static_cast<double>(count) * std::log(first_psi) + psi_growth.total();
}

// The start's scale, with the alpha that is most likely under it.
Vector starting_point(Series times, LvForm form, LvStart start, const Box& bounds) {
    const double beta0 = std::clamp(start.beta0, bounds.lower[1], bounds.upper[1]);
    const double beta1 = std::clamp(start.beta1, bounds.lower[2], bounds.upper[2]);
    return {static_cast<double>(times.size()) / spread_at(times, form, beta0, beta1), beta0, beta1};
}

// Alpha is measured against itself, and each beta by its part in psi, so that neither the unit of
// time nor a few very long times can make a large step look small.
Vector natural_units(const Vector& parameters, double growth) {
    const auto [alpha, beta0, beta1] = parameters;
    return {alpha, beta0 + beta1, beta0 / growth + beta1};
}

// The regression start and the two faces of the bounds.
std::vector<LvStart> own_starts(Series times, LvForm form) {
    const double mean = mean_time(times);
    const double growth = mean_growth(form, static_cast<double>(times.size()));
    return {lv_regression_start(times, form), {mean, 0}, {0, mean / growth}};
}

// The corner of the box, where sum ln(1 + x / psi) is `spread`. -ln L is convex in alpha, so the
// best point there has the alpha that is most likely at the corner's psi, n over that.
Face corner(Series times, const Box& bounds, double spread) {
    return {.held = {FaceSide::free, FaceSide::lower, FaceSide::lower},
            .best = Vector{static_cast<double>(times.size()) / spread, bounds.lower[1],
                           bounds.lower[2]}};
}

// All the starts sit at the scale of the mean time. Where some times are tiny against it, the
// likelihood can have its maximum at their scale, heavy-tailed with a small alpha, far below the
// starts and away from every face; where the best of the starts lies on a face, it can be one end
// of a trough whose other end, inside the box, is lower; a search that crept along a ridge to its
// limit of iterations says little of where the best point is; and with few times the likelihood
// is flat over decades of the betas, with troughs far apart that differ by hundredths, so that
// the starts can end in the wrong one inside the box while the best lies on a face or towards the
// exponential limit.
//
// Below psi(b) = b0 + b1 i^form, with b0 a hundredth of the mean time and b1 that over the mean of
// i^form, no point is lower than this bound, which takes a pass over the times besides the
// corner's: sum ln(1 + x / psi) falls as psi grows, so it is at least its value S there;
// sum ln(psi + x) rises, so it is at least its value at the corner; and with alpha at n / S, the
// best for each S, -ln L = n + n ln(S / n) + sum ln(psi + x).
constexpr double small_scale = 1e-2;

double least_below_small_scale(Series times, LvForm form, const Box& bounds, double corner_spread) {
    const auto n = static_cast<double>(times.size());
    const double mean = mean_time(times);
    const double growth = mean_growth(form, n);
    const double spread = spread_at(times, form, small_scale * mean, small_scale * mean / growth);
    return n + n * std::log(spread / n) + corner_spread +
           log_psi_at(times.size(), form, bounds.lower[1], bounds.lower[2]);
}

// A survey of the box from its corner to `top` mean times in beta0, and as far in beta1 measured
// in mean times over the mean of i^form (each clamped into its bounds): -ln L, with alpha at its
// best, at `side` x `side` points evenly on a ratio scale. The lowest `survey_minima` points no
// higher than their eight neighbours are further starts.
struct Survey {
    double top;
    int side;
};

// Where the best end lies on a face of a beta or did not converge, or the times are few: every
// second power of ten.
constexpr Survey whole_box{most, 11};
// Up to so many times the whole box is surveyed in every fit. Its 242 passes over them cost less
// than 30 evaluations of -ln L over 1000 times, and a series so short is most often where the
// starts miss the best.
constexpr std::size_t few_times = 100;
// Where the bound does not rule out a lower point below the small scale: every power of ten there.
constexpr Survey below_small_scale{small_scale, 9};
constexpr std::size_t survey_minima = 3;

struct Surveyed {
    Vector point;
    double value;
};

// The survey's points, row by row of beta0.
std::vector<Surveyed> survey_of(Series times, LvForm form, const Box& bounds,
                                const Survey& survey) {
    const double mean = mean_time(times);
    const double growth = mean_growth(form, static_cast<double>(times.size()));
    const auto at_share = [&](int k) {
        return between(least * mean, survey.top * mean, static_cast<double>(k) / (survey.side - 1));
    };
    std::vector<Surveyed> grid;
    for (int k0 = 0; k0 < survey.side; ++k0) {
        for (int k1 = 0; k1 < survey.side; ++k1) {
            const Vector point =
                starting_point(times, form, {at_share(k0), at_share(k1) / growth}, bounds);
            grid.push_back({point, likelihood(times, form, point).value});
        }
    }
    return grid;
}

bool is_no_higher_than_its_neighbours(const std::vector<Surveyed>& grid, int side, int k0, int k1) {
    const double value = grid[k0 * side + k1].value;
    for (int n0 = std::max(k0 - 1, 0); n0 <= std::min(k0 + 1, side - 1); ++n0) {
        for (int n1 = std::max(k1 - 1, 0); n1 <= std::min(k1 + 1, side - 1); ++n1) {
            if (grid[n0 * side + n1].value < value) {
                return false;
            }
        }
    }
    return std::isfinite(value);
}

void add_survey_minima(Series times, LvForm form, const Box& bounds, const Survey& survey,
                       std::vector<Vector>& starts) {
    const std::vector<Surveyed> grid = survey_of(times, form, bounds, survey);
    std::vector<Surveyed> minima;
    for (int k0 = 0; k0 < survey.side; ++k0) {
        for (int k1 = 0; k1 < survey.side; ++k1) {
            if (is_no_higher_than_its_neighbours(grid, survey.side, k0, k1)) {
                minima.push_back(grid[k0 * survey.side + k1]);
            }
        }
    }
    std::ranges::stable_sort(minima, {}, &Surveyed::value);
    for (std::size_t k = 0; k < minima.size() && k < survey_minima; ++k) {
        starts.push_back(minima[k].point);
    }
}

// Where the best end lies on a face of a beta, the other end of a trough inside the box is sought
// from there too, with the beta held moved into the box: to these shares of the end's first psi.
constexpr std::array off_the_face{0.1, 1.0, 10.0};

void add_starts_off_the_face(Series times, LvForm form, const Box& bounds,
                             const TrustRegionResult& best, std::vector<Vector>& starts) {
    const double first_psi = best.point[1] + best.point[2];
    for (const std::size_t held : {1, 2}) {
        if (!best.held[held]) {
            continue;
        }
        for (const double share : off_the_face) {
            Vector moved = best.point;
            moved[held] = share * first_psi;
            starts.push_back(starting_point(times, form, {moved[1], moved[2]}, bounds));
        }
    }
}

// Towards the exponential limit alpha and psi grow together along a ridge, on which a search climbs
// on and on; a lower point can lie further down it. A point beyond `towards_the_limit` in alpha
// stands for the ridge: the box is searched from it moved down the ridge, psi / alpha kept, to
// these alphas.
constexpr double towards_the_limit = 1e4;
constexpr std::array down_the_ridge{1.0, 10.0, 100.0, 1000.0};

// From the best end where it lies towards the limit, or else from the first of the further starts
// that does, which are in the order named, each survey's lowest first.
void add_starts_down_the_ridge(Series times, LvForm form, const Box& bounds,
                               const TrustRegionResult& best, std::vector<Vector>& starts) {
    const auto towards = [](const Vector& point) { return point[0] > towards_the_limit; };
    const auto further = std::ranges::find_if(starts, towards);
    if (!towards(best.point) && further == starts.end()) {
        return;
    }
    const Vector on_the_ridge = towards(best.point) ? best.point : *further;
    for (const double alpha : down_the_ridge) {
        const double share = alpha / on_the_ridge[0];
        starts.push_back(starting_point(
            times, form, {share * on_the_ridge[1], share * on_the_ridge[2]}, bounds));
    }
}

std::vector<Vector> further_starts_where_in_doubt(Series times, LvForm form, const Box& bounds,
                                                  double corner_spread,
                                                  const TrustRegionResult& best) {
    std::vector<Vector> starts;
    const bool on_a_face = best.held[1] || best.held[2];
    add_starts_off_the_face(times, form, bounds, best, starts);
    if (on_a_face || best.flag != ResultFlag::success || times.size() <= few_times) {
        add_survey_minima(times, form, bounds, whole_box, starts);
    }
    if (least_below_small_scale(times, form, bounds, corner_spread) <= best.value) {
        add_survey_minima(times, form, bounds, below_small_scale, starts);
    }
    add_starts_down_the_ridge(times, form, bounds, best, starts);
    return starts;
}

// The best point of the box: from each start, along each face that a search ends on, at the
// corner, and from further starts where in doubt. A time below the lower limit of psi can make the
// corner the best point of the box, which is no maximum, for the likelihood goes on rising beyond
// it.
LvEstimate best_fit_as_given(Series times, LvForm form, const std::vector<LvStart>& starts,
                             EqualEnds equal_ends, int max_iterations) {
    const double growth = mean_growth(form, static_cast<double>(times.size()));
    const Box bounds = bounds_for(times);
    const double corner_spread = spread_at(times, form, bounds.lower[1], bounds.lower[2]);
    BoxSearch search{
        .problem = {
            .objective = [&](const Vector& point) { return likelihood(times, form, point); },
            .size = parameter_count,
            .bounds = bounds,
            .max_iterations = max_iterations,
            .step_tolerance = 1e-4F,
            .gradient_tolerance = 1e-8F,
            .units = [&](const Vector& point) { return natural_units(point, growth); }},
        .faces = {corner(times, bounds, corner_spread)},
        .equal_ends = equal_ends,
        .further_starts = [&](const TrustRegionResult& best) {
            return further_starts_where_in_doubt(times, form, bounds, corner_spread, best);
        }};
    for (const LvStart start : starts) {
        search.starts.push_back(starting_point(times, form, start, bounds));
    }
    const TrustRegionResult best = best_in_box(search);
    if (is_at_corner(best.point[1], best.point[2], bounds)) {
        return {.flag = ResultFlag::not_appropriate, .form = form, .iterations = best.iterations};
    }
    return {.flag = best.flag,
            .form = form,
            .alpha = best.point[0],
            .beta0 = best.point[1],
            .beta1 = best.point[2],
            .iterations = best.iterations,
            .objective = best.value};
}

// The derivatives of -ln L hold 1 / psi^2, which leaves the range of doubles where the times are
// beyond about 1e+-130. Such times are searched in a unit of a power of two near the longest,
// which changes no digit of them; within 2^+-64 of 1 no unit is needed, and the fits stay as they
// were.
int unit_exponent(Series times) {
    const int exponent = std::ilogb(std::ranges::max(times));
    return std::abs(exponent) > 64 ? exponent : 0;
}

// In a unit of 2^e, the times and the betas are 2^-e as long, and -ln L is n e ln 2 less.
LvEstimate best_fit(Series times, LvForm form, const std::vector<LvStart>& starts,
                    EqualEnds equal_ends, int max_iterations) {
    if (!can_be_fitted(times) || holds_a_zero_time(times)) {
        return {.flag = ResultFlag::not_appropriate, .form = form};
    }
    const int exponent = unit_exponent(times);
    if (exponent == 0) {
        return best_fit_as_given(times, form, starts, equal_ends, max_iterations);
    }
    const std::vector<double> in_unit = in_power_of_two_unit(times, exponent);
    std::vector<LvStart> starts_in_unit;
    for (const LvStart start : starts) {
        starts_in_unit.push_back(
            {std::ldexp(start.beta0, -exponent), std::ldexp(start.beta1, -exponent)});
    }
    LvEstimate estimate =
        best_fit_as_given(in_unit, form, starts_in_unit, equal_ends, max_iterations);
    if (estimate.flag != ResultFlag::not_appropriate) {
        estimate.beta0 = std::ldexp(estimate.beta0, exponent);
        estimate.beta1 = std::ldexp(estimate.beta1, exponent);
        estimate.objective += static_cast<double>(times.size()) * exponent * std::numbers::ln2;
    }
    return estimate;
}

} // namespace

LvEstimate lv_estimate(Series times, LvForm form, LvStart start, int max_iterations) {
    std::vector<LvStart> starts{start};
    std::ranges::copy(own_starts(times, form), std::back_inserter(starts));
    return best_fit(times, form, starts, EqualEnds::first, max_iterations);
}

// It has always kept the lowest -ln L of its fits.
LvEstimate lv_best_estimate(Series times, LvForm form, int max_iterations) {
    return best_fit(times, form, own_starts(times, form), EqualEnds::lowest, max_iterations);
}

bool lv_is_at_corner(const LvEstimate& estimate, Series times) {
    return is_at_corner(estimate.beta0, estimate.beta1, bounds_for(times));
}

LvEstimate lv_estimate_regression(Series times, LvForm form) {
    const auto n = static_cast<double>(times.size());
    const double mean = mean_time(times);
    const double centre = mean_growth(form, n);
    double covariance = 0;
    double variance = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double deviation = growth_after(form, i) - centre;
        covariance += deviation * (times[i] - mean);
        variance += deviation * deviation;
    }

    const double beta1 = covariance / variance;
    const double beta0 = mean - beta1 * centre;
    if (!can_be_fitted(times) || !all_finite({beta0, beta1})) {
        return {.flag = ResultFlag::not_appropriate, .form = form};
    }
    return {.flag = beta0 + beta1 < 0 ? ResultFlag::too_few_faults : ResultFlag::success,
            .form = form,
            .beta0 = beta0,
            .beta1 = beta1};
}

LvEstimate lv_estimate_least_squares(Series times, LvForm form) {
    LvEstimate estimate = lv_estimate_regression(times, form);
    if (estimate.flag == ResultFlag::not_appropriate) {
        return estimate;
    }
    estimate.alpha = 2;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double residual = times[i] - psi_after(estimate, i);
        estimate.objective += residual * residual;
    }
    return estimate;
}

LvStart lv_regression_start(Series times, LvForm form) {
    const LvEstimate line = lv_estimate_regression(times, form);
    if (line.beta0 < line.beta1) {
        return {2 * static_cast<int>(form) * line.beta1, line.beta1};
    }
    return {line.beta0, line.beta1};
}

double lv_predict_mtbnf(const LvEstimate& estimate, std::size_t observed) {
    return estimate.alpha > 1 ? psi_after(estimate, observed) / (estimate.alpha - 1) : infinity;
}

FittedTimes lv_predict_fitted(const LvEstimate& estimate, Series times) {
    std::vector<double> fitted;
    std::vector<double> u;
    for (std::size_t i = 0; i < times.size(); ++i) {
        fitted.push_back(lv_predict_mtbnf(estimate, i));
        // Where a least-squares line has fallen to zero, any time is longer than it allows.
        const double psi = psi_after(estimate, i);
        u.push_back(psi > 0 ? pareto_time(estimate.alpha, psi, times[i]).u : 1);
    }
    return test_fitted_times(std::move(fitted), std::move(u));
}

Forecast lv_forecast(const LvEstimate& estimate, Series times, std::size_t fitted) {
    return judge_next(estimate.flag, times, fitted, [&](double next) {
        return pareto_time(estimate.alpha, psi_after(estimate, fitted), next);
    });
}

Forecasts lv_applicability_run(Series times, PrefixRange range, LvForm form, int max_iterations) {
    return forecast_prefixes(range, times.size(), [&](std::size_t fitted) {
        const Series prefix = times.first(fitted);
        return lv_forecast(lv_best_estimate(prefix, form, max_iterations), times, fitted);
    });
}

double lv_log_likelihood(Series times, LvForm form, const Vector& parameters) {
    return likelihood(times, form, parameters).value;
}

Vector lv_gradient(Series times, LvForm form, const Vector& parameters) {
    return likelihood(times, form, parameters).gradient;
}

Matrix lv_hessian(Series times, LvForm form, const Vector& parameters) {
    return positive_definite(likelihood(times, form, parameters).hessian, parameter_count);
}

} // namespace models
