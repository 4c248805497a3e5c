#include "checks.h"
#include "harness/data_sets.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/littlewood_verrall.h"
#include "models/times/musa_basic.h"
#include "models/times/musa_calendar_time.h"
#include "models/times/musa_okumoto.h"
#include "models/times/nhpp_times.h"

namespace models {
namespace {

const std::vector<double>& ntds = harness::ntds_times;
constexpr PrefixRange last_eight{26, 33};

std::vector<double> four_analyses(const Forecasts& forecasts) {
    using enum ApplicabilityOption;
    return {statistic(forecasts, accuracy), statistic(forecasts, bias), statistic(forecasts, noise),
            statistic(forecasts, trend)};
}

LvEstimate lv_fit(Series times, LvForm form) {
    return lv_estimate(times, form, lv_regression_start(times, form), 100);
}

TEST(TimeModels, MatchThePublishedEstimatesForTheFirst26NtdsTimes) {
    const Series times = Series(ntds).first(26);
    const JmEstimate jm = jm_estimate(most_likely, times);
    const NhtbeEstimate nhpp = nhtbe_estimate(running_sums(times));
    expect_close({jm.total_faults, jm.phi, nhpp.a, nhpp.b}, {31.2, 0.00685, 33.99, 0.00579}, 1e-3);
}

TEST(TimeModels, GiveTheSameEstimatesInAnyUnit) {
    for (const double unit : {1.0, 1e-6, 1440.0, 8.64e7}) {
        SCOPED_TRACE(unit);
        const std::vector<double> times = times_factor(ntds, unit);

        const GeoEstimate geo = geo_estimate(most_likely, times);
        expect_close({geo.k.value, geo.hazard.value * unit}, {0.9171547, 0.2624836});
        const GeoEstimate geo_squares = geo_estimate(least_squares, times);
        expect_close({geo_squares.k.value, geo_squares.hazard.value * unit},
                     {0.8875854, 0.5164119});

        const JmEstimate jm = jm_estimate(most_likely, times);
        expect_close({jm.total_faults, jm.phi * unit}, {34.00297, 0.004845014});
        const JmEstimate jm_squares = jm_estimate(least_squares, times);
        expect_close({jm_squares.total_faults, jm_squares.phi * unit}, {37.84842, 0.002212764});

        const LvEstimate linear = lv_fit(times, LvForm::linear);
        const LvEstimate quadratic = lv_fit(times, LvForm::quadratic);
        EXPECT_EQ(linear.flag, ResultFlag::success);
        EXPECT_EQ(quadratic.flag, ResultFlag::success);
        expect_close({linear.alpha, linear.beta0 / unit, linear.beta1 / unit},
                     {1.941879, 7.028388, 0.7923533}, search_tolerance);
        expect_close({quadratic.alpha, quadratic.beta0 / unit, quadratic.beta1 / unit},
                     {3.102719, 13.77329, 0.07109796}, search_tolerance);

        const MbEstimateOutputs basic = mb_estimate(times, 0);
        expect_close({basic.total_faults.value, basic.initial_intensity * unit},
                     {34.82678, 34.82678 * 0.004405894});
        const MoEstimate logarithmic = mo_estimate(times, sum(times));
        expect_close({logarithmic.beta0, logarithmic.beta1 * unit}, {11.60807, 0.02085847});
        const NhtbeEstimate nhpp = nhtbe_estimate(running_sums(times));
        expect_close({nhpp.a, nhpp.b * unit}, {34.82678, 0.004405894});
    }
}

TEST(TimeModels, AreJudgedByTheirForecasts) {
    expect_close(four_analyses(geo_applicability_run(ntds, last_eight)),
                 {47.57427, 0.3645677, 1.774018, 0.3361466});
    expect_close(four_analyses(jm_applicability_run(ntds, {26, 30})),
                 {27.362425, 0.31141148, 3.5390998, 0.55175951});
    expect_close(four_analyses(lv_applicability_run(ntds, last_eight, LvForm::linear, 100)),
                 {49.49829, 0.4852947, 1.096012, 0.2696362}, search_tolerance);
    expect_close(four_analyses(lv_applicability_run(ntds, last_eight, LvForm::quadratic, 100)),
                 {47.75519, 0.4034636, 1.548315, 0.2971744}, search_tolerance);
    expect_close(four_analyses(mo_applicability_run(ntds, last_eight)),
                 {46.54986, 0.3579624, 2.20734, 0.3361591});

    for (const Forecasts& forecasts : {mb_applicability_run(ntds, last_eight),
                                       nhtbe_applicability_run(running_sums(ntds), last_eight)}) {
        const std::vector<double> all = four_analyses(forecasts);
        expect_close({all[0], all[1], all[3]}, {47.02753, 0.3485574, 0.4312096});
        EXPECT_EQ(all[2], infinity) << "some fits expect too few more failures to have a median";
    }
}

TEST(TimeModels, GiveFittedValuesAndTheirKolmogorovDistance) {
    const auto last_and_distance = [](const FittedTimes& fit) {
        return std::vector{fit.fitted.back(), fit.distance};
    };
    const std::vector<double> failure_times = running_sums(ntds);
    expect_close(last_and_distance(geo_predict(geo_estimate(most_likely, ntds), ntds)),
                 {66.113841, 0.15246381});
    expect_close(last_and_distance(jm_predict_fitted(jm_estimate(most_likely, ntds), ntds)),
                 {205.78599, 0.10793961});
    expect_close(last_and_distance(lv_predict_fitted(lv_fit(ntds, LvForm::quadratic), ntds)),
                 {45.637358, 0.05752957}, search_tolerance);
    expect_close(last_and_distance(mo_predict_fitted(mo_estimate(ntds, 849), ntds)),
                 {88.340732, 0.13253242});
    expect_close(last_and_distance(mb_predict_fitted(mb_estimate(ntds, 0), ntds)),
                 {235.291, 0.10652329});
    expect_close(
        last_and_distance(nhtbe_predict_fitted(nhtbe_estimate(failure_times), failure_times)),
        {55.724907, 0.10652329});
}

TEST(TimeModels, MeansThatDoNotExistAreInfinite) {
    EXPECT_EQ(lv_predict_mtbnf({.alpha = 0.8, .beta0 = 1, .beta1 = 1}, 5), infinity);
    EXPECT_EQ(mo_predict_mean_time({.beta0 = 0.8, .beta1 = 1}, 5), infinity);
    EXPECT_EQ(jm_predict_time({.phi = 0.1, .total_faults = 12.4}, 10, 4), infinity);
}

TEST(Geometric, BoundsAreCutToWhatIsPossibleAndNeedMaximumLikelihood) {
    const GeoEstimate fit = geo_estimate(most_likely, ntds);
    expect_close({fit.k.lower, fit.k.upper}, {0.9171547 - 0.1082999, 1});
    expect_close({fit.hazard.lower, fit.hazard.upper}, {0, 0.2624836 + 0.3352468});
    expect_close({fit.mtbnf.lower, fit.mtbnf.upper},
                 {72.085813 - 49.297799, 72.085813 + 49.297799});
    expect_close({fit.purification.lower, fit.purification.upper}, {0.9471496 - 0.0612522, 1});
    EXPECT_EQ(geo_estimate(least_squares, ntds).mtbnf.upper, 0);
}

TEST(Geometric, RecoversAnExactProgressionOfAThousandTimes) {
    std::vector<double> times(1000);
    for (std::size_t i = 0; i < times.size(); ++i)
        times[i] = 1 / (0.25 * std::pow(0.99, i));
    for (const auto method : {most_likely, least_squares}) {
        const GeoEstimate fit = geo_estimate(method, times);
        expect_close({fit.k.value, fit.hazard.value}, {0.99, 0.25});
    }
}

TEST(Geometric, SearchesFourBracketsAndNoMore) {
    // Two times give k = first / second; the last bracket reaches down to 0.0624375.
    expect_close({geo_estimate(most_likely, std::vector{1.0, 16.0}).k.value}, {0.0625});
    EXPECT_EQ(geo_estimate(most_likely, std::vector{1.0, 17.0}).flag, ResultFlag::not_appropriate);
}

// One time among zeros is a likelihood that is the same for every k: no k is the answer, in any
// unit, though rounding differs from unit to unit.
TEST(Geometric, RefusesALikelihoodThatIsFlat) {
    for (const double unit : {1.0, 1.0 / 7, 24.0, 3600.0, 86400.0}) {
        SCOPED_TRACE(unit);
        const std::vector<double> times = times_factor({0, 0, 4, 0, 0}, unit);
        EXPECT_EQ(geo_estimate(most_likely, times).flag, ResultFlag::not_appropriate);
    }
}

TEST(JelinskiMoranda, AddsUpTheMeanTimesToFurtherFailures) {
    const JmEstimate fit = jm_estimate(most_likely, Series(ntds).first(26));
    expect_close({jm_predict_time(fit, 26, 3), jm_predict_time(fit, 26, 1)},
                 {108.02143, fit.mtbnf});
}

TEST(LittlewoodVerrall, DerivativesMatchDifferences) {
    for (const auto& [shape, point] : {std::pair{LvForm::linear, Vector{1.8, 6, 0.6}},
                                       std::pair{LvForm::quadratic, Vector{2.8, 11, 0.06}}}) {
        const LvForm form = shape;
        expect_derivatives([&](const Vector& x) { return lv_log_likelihood(ntds, form, x); },
                           [&](const Vector& x) { return lv_gradient(ntds, form, x); },
                           lv_hessian(ntds, form, point), point, 3);
    }
    expect_close({lv_fit(ntds, LvForm::quadratic).objective}, {127.51995});
}

TEST(LittlewoodVerrall, FindsTheMaximumFromAStartThatAnOutlierHasThrownFarOff) {
    std::vector<double> times = ntds;
    times[4] = 1e10;
    const LvEstimate fit =
        lv_estimate(times, LvForm::linear, lv_regression_start(times, LvForm::linear), 1000);
    EXPECT_EQ(fit.flag, ResultFlag::success);
    expect_close({fit.alpha, fit.beta0, fit.beta1}, {0.4903896, 1.810592, 0.08152095},
                 search_tolerance);
}

TEST(LittlewoodVerrall, KeepsTheBestOfTheFitsFromItsStarts) {
    const struct {
        const std::vector<double>& times;
        std::size_t fitted;
        std::vector<double> fit;      // alpha, beta0, the next mean time
        double objective;             // -ln L
        std::vector<double> forecast; // -ln f, u and median of the next time
    } cases[] = {
        {harness::lv_times_with_a_maximum_on_a_bound,
         21,
         {1.082689, 29.21511, 353.3119},
         109.5961472,
         {5.455159, 0.674645, 26.20236}},
        {harness::lv_times_with_a_ridge,
         18,
         {2.387474, 0.02705649, 36.54414},
         47.6133337,
         {3.144391, 0.06054938, 17.08037}},
    };
    for (const auto& [times, fitted, fit, objective, forecast] : cases) {
        SCOPED_TRACE(fitted);
        const LvEstimate best =
            lv_best_estimate(Series(times).first(fitted), LvForm::quadratic, 100);
        EXPECT_EQ(best.flag, ResultFlag::success);
        expect_close({best.alpha, best.beta0, lv_predict_mtbnf(best, fitted)}, fit,
                     search_tolerance);
        // Near a maximum the likelihood is flat, so a far smaller error tells the two apart.
        expect_close({best.objective}, {objective}, 1e-6);

        const Forecast next =
            lv_applicability_run(times, {fitted, fitted}, LvForm::quadratic, 100).front();
        expect_close({next.accuracy, next.u, next.median}, forecast, search_tolerance);
    }
    const Series bound = Series(harness::lv_times_with_a_maximum_on_a_bound).first(21);
    EXPECT_LT(lv_best_estimate(bound, LvForm::quadratic, 100).beta1, 1e-6);
}

// The bounds of the fit: of alpha, and of beta0 and beta1 in mean times.
constexpr double lv_least = 1e-10F;
constexpr double lv_most = 1e10;

// -ln L at (beta0, beta1) with the alpha that is most likely there within its bounds, from the
// density. -ln L is convex in alpha, so that is the nearest bound where the best lies beyond.
double lv_profile(Series times, LvForm form, double beta0, double beta1) {
    const auto n = static_cast<double>(times.size());
    double spread = 0;
    double log_psi = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double psi = beta0 + beta1 * std::pow(i + 1.0, static_cast<int>(form));
        spread += std::log1p(times[i] / psi);
        log_psi += std::log(psi);
    }
    const double alpha = std::clamp(n / spread, lv_least, lv_most);
    return -n * std::log(alpha) + log_psi + (alpha + 1) * spread;
}

// The lowest point of the profile over the bounds of the fit.
struct LvBoxBest {
    double objective;
    bool at_corner; // beta0 and beta1 both on their lower bounds
};

// On a grid of 8 points a decade of ln beta0 and ln beta1 (in mean times), their bounds included;
// then from each of the 16 lowest points that no neighbour is below. A narrow trough across the
// grid can be lowest between grid points far from the lowest of them.
LvBoxBest lv_best_of_the_bounds(Series times, LvForm form) {
    const double mean = sum(times) / static_cast<double>(times.size());
    const double lowest = std::log(lv_least);
    const double highest = std::log(lv_most);
    const auto at = [&](double u0, double u1) {
        const auto beta = [&](double u) { return mean * std::exp(std::clamp(u, lowest, highest)); };
        return lv_profile(times, form, beta(u0), beta(u1));
    };
    const double coarse = std::log(10.0) / 8;
    const int side = static_cast<int>(std::ceil((highest - lowest) / coarse)) + 1;
    const auto u_of = [&](int k) { return std::min(lowest + k * coarse, highest); };
    std::vector<double> grid;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            grid.push_back(at(u_of(i), u_of(j)));
        }
    }
    struct Point {
        double value, u0, u1;
    };
    std::vector<Point> minima;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            bool lowest_around = true;
            for (int di = -1; di <= 1; ++di) {
                for (int dj = -1; dj <= 1; ++dj) {
                    const int ni = i + di;
                    const int nj = j + dj;
                    lowest_around =
                        lowest_around && (ni < 0 || nj < 0 || ni >= side || nj >= side ||
                                          grid[ni * side + nj] >= grid[i * side + j]);
                }
            }
            if (lowest_around) {
                minima.push_back({grid[i * side + j], u_of(i), u_of(j)});
            }
        }
    }
    std::ranges::sort(minima, {}, &Point::value);
    minima.resize(std::min<std::size_t>(minima.size(), 16));
    // From each, a compass search over the eight neighbours at a step that halves where none is
    // lower: it walks along a trough across the grid.
    Point best{infinity, lowest, lowest};
    for (Point point : minima) {
        double step = coarse / 2;
        for (int move = 0; move < 10000 && step > coarse / 1e6; ++move) {
            const Point centre = point;
            for (int i = -1; i <= 1; ++i) {
                for (int j = -1; j <= 1; ++j) {
                    const double u0 = std::clamp(centre.u0 + i * step, lowest, highest);
                    const double u1 = std::clamp(centre.u1 + j * step, lowest, highest);
                    if (const double value = at(u0, u1); value < point.value) {
                        point = {value, u0, u1};
                    }
                }
            }
            step = point.value < centre.value ? step : step / 2;
        }
        best = point.value < best.value ? point : best;
    }
    return {best.value, best.u0 == lowest && best.u1 == lowest};
}

