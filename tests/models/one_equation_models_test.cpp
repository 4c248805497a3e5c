// The models that solve one equation. Each equation belongs to an objective, -ln L or the sum of
// squares, written out here again from the models' formulas; and of the equation's roots, the fit
// keeps the best point of that objective within its range, or refuses the data.
#include "checks.h"
#include "harness/data_sets.h"
#include "models/counts/generalized_poisson.h"
#include "models/counts/nhpp_intervals.h"
#include "models/counts/s_shaped.h"
#include "models/counts/schneidewind.h"
#include "models/times/exponential_growth.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/musa_okumoto.h"

namespace models {
namespace {

using Function = std::function<double(double)>;

const std::vector<double>& ntds = harness::ntds_times;
const std::vector<double>& tandem = harness::tandem_counts;
const std::vector<double> ones(tandem.size(), 1.0);
const std::vector<double> weeks = running_sums(ones);

// The textbook objectives, with the scale parameter at its best for the searched one.

// Exponential times x(i) with the rates c r(i).
double exponential_minus_log_likelihood(Series times, const std::vector<double>& rates) {
    double weighted = 0;
    for (std::size_t i = 0; i < times.size(); ++i)
        weighted += rates[i] * times[i];
    const double c = static_cast<double>(times.size()) / weighted;
    double value = 0;
    for (std::size_t i = 0; i < times.size(); ++i)
        value += -std::log(c * rates[i]) + c * rates[i] * times[i];
    return value;
}

// Observations y(i) with the means c m(i).
double least_sum_of_squares(Series observed, const std::vector<double>& means) {
    double products = 0;
    double squares = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        products += observed[i] * means[i];
        squares += means[i] * means[i];
    }
    double value = 0;
    for (std::size_t i = 0; i < observed.size(); ++i)
        value += std::pow(observed[i] - products / squares * means[i], 2);
    return value;
}

// Poisson counts f(i) with the means c m(i).
double poisson_minus_log_likelihood(Series counts, const std::vector<double>& means) {
    const double c = sum(counts) / sum(means);
    double value = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        value += c * means[i] - (counts[i] > 0 ? counts[i] * std::log(c * means[i]) : 0);
    return value;
}

// Geometric: the rates are k^i; the means k^-i, here relative to the last, which is the same fit.
double geometric_textbook(ModelEstimationMethod method, Series times, double k) {
    std::vector<double> powers;
    for (std::size_t i = 0; i < times.size(); ++i)
        powers.push_back(std::pow(k, method == most_likely ? i : times.size() - 1 - i));
    return method == most_likely ? exponential_minus_log_likelihood(times, powers)
                                 : least_sum_of_squares(times, powers);
}

// Jelinski-Moranda: the rates are N - i, the means their reciprocals.
double jelinski_moranda_textbook(ModelEstimationMethod method, Series times, double total) {
    std::vector<double> left;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double faults = total - static_cast<double>(i);
        left.push_back(method == most_likely ? faults : 1 / faults);
    }
    return method == most_likely ? exponential_minus_log_likelihood(times, left)
                                 : least_sum_of_squares(times, left);
}

// A Poisson process with the intensity lambda(t), the mean value mu(t) = integral, over the time
// `total`: -ln L = mu(total) - sum ln lambda(t(i)), here with mu(t) = c shape(t).
double process_minus_log_likelihood(Series failure_times, double total, const Function& shape,
                                    const Function& shape_slope) {
    const double c = static_cast<double>(failure_times.size()) / shape(total);
    double value = c * shape(total);
    for (const double t : failure_times)
        value -= std::log(c * shape_slope(t));
    return value;
}

double musa_okumoto_textbook(Series failure_times, double beta1) {
    return process_minus_log_likelihood(
        failure_times, failure_times.back(), [&](double t) { return std::log1p(beta1 * t); },
        [&](double t) { return beta1 / (1 + beta1 * t); });
}

