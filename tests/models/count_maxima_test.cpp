// The trust-region count fits against dense profiles of their likelihoods, written out here from
// the models' formulas: a success must be the best point in the model's range, in any unit of time.
#include "checks.h"
#include "harness/data_sets.h"
#include "models/counts/brooks_motley.h"
#include "models/counts/generalized_poisson.h"

namespace models {
namespace {

const std::vector<double>& tandem = harness::tandem_counts;
const std::vector<double> flat_counts{1, 5, 5, 6, 6, 4, 1, 8, 1, 6, 8, 2, 3};
const std::vector<double> burst{30, 0, 0, 0};

// A fit whose -ln L is within this of the profile's best has found it.
constexpr double likelihood_tolerance = 1e-6;

// -ln L of Brooks/Motley with the whole program tested, in full: N - alpha C faults are exposed in
// a period that follows C found, each found with p = 1 - (1 - q)^T.
double brooks_motley_surprise(BmVariant variant, Series counts, Series lengths, double total,
                              double q, double alpha) {
    double value = 0;
    double found = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double exposed = total - alpha * found;
        const double f = counts[i];
        const double p = 1 - std::pow(1 - q, lengths[i]);
        const double log_found = f > 0 ? f * std::log(p) : 0;
        if (variant == BmVariant::binomial) {
            value -= std::lgamma(exposed + 1) - std::lgamma(exposed - f + 1) + log_found +
                     (exposed - f) * std::log(1 - p);
        } else {
            value -= (f > 0 ? f * std::log(exposed) : 0) + log_found - exposed * p;
        }
        found += f;
    }
    return value;
}

// The least of f over [low, high]: the best of a grid, then golden sections around it.
struct Least {
    double x;
    double value;
};

Least least_of(const std::function<double(double)>& f, double low, double high, int points) {
    Least best{low, f(low)};
    for (int i = 1; i <= points; ++i) {
        const double x = low + (high - low) * i / points;
        if (const double value = f(x); value < best.value) {
            best = {x, value};
        }
    }
    double a = std::max(low, best.x - (high - low) / points);
    double b = std::min(high, best.x + (high - low) / points);
    for (int i = 0; i < 60; ++i) {
        const double inner = (b - a) * 0.381966;
        if (f(a + inner) < f(b - inner)) {
            b = b - inner;
        } else {
            a = a + inner;
        }
    }
    const double x = (a + b) / 2;
    return f(x) < best.value ? Least{x, f(x)} : best;
}

struct Profiled {
    double total;
    double value; // -ln L there, at the best of the other parameter
};

// Over N - found on a log scale to N = 1e10, with the other parameter at its best for each N.
Profiled profile(double found, const std::function<double(double)>& best_at) {
    const auto at = [&](double log_spare) { return best_at(found + std::exp(log_spare)); };
    const Least least = least_of(at, std::log(0.001F), std::log(1e10 - found), 200);
    return {found + std::exp(least.x), least.value};
}

// q is searched by its log rate ln(-ln(1 - q)) between the fit's bounds.
Profiled brooks_motley_profile(BmVariant variant, Series counts, Series lengths, double alpha) {
    const auto rate = [](double q) { return std::log(-std::log1p(-q)); };
    return profile(sum(counts), [&](double total) {
        const auto at = [&](double log_rate) {
            const double q = -std::expm1(-std::exp(log_rate));
            return brooks_motley_surprise(variant, counts, lengths, total, q, alpha);
        };
        return least_of(at, rate(1e-10F), rate(0.999F), 60).value;
    });
}

struct Case {
    std::string name;
    BmVariant variant;
    std::vector<double> counts;
    std::vector<double> lengths;
    std::optional<BmParameters> start; // the usual one if none; its alpha is the case's
    int max_iterations;
    double alpha = 1;
};

TEST(CountMaxima, BrooksMotleySucceedsOnlyAtTheMaximum) {
    using enum BmVariant;
    const std::vector<double> weeks(20, 1);
    std::vector<Case> cases{
        // From starts that QOLMAR's dialogue accepts: a slope towards an unbounded total, then
        // a collapsed region, passed for convergence.
        {"Tandem from q 0.9 and N 200", poisson, tandem, weeks, BmParameters{200, 0.9, 1}, 300},
        {"Tandem from q 0.5 and N 5000", binomial, tandem, weeks, BmParameters{5000, 0.5, 1}, 300},
        // From q 0.9 the search goes along the ridge where N q stays the same, away from the
        // maximum, towards the limit of an unbounded total.
        {"a start that leads past the maximum",
         poisson,
         {4, 3, 2, 2, 3, 1},
         std::vector(6, 0.1),
         BmParameters{200, 0.9, 1},
         300},
        // Periods of an hour measured in seconds, from q 0.9: every period finds all its faults,
        // and the search stops on the plateau where q no longer matters.
        {"a start on a plateau",
         poisson,
         {10, 5, 3, 0},
         std::vector(4, 3600.0),
         BmParameters{200, 0.9, 1},
         300},
        // A flat likelihood, with its maximum near N 992 just below its unbounded limit.
        {"flat, periods of 2", binomial, flat_counts, std::vector(13, 2.0), {}, 300},
        {"flat, periods of 14", binomial, flat_counts, std::vector(13, 14.0), {}, 300},
        {"flat, periods of 48", binomial, flat_counts, std::vector(13, 48.0), {}, 300},
        // q approaches its bound of 0.999 from inside: steps judged in q crawled.
        {"q towards its bound", binomial, burst, std::vector(4, 0.07), BmParameters{40, 0.5, 1},
         100},
        // From a start far from the data, the search ends held on a bound of q, or of both, at
        // the best point of that face: the usual start finds the maximum inside.
        {"Tandem in days of seconds from q 1e-6 and N 1e6", poisson, tandem,
         std::vector(20, 86400.0), BmParameters{1e6, 1e-6, 1}, 300},
        {"Tandem in hours from q 1e-6 and N 1e6", poisson, tandem, std::vector(20, 3600.0),
         BmParameters{1e6, 1e-6, 1}, 300},
        {"Tandem from q 1e-7 and N 1e7", poisson, tandem, std::vector(20, 24.0),
         BmParameters{1e7, 1e-7, 1}, 300},
        {"both on their bounds from q 0.9 and N 200",
         poisson,
         {48, 13, 6},
         {3.98207, 2.58838, 0.606431},
         BmParameters{200, 0.9, 1},
         300},
        {"both on their bounds, lengths in hours",
         poisson,
         {48, 13, 6},
         times_factor({3.98207, 2.58838, 0.606431}, 24),
         BmParameters{200, 0.9, 1},
         300},
        // A q of 0.999 typed is a rounding inside the bound of 0.999 in single precision.
        {"q typed a rounding inside its bound", binomial, burst, std::vector(4, 0.07),
         BmParameters{40, 0.999, 1}, 100},
        {"q typed a rounding inside its bound, Poisson", poisson, burst, std::vector(4, 0.07),
         BmParameters{40, 0.999, 1}, 100},
        // N on its bound, periods shorter than 1, and a q that hardly matters once p is near 1.
        {"N on its bound, Poisson", poisson, burst, std::vector(4, 0.5), {}, 300},
        {"N on its bound, binomial", binomial, burst, std::vector(4, 0.1), {}, 300},
        {"N on its bound, weeks of 7", poisson, burst, std::vector(4, 7.0), {}, 300},
        // The best point lies on the face of the fewest faults, which a search in ln N only
        // approaches: from the usual start it ended on the same N at a q far from the best, at an
        // interior maximum, or 0.132 above the best.
        {"on the face, alpha 0", poisson, {23, 5, 2}, {734.6196, 6675.4836, 8130.7008}, {}, 300, 0},
        {"on the face beside an interior maximum",
         poisson,
         {10, 28, 32, 9},
         {3.117747, 0.227012, 3.803129, 1.876157},
         {},
         300},
        {"on the face, three periods", poisson, {34, 5, 2}, {3.07611, 0.522933, 0.833399}, {}, 300},
        // Its first two periods in sevenths were refused, though they have a maximum inside.
        {"inside, two periods in sevenths",
         poisson,
         {34, 5},
         times_factor({3.07611, 0.522933}, 1 / 7.0),
         {},
         300},
        // Failures reported at the best point: a region that could not be adjusted, an iteration
        // limit even after 9,999 iterations, and one after 500.
        {"the best point, the region not adjusted",
         poisson,
         {13, 13},
         {89.34624, 9.571824},
         {},
         300},
        {"the best point, -ln L in the millions",
         poisson,
         {10, 200000},
         {0.1889, 0.1474},
         {},
         9999},
        {"the best point, binomial", binomial, {39, 34}, {1.234604, 2.564923}, {}, 500, 0},
        // -ln L of -2.6e7, where the curvature along the ridge of N and q is lost in rounding.
        {"the best point, -ln L in the tens of millions",
         binomial,
         {1e6, 1e6},
         times_factor({0.949183, 0.942985}, 1 / 7.0),
         {},
         300,
         0},
        // Its best lies on the face of the fewest faults, which the search along it stopped
        // short of by a step in q worth 1.8e-3: the end kept stopped with flag 2 at N 2000000.999.
        {"the best point on the face, -ln L in the tens of millions",
         binomial,
         {1e6, 1e6},
         {0.6642575714, 0.5852905714},
         {},
         300,
         0},
        // Typed at QOLMAR's limits: an end far better than the refit of the usual start was thrown
        // away, and one on the face at a q that is not the best of it was kept.
        {"from q 1e-7 and N 1e7",
         poisson,
         {0, 31},
         {204246.2304, 43976.0448},
         BmParameters{1e7, 1e-7},
         300},
        {"from q 1e-7 on the face",
         poisson,
         {24, 6, 5},
         {9.417072, 93.650592, 89.756544},
         BmParameters{35.001, 1e-7},
         300,
         0},
        // The face holds two minima of -ln L, 1.13 apart in ln lambda, on either side of one of its
        // samples; the lower one lies beyond the others.
        {"two minima along the face",
         poisson,
         {2, 4, 2},
         times_factor({0.154469, 2.842426, 3.694611}, 86400),
         {},
         300,
         0.5},
        // In hours both periods find every fault once q passes 0.01: there -ln L is flat to 1e-8
        // along the face, and its best lies at its edge.
        {"a plateau along the face",
         poisson,
         {47, 60},
         times_factor({6.471437, 0.463269}, 3600),
         {},
         300},
    };
    // Refused in sevenths, though fitted in every other unit.
    for (const double unit : {0.1, 1 / 7.0, 1.0, 24.0, 3600.0, 86400.0}) {
        cases.push_back({"two periods in units of " + std::to_string(unit),
                         poisson,
                         {23, 3},
                         times_factor({3.578089, 0.703658}, unit),
                         {},
                         300});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> whole(c.counts.size(), 1);
        const std::vector<double> before = found_before(c.counts);
        const BmData data{c.counts, c.lengths, whole, before};
        BmParameters start = c.start.value_or(bm_start_values(data, c.alpha));
        start.alpha = c.alpha;
        const BmEstimate fit = bm_estimate(c.variant, data, start, c.max_iterations);
        const Profiled best = brooks_motley_profile(c.variant, c.counts, c.lengths, c.alpha);
        EXPECT_EQ(fit.flag, ResultFlag::success);
        const auto [total, q, alpha] = fit.parameters;
        // The search stops where its next step would gain less than 1e-6 or than rounding, which
        // in the tens of millions is more.
        const double tolerance = std::max(likelihood_tolerance, 1e-11 * std::abs(best.value));
        EXPECT_LT(brooks_motley_surprise(c.variant, c.counts, c.lengths, total, q, c.alpha),
                  best.value + tolerance);
        expect_close({total}, {best.total}, search_tolerance);
    }
}

// -ln L where N has grown without bound with N p = lambda at its best: Poisson counts of mean
// lambda T, without growth, at lambda = sum F / sum T.
double unbounded_surprise(Series counts, Series lengths) {
    const double lambda = sum(counts) / sum(lengths);
    double value = sum(counts);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        value -= counts[i] > 0 ? counts[i] * std::log(lambda * lengths[i]) : 0;
    }
    return value;
}