// Where the program picks the start. The expected -ln L come from SciPy's search of the profile
// likelihood from three starts of its own.
TEST(LittlewoodVerrall, FitsFromTheRegressionStartAndBothFacesOfTheBounds) {
    const std::vector<double> long_quadratic = harness::lv_quadratic_times();
    const std::vector<double>& missed = harness::lv_times_that_two_starts_miss;
    const struct {
        const char* name;
        const std::vector<double>& times;
        LvForm form;
        double objective;
    } cases[] = {
        // The start (0, mean time / mean of i^form) finds it.
        {"missed by the regression start and by (0, 0)", missed, LvForm::linear, 4.7437985},
        {"beta1 on its bound", missed, LvForm::quadratic, 4.8744552},
        {"a maximum near the corner", long_quadratic, LvForm::quadratic, 4373.2470835},
    };
    for (const auto& [name, times, form, objective] : cases) {
        SCOPED_TRACE(name);
        const LvEstimate best = lv_best_estimate(times, form, 1000);
        EXPECT_EQ(best.flag, ResultFlag::success);
        EXPECT_FALSE(lv_is_at_corner(best, times));
        expect_close({best.objective}, {objective}, 1e-6);
    }

    // beta0 + beta1 is below 1e-4 mean times, but neither is on its bound.
    const LvEstimate corner = lv_best_estimate(long_quadratic, LvForm::quadratic, 1000);
    expect_close({corner.alpha, corner.beta0, corner.beta1}, {2.3175422, 3.7178398, 1.3946500},
                 search_tolerance);
    EXPECT_LT(corner.beta0 + corner.beta1, 1e-4 * sum(long_quadratic) / 400);
}