double exponential_growth_textbook(Series failure_times, double b) {
    return process_minus_log_likelihood(
        failure_times, failure_times.back(), [&](double t) { return -std::expm1(-b * t); },
        [&](double t) { return b * std::exp(-b * t); });
}

// Counts in the intervals that end at `ends`, with the mean value function c shape(t).
std::vector<double> interval_means(const Function& shape, Series ends, double start = 0) {
    std::vector<double> means;
    for (const double end : ends) {
        means.push_back(shape(end) - shape(start));
        start = end;
    }
    return means;
}

Function exponential_shape(double b) {
    return [=](double t) { return -std::expm1(-b * t); };
}

Function s_shape(double b) {
    return [=](double t) { return 1 - (1 + b * t) * std::exp(-b * t); };
}

// Treatment 3 with s = 4: the first three weeks are one interval.
const SdwOptions combined{.treatment = SdwTreatment::combine_early, .start = 4};
const std::vector<double> combined_counts = sdw_model_counts(tandem, combined);
const Series combined_ends = Series(weeks).subspan(2);

// The weights x^2 / 2 of weeks, and the faults found before each.
const std::vector<double> halves(tandem.size(), 0.5);
const std::vector<double> before = found_before(tandem);
const GpnData weekly{tandem, ones, before};

std::vector<double> gpn_means(double total) {
    std::vector<double> means;
    for (std::size_t i = 0; i < tandem.size(); ++i)
        means.push_back((total - before[i]) * halves[i]);
    return means;
}

struct OneEquationModel {
    const char* name;
    Function equation;
    Function objective;
    Function textbook;
    double low; // a range of the search that holds a root
    double high;
};