TEST(CountMaxima, BrooksMotleyRefusesCountsWithoutAMaximumFromEveryStart) {
    using enum BmVariant;
    // Nothing is found before the last period: with alpha C = 0 and one length for every period,
    // the Poisson mean N p is all that the likelihood sees.
    for (const std::vector<double>& counts : {std::vector<double>{0, 0, 10}, {0, 0, 0, 0, 0, 4}}) {
        for (const double unit : {0.1, 1 / 7.0, 1.0, 24.0, 3600.0, 86400.0}) {
            for (const BmVariant variant : {binomial, poisson}) {
                SCOPED_TRACE(testing::Message() << counts.size() << " periods of " << unit << ", "
                                                << (variant == poisson ? "Poisson" : "binomial"));
                const std::vector<double> lengths(counts.size(), unit);
                const std::vector<double> whole(counts.size(), 1);
                const std::vector<double> before = found_before(counts);
                const BmData data{counts, lengths, whole, before};
                const double found = sum(counts);
                // The binomial surprise above loses digits to lgamma near N = 1e10.
                if (variant == poisson) {
                    EXPECT_GE(brooks_motley_profile(variant, counts, lengths, 1).value,
                              unbounded_surprise(counts, lengths) - likelihood_tolerance);
                }
                // The usual start and the ends of QOLMAR's ranges of q and N.
                for (const BmParameters& start :
                     {bm_start_values(data, 1), BmParameters{found + 0.001, 1e-7, 1},
                      BmParameters{1e7, 1e-7, 1}, BmParameters{found + 0.001, 0.99999, 1},
                      BmParameters{1e7, 0.99999, 1}}) {
                    EXPECT_EQ(bm_estimate(variant, data, start, 300).flag,
                              ResultFlag::not_appropriate)
                        << "from q " << start.q << " and N " << start.total_faults;
                }
            }
        }
    }
}