// -ln L at one point, from the density alpha psi^alpha / (x + psi)^(alpha + 1), as
// -ln alpha + (alpha + 1) ln(1 + x / psi) + ln psi, which holds its digits where alpha is huge.
double lv_negative_log_likelihood(Series times, LvForm form, double alpha, double beta0,
                                  double beta1) {
    double value = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double psi = beta0 + beta1 * std::pow(i + 1.0, static_cast<int>(form));
        value += -std::log(alpha) + (alpha + 1) * std::log1p(times[i] / psi) + std::log(psi);
    }
    return value;
}

// Every way that the library fits maximum likelihood: from the usual start, from typed starts at
// QOLMAR's limits and next to the corner, from the program's own three starts, and in an analysis
// whose first fit takes the times up to the first zero.
void expect_every_fit_refused(Series times, LvForm form) {
    const double mean = sum(times) / static_cast<double>(times.size());
    for (const LvStart start :
         {lv_regression_start(times, form), LvStart{1e-7, 1e-7}, LvStart{1e7, 1e7},
          LvStart{1e-7, 1e7}, LvStart{1e7, 1e-7}, LvStart{1e-9 * mean, 1e-9 * mean}}) {
        SCOPED_TRACE(start.beta0);
        EXPECT_EQ(lv_estimate(times, form, start, 1000).flag, ResultFlag::not_appropriate);
    }
    EXPECT_EQ(lv_best_estimate(times, form, 1000).flag, ResultFlag::not_appropriate);
    const auto zero = static_cast<std::size_t>(std::ranges::find(times, 0.0) - times.begin());
    if (zero + 1 < times.size()) {
        const Forecasts run = lv_applicability_run(times, {zero + 1, times.size() - 1}, form, 1000);
        ASSERT_EQ(run.size(), 1U);
        EXPECT_EQ(run.front().flag, ResultFlag::not_appropriate);
    }
}