std::vector<OneEquationModel> one_equation_models() {
    const std::vector<double> failure_times = running_sums(ntds);
    const double total_time = failure_times.back();
    std::vector<double> shares = failure_times;
    for (double& share : shares)
        share /= total_time;
    const double mean_share = sum(shares) / static_cast<double>(shares.size());
    const double n = static_cast<double>(ntds.size());
    const double least_total = n + 0.001F;
    const double last_week = weeks.back();

    // Least squares measures the times in units of the longest, 258 days.
    std::vector<double> ntds_in_longest = ntds;
    for (double& time : ntds_in_longest)
        time /= 258;

    std::vector<OneEquationModel> models;
    for (const auto method : {most_likely, least_squares}) {
        const bool ml = method == most_likely;
        const std::vector<double>& fitted = ml ? ntds : ntds_in_longest;
        models.push_back({ml ? "Geometric" : "Geometric, least squares",
                          [=](double k) { return geo_equation(method, ntds, k); },
                          [=](double k) { return geo_objective(method, ntds, k); },
                          [=](double k) { return geometric_textbook(method, fitted, k); },
                          0.0624375, 0.999F});
        models.push_back(
            {ml ? "Jelinski-Moranda" : "Jelinski-Moranda, least squares",
             [=](double total) { return jm_equation(method, ntds, total); },
             [=](double total) { return jm_objective(method, ntds, total); },
             [=](double total) { return jelinski_moranda_textbook(method, fitted, total); },
             least_total, 16 * least_total});
        const IntervalData data{tandem, weeks};
        models.push_back(
            {ml ? "NHPP (intervals)" : "NHPP (intervals), least squares",
             [=](double z) { return npi_likelihood_equation(z / last_week, method, data); },
             [=](double z) { return npi_objective(z / last_week, method, data); },
             [=](double z) {
                 const auto means = interval_means(exponential_shape(z / last_week), weeks);
                 return ml ? poisson_minus_log_likelihood(tandem, means)
                           : least_sum_of_squares(tandem, means);
             },
             0.1, 20});
        models.push_back(
            {ml ? "Generalized Poisson" : "Generalized Poisson, least squares",
             [=](double total) { return gpn_estimate_aux(total, method, weekly, halves); },
             [=](double total) { return gpn_objective(total, method, weekly, halves); },
             [=](double total) {
                 return ml ? poisson_minus_log_likelihood(tandem, gpn_means(total))
                           : least_sum_of_squares(tandem, gpn_means(total));
             },
             before.back() + 1, 16 * before.back()});
    }
    models.push_back(
        {"Musa-Okumoto", [=](double z) { return mo_likelihood_equation(z, shares); },
         [=](double z) { return mo_minus_log_likelihood(z, shares); },
         [=](double z) { return musa_okumoto_textbook(failure_times, z / total_time); }, 0.1F,
         1e4F});
    models.push_back(
        {"Musa Basic, NHPP (TBE)",
         [=](double z) { return growth_likelihood_equation(z, mean_share); },
         [=](double z) { return growth_minus_log_likelihood(z, mean_share, n); },
         [=](double z) { return exponential_growth_textbook(failure_times, z / total_time); }, 0.1F,
         1e4F});
    const IntervalData data{tandem, weeks};
    models.push_back(
        {"Yamada S-Shaped", [=](double z) { return ssh_likelihood_equation(z / last_week, data); },
         [=](double z) { return ssh_minus_log_likelihood(z / last_week, data); },
         [=](double z) {
             return poisson_minus_log_likelihood(tandem,
                                                 interval_means(s_shape(z / last_week), weeks));
         },
         0.1, 20});
    models.push_back({"Schneidewind, all intervals",
                      [=](double x) { return sdw_likelihood_equation(x, tandem, {}); },
                      [=](double x) { return sdw_minus_log_likelihood(x, tandem, {}); },
                      [=](double x) {
                          return poisson_minus_log_likelihood(
                              tandem, interval_means(exponential_shape(std::log(x)), weeks));
                      },
                      1.0000001F, 3.0000001F});
    const SdwOptions ignored{.treatment = SdwTreatment::ignore_early, .start = 4};
    models.push_back(
        {"Schneidewind, weeks 1 to 3 ignored",
         [=](double x) { return sdw_likelihood_equation(x, tandem, ignored); },
         [=](double x) { return sdw_minus_log_likelihood(x, tandem, ignored); },
         [=](double x) {
             const Series kept = Series(tandem).subspan(3);
             return poisson_minus_log_likelihood(
                 kept, interval_means(exponential_shape(std::log(x)), Series(weeks).first(17)));
         },
         1.0000001F, 3.0000001F});
    models.push_back({"Schneidewind, weeks 1 to 3 combined",
                      [=](double x) { return sdw_likelihood_equation(x, tandem, combined); },
                      [=](double x) { return sdw_minus_log_likelihood(x, tandem, combined); },
                      [=](double x) {
                          return poisson_minus_log_likelihood(
                              combined_counts,
                              interval_means(exponential_shape(std::log(x)), combined_ends));
                      },
                      1.0000001F, 3.0000001F});
    return models;
}

std::vector<double> range_of(const OneEquationModel& model, int points) {
    std::vector<double> xs;
    for (int i = 0; i <= points; ++i)
        xs.push_back(model.low * std::pow(model.high / model.low, static_cast<double>(i) / points));
    return xs;
}

// The equation's sign is the objective's slope's, or its opposite, all over the range, and it
// changes there: the roots of one are those of the other.
TEST(OneEquationModels, EachEquationIsTheSlopeOfItsObjective) {
    for (const OneEquationModel& model : one_equation_models()) {
        SCOPED_TRACE(model.name);
        int agree = 0;
        int disagree = 0;
        int negative = 0;
        for (const double x : range_of(model, 60)) {
            const double step = 1e-6 * x;
            const double slope =
                (model.objective(x + step) - model.objective(x - step)) / (2 * step);
            const double value = model.equation(x);
            negative += value < 0;
            if (std::abs(slope) > 1e-6 * std::abs(model.objective(x)) / x)
                (slope * value > 0 ? agree : disagree) += 1;
        }
        EXPECT_GT(agree + disagree, 40);
        EXPECT_TRUE(agree == 0 || disagree == 0) << agree << " against " << disagree;
        EXPECT_GT(negative, 0);
        EXPECT_LT(negative, 61);
    }
}