// Counts that rise without growth: the best is the limit of an unbounded total. The search from
// the usual start crept along the ridge to its iteration limit, short of that limit, and reported
// flag 1 instead of the refusal.
TEST(CountMaxima, BrooksMotleyRefusesWhereItsSearchStopsShortOfTheUnboundedTotal) {
    const std::vector<double> counts{3, 8, 12};
    const std::vector<double> lengths{0.116823, 42.757484, 0.459313};
    const std::vector<double> whole(counts.size(), 1);
    const std::vector<double> before = found_before(counts);
    const BmData data{counts, lengths, whole, before};
    const double best = brooks_motley_profile(BmVariant::binomial, counts, lengths, 0).value;
    const double limit = unbounded_surprise(counts, lengths);
    EXPECT_GE(best, limit - 1e-4) << "lgamma loses digits near N = 1e10";
    for (const BmParameters& start :
         {bm_start_values(data, 0), BmParameters{23.001, 1e-7, 0}, BmParameters{1e7, 0.99999, 0}}) {
        EXPECT_EQ(bm_estimate(BmVariant::binomial, data, start, 300).flag,
                  ResultFlag::not_appropriate)
            << "from q " << start.q << " and N " << start.total_faults;
    }
}

// In a unit k times shorter the lengths are k times longer, and q is 1 - (1 - q)^(1/k).
double q_in_unit(double q, double factor) {
    return -std::expm1(std::log1p(-q) / factor);
}