// A time of 0 has the density alpha / psi, which grows without bound as psi goes to 0: the
// likelihood has no maximum, wherever the zero stands and whatever the other times.
TEST(LittlewoodVerrall, FindsNoMaximumWhereATimeIsZero) {
    const std::vector<double> twelve(ntds.begin(), ntds.begin() + 12);
    std::vector<double> leading{0};
    leading.insert(leading.end(), twelve.begin(), twelve.end());
    std::vector<double> last = twelve;
    last.push_back(0);
    const struct {
        const char* name;
        std::vector<double> times;
    } cases[] = {
        {"two zeros first", {0, 0, 8.1, 31, 0.6, 22.5, 0.9, 0.4}},
        {"three zeros first", {0, 0, 0, 12, 11, 4, 7, 2, 5, 8, 5, 7}},
        {"one zero before twelve times", leading},
        {"zeros inside", {5, 6, 3, 0, 0, 0, 2, 0, 6, 1, 1, 2, 3, 7}},
        {"a zero at the end", last},
    };
    for (const auto& [name, times] : cases) {
        const double mean = sum(times) / static_cast<double>(times.size());
        for (const auto form : {LvForm::linear, LvForm::quadratic}) {
            SCOPED_TRACE(std::string(name) + (form == LvForm::linear ? ", linear" : ", quadratic"));
            // Along beta0 = beta1 the profile falls on and on, far below the bounds of the fit.
            double previous = infinity;
            for (const double share : {1e-10, 1e-100, 1e-200, 1e-300}) {
                const double value = lv_profile(times, form, share * mean, share * mean);
                EXPECT_LT(value, previous - 100);
                previous = value;
            }
            expect_every_fit_refused(times, form);
        }
    }
}