// The objectives differ from the textbook's only by a constant.
TEST(OneEquationModels, EachObjectiveIsTheTextbookOne) {
    for (const OneEquationModel& model : one_equation_models()) {
        SCOPED_TRACE(model.name);
        const std::vector<double> xs = range_of(model, 4);
        const double offset = model.objective(xs[0]) - model.textbook(xs[0]);
        for (const double x : xs)
            EXPECT_NEAR(model.objective(x) - model.textbook(x), offset,
                        1e-9 * std::abs(model.textbook(x)));
    }
}

// The least of a function on 20,000 points between `low` and `high`, refined by golden sections.
struct ProfileBest {
    double x = 0;
    double value = 0;
    bool at_an_end = false;
};

ProfileBest dense_profile(const Function& objective, double low, double high) {
    constexpr int points = 20000;
    const auto at = [&](int i) { return low + (high - low) * i / points; };
    int best = 0;
    for (int i = 1; i <= points; ++i)
        best = objective(at(i)) < objective(at(best)) ? i : best;
    if (best == 0 || best == points)
        return {at(best), objective(at(best)), true};

    constexpr double golden = 0.6180339887498949;
    double a = at(best - 1);
    double b = at(best + 1);
    for (int step = 0; step < 80; ++step) {
        const double c = b - golden * (b - a);
        const double d = a + golden * (b - a);
        (objective(c) < objective(d) ? b : a) = objective(c) < objective(d) ? d : c;
    }
    return {(a + b) / 2, objective((a + b) / 2), false};
}

// The Geometric and Jelinski-Moranda times are days, from the report of this fault. The others
// were found in dense profiles of simulated series, in which the first root that the bracket met
// was not the best.
const std::vector<double> ten_days{15.995,  18.315,  1.10303, 10.3011, 3.61089,
                                   1.96747, 3.87749, 3.89963, 3.42532, 27.053};
const std::vector<double> two_minima{0.43844, 16.36993, 0.36826, 1.51125, 3.72895,
                                     0.22208, 1.44124,  0.49352, 3.29792, 12.09952};
const std::vector<double> hidden_minimum{0.10375, 0.77629, 0.57981, 2.46248, 0.23639,
                                         0.1386,  0.00958, 0.39205, 0.03905, 1.82927};
const std::vector<double> eight_times{0.169353, 0.257721, 0.181734, 13.248,
                                      4.74068,  2.17483,  1.82521,  2.29005};
// Bursts of short times between long ones: a maximum and a better minimum near k = 0.9 lie between
// two samples of the range, while a worse minimum near k = 0.82 shows a change of sign.
const std::vector<double> bursts{0.09618, 0.04688, 0.05676, 0.07973, 0.1045,  0.03835, 0.09188,
                                 0.3232,  0.1254,  0.2943,  0.4162,  0.0342,  0.08161, 0.5522,
                                 0.01332, 0.01171, 0.05921, 0.1656,  0.0579,  0.1244,  0.01223,
                                 0.4878,  0.04424, 0.02133, 0.01777, 0.04582, 0.03941, 0.2309,
                                 0.1672,  0.2631,  0.04202, 1.327,   0.4572};

// Simulated bursts too. In the first, two roots hide between the samples at k 0.77 and 0.84, where
// the zero finder, started from the first bracket, lands on one of them. In the second, three roots
// lie between the lower end and the first sample, and the zero finder lands on the last, which is
// worse than the lower end.
const std::vector<double> hidden_beside_the_first_bracket{
    0.45141, 0.03857, 0.01356, 0.00471, 0.42365, 0.00828, 4.56140, 0.84267, 1.15772, 0.02595,
    0.04887, 0.04156, 2.94511, 0.84394, 0.00693, 0.97928, 0.04254, 0.00089, 0.01816, 0.02888,
    0.03059, 0.02345, 0.00394, 1.62330, 0.42568, 0.05813, 0.00798, 0.17589, 6.82311, 0.58766};