TEST(CountMaxima, BrooksMotleyFindsTheSameInAnyUnit) {
    using enum BmVariant;
    const Profiled weekly = brooks_motley_profile(binomial, tandem, std::vector(20, 1.0), 1);
    const Profiled flat = brooks_motley_profile(binomial, flat_counts, std::vector(13, 1.0), 1);
    for (const double factor : {0.1, 1.0, 24.0, 168.0, 86400.0}) {
        SCOPED_TRACE(factor);
        for (const auto& [counts, best] : {std::pair{tandem, weekly}, {flat_counts, flat}}) {
            const std::vector<double> lengths(counts.size(), factor);
            const std::vector<double> whole(counts.size(), 1);
            const std::vector<double> before = found_before(counts);
            const BmData data{counts, lengths, whole, before};
            const auto total_faults = [&](const BmParameters& start) {
                const BmEstimate fit = bm_estimate(binomial, data, start, 300);
                EXPECT_EQ(fit.flag, ResultFlag::success);
                return fit.parameters.total_faults;
            };
            // The usual start, one typed as it stands, and one typed in the unit of the data.
            for (const BmParameters& start : {bm_start_values(data, 1), BmParameters{200, 0.9, 1},
                                              BmParameters{5000, q_in_unit(0.5, factor), 1}}) {
                expect_close({total_faults(start)}, {best.total}, search_tolerance);
            }
        }
    }
}