// Zeros inside a series: the fit from QOLMAR's usual start used to climb the ridge towards the
// exponential limit and stop at alpha 2.3e8, beta0 5.8e8 and beta1 2.9e6. Even within the bounds of
// the fit the corner is far more likely, and the dense profile finds nothing lower.
TEST(LittlewoodVerrall, TheCornerIsBelowTheRidgeWhereTimesAreZero) {
    const std::vector<double> times{5, 6, 3, 0, 0, 0, 2, 0, 6, 1, 1, 2, 3, 7};
    const double mean = sum(times) / 14;
    const double lowest = 1e-10F * mean;
    const double ridge = lv_negative_log_likelihood(times, LvForm::linear, 2.3e8, 5.8e8, 2.9e6);
    expect_close({ridge}, {27.219}, 1e-4);
    const struct {
        LvForm form;
        double corner;
    } cases[] = {{LvForm::linear, -18.0676}, {LvForm::quadratic, -12.9380}};
    for (const auto& [form, corner] : cases) {
        SCOPED_TRACE(static_cast<int>(form));
        expect_close({lv_profile(times, form, lowest, lowest)}, {corner}, 1e-5);
        EXPECT_LT(corner, ridge - 40);
        // Four points a decade over the whole of the bounds, beta0 and beta1 in mean times.
        for (int decade0 = -40; decade0 <= 40; ++decade0) {
            for (int decade1 = -40; decade1 <= 40; ++decade1) {
                const double beta0 = std::max(mean * std::pow(10, decade0 / 4.0), lowest);
                const double beta1 = std::max(mean * std::pow(10, decade1 / 4.0), lowest);
                EXPECT_GE(lv_profile(times, form, beta0, beta1), corner - 1e-4);
            }
        }
        expect_every_fit_refused(times, form);
    }
}

// A time above 0, however small, leaves a density that falls again once psi is below it, and with
// it a maximum. Here the eighth time is 1e-6; the maximum is that of a dense profile.
TEST(LittlewoodVerrall, KeepsTheMaximumWhereATimeIsTinyButNotZero) {
    const std::vector<double> times{2, 9, 97, 27, 53, 10, 52, 1e-6, 325, 44, 514, 136};
    const LvEstimate best = lv_best_estimate(times, LvForm::quadratic, 1000);
    EXPECT_EQ(best.flag, ResultFlag::success);
    expect_close({best.alpha, best.beta0, best.beta1}, {5.914255, 5.809326, 11.588769},
                 search_tolerance);
    expect_close({best.objective}, {62.755364}, 1e-7);
}