const std::vector<double> three_roots_by_the_lower_end{
    0.02094, 0.07592, 0.00523, 0.00996, 0.01591, 0.02088, 0.08478, 0.79949, 0.10633,
    0.14610, 0.84431, 0.70501, 1.50760, 0.01073, 0.05118, 0.00185, 0.01424, 2.73453,
    0.14468, 0.33560, 0.04050, 0.00902, 0.00609, 0.37091, 0.04280, 1.89063};

// Simulated bursts of 82 times: the worse minimum, at k 0.8615, shows a change of sign between the
// samples at 0.84 and 0.916, and its objective rises on to the upper end, as the equation's sign
// says; but a maximum and the best minimum lie between the sample at 0.916 and the end.
const std::vector<double> hidden_beyond_the_change{
    192,     1.975,  91.43,   1.691,  0.2769,  5.067,   0.2335,  0.8703, 1.646,  0.1364,  0.3921,
    3.479,   0.4358, 1.453,   1.238,  0.04738, 2.057,   0.03316, 2.573,  0.7721, 0.09874, 0.2556,
    0.6278,  0.512,  0.02995, 1.685,  2.714,   1.015,   0.1456,  1.216,  0.4494, 0.9175,  3.607,
    3.197,   0.3516, 1.042,   32.89,  0.7569,  1.415,   2.228,   122.4,  1.814,  2.427,   4.083,
    0.2173,  1.313,  30.36,   2.703,  415.3,   0.4717,  1.475,   0.7676, 2.61,   0.6354,  13.6,
    0.6261,  3.948,  2.799,   0.2233, 0.5764,  0.06216, 0.6882,  1.164,  2.568,  0.1168,  2.68,
    147.4,   0.2519, 1.267,   1.681,  0.02635, 0.6677,  1.344,   2.652,  0.4279, 1.003,   1.083,
    0.04065, 2.264,  508.3,   2.384,  0.8213};

// Simulated bursts of 59 times: the worse minimum, at k 0.8403, lies next to the sample at 0.84,
// and nothing in the samples at 0.77, 0.84, 0.916 and 0.999 shows the maximum at k 0.928 and the
// best minimum at 0.978 between the last two.
const std::vector<double> hidden_near_the_upper_end{
    30.38,  0.7139, 0.1549, 0.5957,  2.815,  2.33,   1.213,   0.1575, 0.6426, 0.383,
    0.8488, 115.9,  0.4035, 0.6416,  117,    0.3234, 2.252,   3.177,  0.9547, 2.599,
    2.109,  10.91,  2.136,  0.01406, 2.073,  1.133,  0.07133, 0.3454, 2.061,  0.2464,
    1.29,   161.1,  0.175,  0.4854,  0.8272, 0.9452, 2.717,   1.03,   1.309,  0.2713,
    2.461,  1.479,  0.1336, 0.8482,  1.441,  0.175,  0.8514,  0.3157, 0.885,  0.912,
    0.3446, 0.3848, 0.3688, 0.1708,  138.6,  0.7101, 0.3347,  135.5,  2.987};

struct SearchedFit {
    ResultFlag flag;
    double x; // the searched parameter
};