// -ln L of the Generalized Poisson counts with w = x^alpha and phi at its best.
double generalized_poisson_surprise(Series counts, Series lengths, double total, double alpha) {
    double exposure = 0;
    double logs = 0;
    double corrected = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double weighted = (total - corrected) * std::pow(lengths[i], alpha);
        exposure += weighted;
        logs += counts[i] * std::log(weighted);
        corrected += counts[i];
    }
    const double failures = sum(counts);
    return failures * std::log(exposure / failures) + failures - logs;
}

TEST(CountMaxima, GeneralizedPoissonEstimatesAlphaInAnyUnit) {
    const std::vector<double> effort{3,   1.5, 1, 1.5, 2, 2,   1.5, 1, 4, 2,
                                     2.5, 2,   2, 2,   2, 1.5, 1,   1, 1, 1};
    const std::vector<double> before = found_before(tandem);
    const Profiled best = profile(before.back(), [&](double total) {
        const auto at = [&](double alpha) {
            return generalized_poisson_surprise(tandem, effort, total, alpha);
        };
        return least_of(at, 0, 4, 80).value;
    });
    for (const double factor : {0.1, 1.0, 24.0, 168.0}) {
        SCOPED_TRACE(factor);
        std::vector<double> lengths = times_factor(effort, factor);
        for (const double start_total : {before.back() + 1, 5000.0, 1e7}) {
            const GpnEstimate fit = gpn_estimate({.weighting = GpnWeighting::estimated_alpha,
                                                  .start_total = start_total,
                                                  .max_iterations = 300},
                                                 {tandem, lengths, before});
            EXPECT_EQ(fit.flag, ResultFlag::success);
            EXPECT_LT(
                generalized_poisson_surprise(tandem, effort, fit.total_faults.value, fit.alpha),
                best.value + likelihood_tolerance);
            expect_close({fit.total_faults.value}, {best.total}, search_tolerance);
        }
    }
}