// Every way that the library fits maximum likelihood, judged by the profile over the bounds of the
// fit in eight units: the program's starts, QOLMAR's offered start, and typed starts at QOLMAR's
// limits and just inside them. Each succeeds at the lowest -ln L of the bounds, or, where that is
// the corner, is refused: the likelihood rises on beyond it. The figures of the cases as they were
// reported, in the unit of the times as given, check the profile.
TEST(LittlewoodVerrall, FindsTheBestPointOfTheBoundsFromEveryStart) {
    const std::vector<double> growth_in_bursts =
        times_factor({0.02756, 0.672,  0.0593, 0.7788, 0.2505, 8.121, 0.7348, 27.02,  0.3393,
                      0.1511,  0.5288, 57.44,  1.889,  17.7,   4.449, 7.24,   0.1942, 1.556,
                      8.063,   4.186,  40.88,  7.675,  7.328,  28.78, 11.56,  9.566,  9.059,
                      21.24,   218.6,  146.9,  8.961,  498.7,  1.54,  23.97,  48.03},
                     0.1);
    const struct {
        const char* name;
        std::vector<double> times;
        LvForm form;
        double best; // -ln L, or that of the corner where it is the best
    } cases[] = {
        // The search from every start climbed towards the exponential limit, to 2.868.
        {"a time below the least psi", {1, 1e-12, 2}, LvForm::linear, -10.128779},
        {"a time below the least psi, quadratic", {1, 1e-12, 2}, LvForm::quadratic, -9.681553},
        // The fit of the zeros themselves used to end at 27.217.
        {"zeros read as 1e-300",
         {5, 6, 3, 1e-300, 1e-300, 1e-300, 2, 1e-300, 6, 1, 1, 2, 3, 7},
         LvForm::linear,
         -18.067601},
        // The program's three starts ended at 18.2875.
        {"the best on the face of beta1",
         {23.15048, 63.63225, 2.3266, 2.83834, 0.001},
         LvForm::linear,
         18.021137},
        {"the best on the face of beta1, quadratic",
         {23.15048, 63.63225, 2.3266, 2.83834, 0.001},
         LvForm::quadratic,
         18.021147},
        // From (1e7, 1e7) the search stopped on the ridge towards the exponential limit, 9.49
        // above the best.
        {"growth in bursts", growth_in_bursts, LvForm::quadratic, 40.111596},
        // Every start climbed the ridge towards the exponential limit, to 31.3608; the best is
        // heavy-tailed, at the scale of the tiny time.
        {"a tiny time among long ones",
         {607.4, 0.009963, 994.1, 3489},
         LvForm::quadratic,
         30.204714},
        // Every start climbed to alpha's upper limit, 168.5086, and so did those of a survey of
        // the whole box at every second power of ten: the best, on the face of beta1, is at the
        // scale of the tiny times.
        {"tiny times among long ones, on the face of beta1",
         {395.7, 386.5,    0.0003881, 0.007295, 293,   113.8,    537.7, 259.8,    198.2,
          156.4, 131,      10.16,     398.6,    90.07, 8.242,    166.6, 439.9,    570.4,
          124.7, 0.003033, 362.5,     238.5,    829.1, 0.004088, 557.6, 0.0003848},
         LvForm::linear,
         168.339248},
        // Every start, and the lowest points of a survey of the whole box, ended on the face of
        // beta0 at 117.7176; the other end of that trough lies inside, at beta0 = 0.33 mean times.
        {"a trough from the face of beta0, linear",
         {0.3041, 24.74, 49.03, 6.492, 0.4005, 23.63, 10.39, 6.858,   12.5,
          196.4,  149.9, 17.37, 90.3,  19.16,  73.54, 1.678, 0.08332, 21.2,
          29.55,  75.8,  32.52, 160.3, 51.55,  59.29, 0.4781},
         LvForm::linear,
         117.658588},
        // In units of 1e-154 the searches ended with flag 2: 1 / psi^2 underflowed.
        {"times of about 1e154 units",
         {5.467, 19.04, 2.553, 17.76, 104.8, 40.6, 6.101, 15.81, 10.98, 21.4, 4.145, 5.808, 11.21,
          108, 202.3, 22.32, 125.4, 28.77, 187.3},
         LvForm::linear,
         89.224463},
        // Every start ended on the face of beta0 at 108.4243, one end of a trough whose other
        // end lies inside.
        {"a trough from the face of beta0",
         {0.1506, 15.38, 4.245, 1.709, 21.29, 24.88, 21.65, 27.92, 10.52, 13.06, 237.5,
          19.82,  14.87, 1.87,  3.76,  148.6, 163.3, 208.7, 37.54, 190.1, 313.8, 816.7},
         LvForm::quadratic,
         108.414965},
        // Five times: every start ended in a trough inside the box at 17.071270; the best lies
        // on the face of beta0, far from it, across a likelihood flat to hundredths.
        {"few times, the best on the face of beta0",
         {2.627, 8.993, 2.339, 54.93, 1.157},
         LvForm::linear,
         17.065025},
        // Every start ended in a trough at alpha 2.56, 37.073023; the best is towards the
        // exponential limit, at alpha's upper bound.
        {"few times, the best towards the exponential limit",
         {2.031, 1.75789e-11, 37.86, 11.92, 3.048, 36.42, 13.9, 11.73, 11.88, 22.89},
         LvForm::quadratic,
         37.038501},
        // Every start ended on the face of beta0, and the survey's lowest point climbed the ridge
        // towards the exponential limit, to 107.733334; the best lies down that ridge, at alpha
        // 32.6.
        {"two times far below the least psi, the best down the ridge",
         {1e-100, 41.03, 18.99, 1e-100, 5.144, 0.4527, 4.832, 3.299, 35.1,
          13.66,  3.851, 14.15, 30.78,  88.52, 1.679,  13.38, 51.27, 75.67,
          56.51,  6.012, 9.636, 32.93,  27.32, 23.23,  62.72, 41.19},
         LvForm::linear,
         107.730478},
    };
    // 1e+-154 too, where the derivatives of -ln L in the unit of the times leave the range of
    // doubles.
    const double units[] = {0.1, 1.0 / 7, 1, 24, 3600, 86400, 1e154, 1e-154};
    for (const auto& [name, given, form, best] : cases) {
        SCOPED_TRACE(name);
        const LvBoxBest box = lv_best_of_the_bounds(given, form);
        expect_close({box.objective}, {best}, 1e-6);
        for (const double unit : units) {
            SCOPED_TRACE(unit);
            const std::vector<double> times = times_factor(given, unit);
            const double lowest =
                box.objective + static_cast<double>(times.size()) * std::log(unit);
            std::vector<LvEstimate> fits{
                lv_best_estimate(times, form, 1000), lv_best_estimate(times, form, 100),
                lv_estimate(times, form, lv_regression_start(times, form), 1000)};
            for (const double beta0 : {1e-7, 1.1e-7, 0.9e7, 1e7}) {
                for (const double beta1 : {1e-7, 1.1e-7, 0.9e7, 1e7}) {
                    fits.push_back(lv_estimate(times, form, {beta0, beta1}, 1000));
                }
            }
            for (const LvEstimate& fit : fits) {
                if (box.at_corner) {
                    EXPECT_EQ(fit.flag, ResultFlag::not_appropriate);
                    continue;
                }
                EXPECT_EQ(fit.flag, ResultFlag::success);
                const double objective =
                    lv_negative_log_likelihood(times, form, fit.alpha, fit.beta0, fit.beta1);
                EXPECT_NEAR(objective, lowest, 1e-6 * std::abs(lowest));
                EXPECT_NEAR(fit.objective, objective, 1e-9 * std::abs(lowest));
            }
        }
    }
}