TEST(OneEquationModels, KeepTheBestRootInTheirRangeOrRefuse) {
    const std::vector<double> failure_times = running_sums(eight_times);
    const double total_time = failure_times.back();
    const struct {
        const char* shape;
        std::function<SearchedFit()> fit;
        Function textbook;
        double low;
        double high;
        double expected; // k, N or beta1 from the reference's script or a dense profile; 0 where
                         // the data are refused
    } cases[] = {
        {"Geometric, least squares: the first root is a maximum, and the best point k = 0.999",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, ten_days);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, ten_days, k); }, 0.0624375, 0.999F,
         0},
        {"Jelinski-Moranda, least squares: the only root is a maximum",
         [] {
             const JmEstimate fit = jm_estimate(least_squares, ten_days);
             return SearchedFit{fit.flag, fit.total_faults};
         },
         [](double total) { return jelinski_moranda_textbook(least_squares, ten_days, total); },
         10.001F, 16 * 10.001F, 0},
        {"Geometric, least squares: minima at k 0.2885 and 0.9646, the first is the worse",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, two_minima);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, two_minima, k); }, 0.0624375,
         0.999F, 0.9645963},
        {"Geometric, least squares: a maximum and a minimum between the first two brackets",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, hidden_minimum);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, hidden_minimum, k); }, 0.0624375,
         0.999F, 0.978981},
        {"Geometric, least squares: the best minimum hides between two samples",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, bursts);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, bursts, k); }, 0.0624375, 0.999F,
         0.909109},
        {"Geometric, least squares: the zero finder lands between two samples that hide two roots",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, hidden_beside_the_first_bracket);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) {
             return geometric_textbook(least_squares, hidden_beside_the_first_bracket, k);
         },
         0.0624375, 0.999F, 0.9499115},
        {"Geometric, least squares: the best minimum and a maximum hide beyond the stretch that "
         "shows the change of sign of a worse minimum",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, hidden_beyond_the_change);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, hidden_beyond_the_change, k); },
         0.0624375, 0.999F, 0.9647078},
        {"Geometric, least squares: the best minimum and a maximum hide between the last sample "
         "and the upper end",
         [] {
             const GeoEstimate fit = geo_estimate(least_squares, hidden_near_the_upper_end);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, hidden_near_the_upper_end, k); },
         0.0624375, 0.999F, 0.9782555},
        {"Jelinski-Moranda, least squares: the lower end is below the root that the zero finder "
         "lands on, and the objective rises towards it",
         [] {
             const JmEstimate fit = jm_estimate(least_squares, three_roots_by_the_lower_end);
             return SearchedFit{fit.flag, fit.total_faults};
         },
         [](double total) {
             return jelinski_moranda_textbook(least_squares, three_roots_by_the_lower_end, total);
         },
         26.001F, 16 * 26.001F, 26.149094},
        {"Musa-Okumoto: the first root is a maximum",
         [&] {
             const MoEstimate fit = mo_estimate(eight_times, total_time);
             return SearchedFit{fit.flag, fit.beta1};
         },
         [&](double beta1) { return musa_okumoto_textbook(failure_times, beta1); },
         0.1F / total_time, 1e4F / total_time, 1.2953},
    };
    for (const auto& [shape, fit, textbook, low, high, expected] : cases) {
        SCOPED_TRACE(shape);
        const SearchedFit searched = fit();
        const ProfileBest best = dense_profile(textbook, low, high);
        EXPECT_EQ(searched.flag, expected == 0 ? ResultFlag::not_appropriate : ResultFlag::success);
        EXPECT_EQ(best.at_an_end, expected == 0);
        if (expected != 0) {
            EXPECT_NEAR(searched.x, expected, 1e-4 * expected);
            EXPECT_NEAR(searched.x, best.x, 1e-6 * best.x);
            EXPECT_NEAR(textbook(searched.x), best.value, 1e-10 * best.value);
        }
    }
}