// With alpha 1.5, lengths of 1e+-155 give weights of 1e+-232, whose squares, and phi's, the bounds
// need: they overflowed, and the fit was refused.
TEST(CountMaxima, GeneralizedPoissonBoundsAGivenAlphaInAnyUnit) {
    const std::vector<double> effort{3,   1.5, 1, 1.5, 2, 2,   1.5, 1, 4, 2,
                                     2.5, 2,   2, 2,   2, 1.5, 1,   1, 1, 1};
    const std::vector<double> before = found_before(tandem);
    const Profiled best = profile(before.back(), [&](double total) {
        return generalized_poisson_surprise(tandem, effort, total, 1.5);
    });
    const auto fit_in = [&](double factor) {
        const std::vector<double> lengths = times_factor(effort, factor);
        return gpn_estimate({.weighting = GpnWeighting::given_alpha, .alpha = 1.5},
                            {tandem, lengths, before});
    };
    const GpnEstimate as_given = fit_in(1);
    for (const double factor : {1.0, 1e155, 1e-155}) {
        SCOPED_TRACE(factor);
        const GpnEstimate fit = fit_in(factor);
        EXPECT_EQ(fit.flag, ResultFlag::success);
        expect_close({fit.total_faults.value}, {best.total}, search_tolerance);
        const double phi_unit = std::pow(factor, -1.5);
        expect_close({fit.total_faults.lower, fit.total_faults.upper, fit.phi.value / phi_unit,
                      fit.phi.lower / phi_unit, fit.phi.upper / phi_unit},
                     {as_given.total_faults.lower, as_given.total_faults.upper, as_given.phi.value,
                      as_given.phi.lower, as_given.phi.upper},
                     1e-9);
    }
}

// Every weight (x / x1)^alpha within e^-10 and e^10.
double greatest_alpha(Series lengths) {
    double most_alpha = 1e10;
    for (const double length : lengths) {
        if (length != lengths[0]) {
            most_alpha = std::min(most_alpha, std::abs(10 / std::log(length / lengths[0])));
        }
    }
    return most_alpha;
}

// With M the failures before each period, as QOLMAR counts the faults corrected, and alpha at its
// best for each N. For a given N, -ln L is convex in alpha: F ln sum d x^alpha is a log-sum-exp.
Profiled generalized_poisson_profile(Series counts, Series lengths) {
    return profile(found_before(counts).back(), [&](double total) {
        const auto at = [&](double alpha) {
            return generalized_poisson_surprise(counts, lengths, total, alpha);
        };
        return least_of(at, 0, greatest_alpha(lengths), 200).value;
    });
}

// -ln L where N has grown without bound: Poisson counts of mean lambda x^alpha, without growth, at
// lambda = F / sum x^alpha, with alpha at its best.
double generalized_poisson_unbounded(Series counts, Series lengths) {
    const double failures = sum(counts);
    const auto at = [&](double alpha) {
        double weights = 0;
        double logs = 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            weights += std::pow(lengths[i], alpha);
            logs += counts[i] * alpha * std::log(lengths[i]);
        }
        return failures + failures * std::log(weights / failures) - logs;
    };
    return least_of(at, 0, greatest_alpha(lengths), 200).value;
}

TEST(CountMaxima, GeneralizedPoissonLeavesAFaceOfAlphaForTheMaximumInAnyUnit) {
    // The face alpha = 0 holds a minimum of its own, worse than the limit of an unbounded total,
    // and the maximum lies inside, at N 81.506 and alpha 1.570.
    const std::vector<double> counts{2, 8, 4, 8, 1, 3, 2, 0};
    const std::vector<double> lengths{2.87352, 2.5555,  2.8834,  3.01448,
                                      2.13057, 1.55156, 1.57582, 1.39419};
    const std::vector<double> before = found_before(counts);
    const Profiled best = generalized_poisson_profile(counts, lengths);
    ASSERT_NEAR(best.total, 81.506, 1e-3);
    for (const double factor : {0.1, 1 / 7.0, 1.0, 24.0, 3600.0, 86400.0}) {
        // QOLMAR's offered start, others along alpha, and one near the maximum.
        for (const auto& [start_total, alpha] : std::vector<std::pair<double, double>>{
                 {29, 0}, {29, 1}, {29, 2}, {80, 1.5}, {1e7, 1e7}}) {
            SCOPED_TRACE(testing::Message() << "lengths x " << factor << " from N " << start_total
                                            << " and alpha " << alpha);
            const GpnEstimate fit = gpn_estimate({.weighting = GpnWeighting::estimated_alpha,
                                                  .alpha = alpha,
                                                  .start_total = start_total,
                                                  .max_iterations = 100},
                                                 {counts, times_factor(lengths, factor), before});
            EXPECT_EQ(fit.flag, ResultFlag::success);
            EXPECT_LT(
                generalized_poisson_surprise(counts, lengths, fit.total_faults.value, fit.alpha),
                best.value + likelihood_tolerance);
            expect_close({fit.total_faults.value}, {best.total}, search_tolerance);
        }
    }
}