// Times no more scattered than exponential ones: the likelihood rises towards the exponential
// limit, and the best point of the bounds lies on those of alpha and beta0.
TEST(LittlewoodVerrall, StaysOnTheBoundsWhereTheTimesShowNoGrowth) {
    const std::vector<double> times{5, 7, 6, 4, 8, 6, 5, 7, 6, 5, 7, 4};
    const double mean = sum(times) / 12;
    for (const auto form : {LvForm::linear, LvForm::quadratic}) {
        SCOPED_TRACE(static_cast<int>(form));
        const LvBoxBest box = lv_best_of_the_bounds(times, form);
        EXPECT_FALSE(box.at_corner);
        for (const LvEstimate& fit :
             {lv_best_estimate(times, form, 1000),
              lv_estimate(times, form, lv_regression_start(times, form), 1000)}) {
            EXPECT_EQ(fit.flag, ResultFlag::success);
            expect_close({fit.alpha, fit.beta0}, {lv_most, lv_most * mean}, 1e-9);
            expect_close({fit.objective}, {box.objective}, 1e-9);
        }
    }
}

// The bounds of beta0 and beta1 are in mean times, so no fit, even one that reaches them, depends
// on the unit. Its path may: the trust region grows and shrinks by the size of -ln L, which the
// unit shifts.
TEST(LittlewoodVerrall, FitsTheSameInAnyUnit) {
    for (const auto& [times, fitted] : {std::pair{harness::lv_times_with_a_maximum_on_a_bound, 21},
                                        {harness::lv_times_with_a_ridge, 18}}) {
        const Series days = Series(times).first(fitted);
        for (const LvStart start : {LvStart{}, lv_regression_start(days, LvForm::quadratic)}) {
            const LvEstimate fit = lv_estimate(days, LvForm::quadratic, start, 100);
            for (const double unit : {86400.0, 1.0 / 24, 1e-6}) {
                SCOPED_TRACE(unit);
                const std::vector<double> times_in_unit =
                    times_factor({days.begin(), days.end()}, unit);
                const LvEstimate same = lv_estimate(times_in_unit, LvForm::quadratic,
                                                    {start.beta0 * unit, start.beta1 * unit}, 100);
                EXPECT_EQ(same.flag, fit.flag);
                expect_close({same.alpha, same.beta0 / unit, same.beta1 / unit},
                             {fit.alpha, fit.beta0, fit.beta1}, search_tolerance);
                expect_close({same.objective - static_cast<double>(fitted) * std::log(unit)},
                             {fit.objective}, 1e-6);
            }
        }
    }
}