// Where one interval holds every failure and another, far shorter, none, -ln L changes by less than
// 1e-13 over the whole range of b: it is flat to rounding, the data choose no b, and the fit
// refuses them at once, however the equation's rounding falls.
TEST(OneEquationModels, RefuseALikelihoodThatIsFlatToRounding) {
    const struct {
        std::vector<double> counts;
        std::vector<double> lengths;
    } cases[] = {
        {{0, 3}, {0.0185043, 86400}},
        {{0, 5}, {1, 23200000}},
    };
    // 1 - (1 + x) e^-x, by its series sum (-1)^m (m - 1) x^m / m! where it would cancel.
    const auto s_share = [](double x) {
        if (x > 0.1) {
            return 1 - (1 + x) * std::exp(-x);
        }
        double power = x; // (-x)^m / m!
        double value = 0;
        for (int m = 2; m < 12; ++m) {
            power *= -x / m;
            value += (m - 1) * power;
        }
        return -value;
    };
    for (const auto& [counts, lengths] : cases) {
        SCOPED_TRACE(testing::Message() << "the second of " << lengths[1]);
        const std::vector<double> ends = running_sums(lengths);
        const auto textbook = [&](double b) {
            return poisson_minus_log_likelihood(
                counts, interval_means([&](double t) { return s_share(b * t); }, ends));
        };
        const double highest = 2 / ends.back();
        double least = textbook(highest);
        double most = least;
        for (double b = highest; b > 1e-4 * highest; b *= 0.98) {
            least = std::min(least, textbook(b));
            most = std::max(most, textbook(b));
        }
        EXPECT_LT(most - least, 1e-12);
        EXPECT_EQ(ssh_estimate({counts, ends}).flag, ResultFlag::not_appropriate);
    }
}

// Least squares squares the times, which at these magnitudes would pass the range of a double. The
// sum of squares only scales with the unit, so its profile in days tells the answer in any unit.
TEST(OneEquationModels, FitLeastSquaresAtTheExtremesOfMagnitude) {
    const struct {
        const char* series;
        const std::vector<double>& days;
        std::function<SearchedFit(Series)> fit;
        Function textbook;
        double low;
        double high;
    } cases[] = {
        {"Geometric, a maximum and a minimum between the first two brackets", hidden_minimum,
         [](Series times) {
             const GeoEstimate fit = geo_estimate(least_squares, times);
             return SearchedFit{fit.flag, fit.k.value};
         },
         [](double k) { return geometric_textbook(least_squares, hidden_minimum, k); }, 0.0624375,
         0.999F},
        {"Jelinski-Moranda, the same times", hidden_minimum,
         [](Series times) {
             const JmEstimate fit = jm_estimate(least_squares, times);
             return SearchedFit{fit.flag, fit.total_faults};
         },
         [](double total) {
             return jelinski_moranda_textbook(least_squares, hidden_minimum, total);
         },
         10.001F, 16 * 10.001F},
        {"Jelinski-Moranda, whose only root is a maximum", ten_days,
         [](Series times) {
             const JmEstimate fit = jm_estimate(least_squares, times);
             return SearchedFit{fit.flag, fit.total_faults};
         },
         [](double total) { return jelinski_moranda_textbook(least_squares, ten_days, total); },
         10.001F, 16 * 10.001F},
    };
    for (const auto& [series, days, fit, textbook, low, high] : cases) {
        const ProfileBest best = dense_profile(textbook, low, high);
        for (const double unit : {1e155, 1e-155}) {
            SCOPED_TRACE(testing::Message() << series << " in units of " << unit << " days");
            std::vector<double> times = days;
            for (double& time : times)
                time /= unit;
            const SearchedFit searched = fit(times);
            EXPECT_EQ(searched.flag,
                      best.at_an_end ? ResultFlag::not_appropriate : ResultFlag::success);
            if (!best.at_an_end) {
                EXPECT_NEAR(searched.x, best.x, 1e-6 * best.x);
            }
        }
    }
}

// SciPy's bounded minimiser on the textbook -ln L, between beta1 = 10 and 100 over the total time.
TEST(OneEquationModels, GiveTheMaximumOfTheLikelihoodWhereItsEquationHasSeveralRoots) {
    const MoEstimate fit = mo_estimate(eight_times, sum(eight_times));
    expect_close({fit.beta0, fit.beta1}, {2.283333, 1.295286});
    expect_close({musa_okumoto_textbook(running_sums(eight_times), fit.beta1)}, {16.95193});
}

} // namespace
} // namespace models