struct GpnCase {
    const char* name;
    std::vector<double> counts;
    std::vector<double> lengths;
    double start_total;
    double alpha; // where its search starts
    ResultFlag flag;
    bool ridge = false; // a curve of maxima, on which N is any
};

TEST(CountMaxima, GeneralizedPoissonFindsTheBestOfItsRangeFromFarStarts) {
    using enum ResultFlag;
    const std::vector<GpnCase> cases{
        // Typed starts at QOLMAR's limits of 1e7, or just inside them.
        {"the best on the corner of the fewest faults and alpha 0, from N 1e7",
         {8, 8, 5, 0},
         {0.360832, 0.25468, 0.204493, 0.110189},
         1e7,
         0,
         success},
        {"a better maximum inside, below the failures found, from alpha 1e7",
         {6, 1, 3, 6},
         {0.1, 0.1, 0.1, 10},
         16.001,
         1e7,
         too_few_faults},
        {"the best on the face of the fewest faults, from far above it",
         {0, 3, 4, 0},
         {0.0444701, 0.0310495, 1.469607, 0.4414332},
         9.99e6,
         0,
         success},
        {"the best on alpha 0, above the failures found, from alpha near 1e7",
         {20, 25, 8},
         {0.0568473, 0.0568473, 0.2412128},
         53.001,
         9.99e6,
         success},
        {"a worse maximum inside than the corner, from N near 1e7",
         {8, 4, 3, 0},
         {1.0119252, 1.0119252, 0.5943592, 0.2150696},
         9.99e6,
         0,
         success},
        {"a burst, from alpha near 1e7",
         {2, 195, 2, 2, 0},
         {0.5770681, 0.5770681, 0.1874402, 0.1212979, 0.0057543},
         201.001,
         9.99e6,
         success},
        // Two counts and three parameters, phi among them: a whole curve of (N, alpha) fits the
        // counts exactly.
        {"two periods, from the offered start",
         {19, 5},
         {0.052372, 0.1012752},
         25,
         0,
         success,
         true},
        {"two periods with no maximum, from the offered start",
         {12, 12},
         {0.0137241, 0.0483012},
         25,
         0,
         not_appropriate},
    };
    for (const GpnCase& c : cases) {
        const Profiled best = generalized_poisson_profile(c.counts, c.lengths);
        const double unbounded = generalized_poisson_unbounded(c.counts, c.lengths);
        for (const double factor : {0.1, 1 / 7.0, 1.0, 24.0, 3600.0, 86400.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", lengths x " << factor);
            const GpnEstimate fit =
                gpn_estimate({.weighting = GpnWeighting::estimated_alpha,
                              .alpha = c.alpha,
                              .start_total = c.start_total,
                              .max_iterations = 300},
                             {c.counts, times_factor(c.lengths, factor), found_before(c.counts)});
            EXPECT_EQ(fit.flag, c.flag);
            if (fit.flag != c.flag) {
                continue;
            }
            if (c.flag == not_appropriate) {
                EXPECT_GE(best.value, unbounded - likelihood_tolerance);
                continue;
            }
            EXPECT_LT(best.value, unbounded - likelihood_tolerance);
            EXPECT_LT(generalized_poisson_surprise(c.counts, c.lengths, fit.total_faults.value,
                                                   fit.alpha),
                      best.value + likelihood_tolerance);
            if (!c.ridge) {
                expect_close({fit.total_faults.value}, {best.total}, search_tolerance);
            }
        }
    }
}

} // namespace
} // namespace models