TEST(LittlewoodVerrall, LeastSquaresIsTheRegressionAndRefusesANegativeFirstMean) {
    const LvEstimate line = lv_estimate_least_squares(ntds, LvForm::quadratic);
    EXPECT_EQ(line.flag, ResultFlag::too_few_faults);
    expect_close({line.alpha, line.beta0, line.beta1, line.objective},
                 {2, -5.0956898, 0.074698827, 61615.749});
    expect_close({lv_regression_start(ntds, LvForm::quadratic).beta0}, {4 * 0.074698827});

    const LvEstimate exact = lv_estimate_least_squares(std::vector{5.0, 7.0, 9.0}, LvForm::linear);
    EXPECT_EQ(exact.flag, ResultFlag::success);
    expect_close({lv_predict_mtbnf(exact, 3)}, {11});
}

TEST(MusaOkumoto, PredictsFromTheLastFailure) {
    const MoEstimate fit = mo_estimate(ntds, 849);
    const FurtherTesting further = mo_predict_target(fit, 0.01);
    expect_close({mo_predict_failures(fit, ntds, 1000), further.failures, further.time},
                 {1.8061265, 2.9934838, 263.86501});

    const MoEstimate later = mo_estimate(ntds, 849 + 200);
    expect_close({later.beta1, later.current_intensity}, {0.024863957, 0.011590542});
}

TEST(MusaBasic, BoundsAndPredictions) {
    const MbEstimateOutputs fit = mb_estimate(ntds, 0);
    EXPECT_TRUE(fit.has_mtbnf_bounds);
    expect_close({fit.total_faults.lower, fit.total_faults.upper, fit.initial_mtbnf.lower,
                  fit.initial_mtbnf.upper, fit.current_mtbnf, fit.reliability},
                 {34, 46.473629, 3.4530994, 16.718596, 274.52143, 0.045381321});
    const FurtherTesting further = mb_predict_target(fit, 34, 500);
    expect_close({further.failures, further.time}, {0.37284213, 136.08561});

    const MbEstimateOutputs later = mb_estimate(ntds, 200);
    expect_close({later.total_faults.value, later.current_intensity}, {34.255889, 0.0030385289});
    expect_close({mb_predict_target(later, 34, 1e6).failures}, {0.255889});

    const MbEstimateOutputs few = mb_estimate(std::vector{1.0, 2.0, 30.0}, 0);
    EXPECT_EQ(few.flag, ResultFlag::success);
    EXPECT_FALSE(few.has_mtbnf_bounds);
}

TEST(MusaBasic, CalendarTimeFollowsTheLimitingResource) {
    MbGrowth growth{.total_faults = 100,
                    .failures = 20,
                    .initial_mtbnf = 0.1,
                    .present_mtbnf = 0.125,
                    .desired_mtbnf = 20};
    MbResources resources{.computer_shifts = 1,
                          .correction_personnel = 5,
                          .identification_personnel = 2,
                          .queue_probability = 0.9,
                          .computer_utilisation = 0.8,
                          .computer_per_execution = 1.5,
                          .identification_per_execution = 2,
                          .computer_per_failure = 0.5,
                          .correction_per_failure = 6,
                          .identification_per_failure = 3,
                          .max_queue_length = 3};
    // Correction sets the pace at first, then the computer.
    expect_close({mb_calendar_time(growth, resources)}, {372.972095});
    growth.failures = 60; // now the faults run out on the way
    expect_close({mb_calendar_time(growth, resources)}, {217.642078});

    resources.identification_personnel = 0.1; // and now identification limits throughout
    expect_close({mb_calendar_time(growth, resources)}, {(3 * 40 + 2 * 10 * std::log(160)) / 0.1});
    resources.computer_shifts = 0;
    EXPECT_EQ(mb_calendar_time(growth, resources), infinity);
}

TEST(NhppTimes, PredictsReliabilityAndTheTestingToReachIt) {
    const std::vector<double> failure_times = running_sums(ntds);
    const NhtbeEstimate fit = nhtbe_estimate(failure_times);
    expect_close({nhtbe_predict_reliability(fit, failure_times, 50),
                  nhtbe_predict_testing_time(fit, failure_times, 50, 0.95)},
                 {0.8491929, 263.07099});
}

} // namespace
} // namespace models
