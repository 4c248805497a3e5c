/*
 * Checks the software reliability models that are fitted to failure counts per interval, against
 * reference numbers, hand-worked probabilities and finite differences. Test data at the top is
 * shared as constants: a test wraps counts, lengths and the running total of earlier faults in a
 * data struct, fits it, and passes the estimate on to the prediction functions. The applicability
 * runs refit on growing prefixes and score the count that follows. Other tests pin down how a fit
 * behaves at the bounds of its parameters and which result flag comes back when the data has no
 * usable answer.
 */
#include "checks.h"
#include "harness/data_sets.h"
#include "models/counts/brooks_motley.h"
#include "models/counts/generalized_poisson.h"
#include "models/counts/nhpp_intervals.h"
#include "models/counts/s_shaped.h"
#include "models/counts/schneidewind.h"

namespace models {
namespace {

// The order of these definitions matters, as namespace variables in one source file are
// initialized from top to bottom: the totals need the counts, and the running sums need the ones.
// The 20 counts add up to 100 and begin with 16, which many expected values below rest on.
const std::vector<double>& tandem = harness::tandem_counts;
const std::vector<double> before = found_before(tandem);
const std::vector<double> ones(20, 1.0);
const std::vector<double> weeks = running_sums(ones);
// The lengths add up to 24, so the last interval ends at time 24, the starting point of the
// predictions on uneven intervals.
const std::vector<double> uneven{1, 2, 1.5, 1, 0.5, 1, 2, 1.5, 1, 0.5,
                                 1, 2, 1.5, 1, 0.5, 1, 2, 1.5, 1, 0.5};
// Lengths that go some way to explain the counts.
const std::vector<double> effort{3,   1.5, 1, 1.5, 2, 2,   1.5, 1, 4, 2,
                                 2.5, 2,   2, 2,   2, 1.5, 1,   1, 1, 1};

// Fits from the start values derived from the data, with at most 100 iterations. A wrong flag is
// reported but does not stop the test, so the values are still returned and compared. Use it just
// for data that is meant to have an answer.
std::vector<double> bm_fit(BmVariant variant, const BmData& data) {
    const BmEstimate estimate = bm_estimate(variant, data, bm_start_values(data, 1), 100);
    EXPECT_EQ(estimate.flag, ResultFlag::success);
    return {estimate.parameters.total_faults, estimate.parameters.q};
}

// Measured upwards, because the lower bound may be cut off at the faults already found and would
// then give too small a margin.
double margin(const Bounded& estimate) {
    return estimate.upper - estimate.value;
}

TEST(BrooksMotley, EstimatesAndForecasts) {
    // The four series are the counts, the interval lengths, the fractions of the program under
    // test and the faults found before each interval.
    const BmData weekly{tandem, ones, ones, before};
    expect_close(bm_fit(BmVariant::binomial, weekly), {110.9536, 0.1075186}, search_tolerance);
    expect_close(bm_fit(BmVariant::poisson, weekly), {111.0229, 0.1073585}, search_tolerance);
    expect_close({accuracy(bm_applicability_run(BmVariant::binomial, weekly, {14, 19}, 1, 100)),
                  accuracy(bm_applicability_run(BmVariant::poisson, weekly, {14, 19}, 1, 100))},
                 {10.505764, 10.338777}, search_tolerance);

    const BmData by_effort{tandem, effort, ones, before};
    expect_close(bm_fit(BmVariant::binomial, by_effort), {118.14471, 0.05079023}, search_tolerance);
    expect_close(bm_fit(BmVariant::poisson, by_effort), {119.46051, 0.04956131}, search_tolerance);

    // For the binomial model N does not simply scale with the counts: 100 times 110.9536 would be
    // 11095, not the 11247 expected here. The faults found before must be summed anew from the
    // scaled counts.
    const std::vector<double> many = times_factor(tandem, 100);
    expect_close(bm_fit(BmVariant::binomial, {many, ones, ones, found_before(many)}),
                 {11246.803, 0.10412755}, search_tolerance);
}

// -ln of the binomial probability of the next count, by hand: ln C([R], [k]) with R = N - alpha C,
// and p = 1 - (1 - q)^T. No more faults can be found than are exposed.
TEST(BrooksMotley, ScoresTheNextCountByTheBinomialOfTheFaultsExposed) {
    // The last count is the one that is scored. With 11 faults found before it and alpha at 1, an
    // N of 14.5 leaves R = 3.5; whole faults are chosen from [3.5] = 3, while the exponent of 1 -
    // p keeps the fraction, 3.5 - 2 = 1.5. The lengths are 1, so p equals q.
    const std::vector<double> counts{10, 1, 0, 50};
    const std::vector<double> four(4, 1.0);
    const std::vector<double> prior = found_before(counts); // 0 10 11 11
    const BmData data{counts, four, four, prior};
    const double infinite = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double total_faults;
        double q;
        std::vector<double> next;
        double surprise;
    } cases[] = {
        {"0.001 left, 50 found", 11.001, 0.5, {10, 1, 0, 50}, infinite},
        {"0.001 left, 1 found", 11.001, 0.5, {10, 1, 0, 1}, infinite},
        {"0.001 left, none found", 11.001, 0.5, {10, 1, 0, 0}, -0.001 * std::log(0.5)},
        {"3.5 left, 2 found",
         14.5,
         0.5,
         {10, 1, 0, 2},
         -(std::log(3.0) + 2 * std::log(0.5) + 1.5 * std::log(0.5))},
        {"3.5 left, 3 found", 14.5, 0.2, {10, 1, 0, 3}, -(3 * std::log(0.2) + 0.5 * std::log(0.8))},
        {"3.5 left, 4 found", 14.5, 0.5, {10, 1, 0, 4}, infinite},
    };
    for (const auto& [what, total_faults, q, next, surprise] : cases) {
        SCOPED_TRACE(what);
        // The prior totals can be reused although the last count changes, since an interval's
        // total covers just the intervals before it.
        const BmData with_next{next, four, four, prior};
        // The estimate is filled in by hand instead of fitted, so that the forecast is tested on a
        // known N and q.
        const BmEstimate estimate{.parameters = {total_faults, q, 1}};
        const Forecast forecast = bm_forecast(BmVariant::binomial, estimate, with_next, 3);
        EXPECT_EQ(forecast.flag, ResultFlag::success);
        // Infinity needs an exact comparison: the difference of two infinities is NaN, which no
        // tolerance accepts.
        if (std::isinf(surprise)) {
            EXPECT_EQ(forecast.accuracy, surprise);
        } else {
            EXPECT_NEAR(forecast.accuracy, surprise, 1e-12 * std::abs(surprise));
        }
    }
    // The fit of the first three leaves fewer than 50 faults, whatever N it finds below 61.
    const Forecasts run = bm_applicability_run(BmVariant::binomial, data, {3, 3}, 1, 100);
    // The range {3, 3} scores a single count, the 50 at index 3 counted from zero. That impossible
    // count has to make the accuracy of the whole run infinite.
    EXPECT_EQ(accuracy(run), infinite);
}

TEST(BrooksMotley, DerivativesMatchDifferences) {
    const std::vector<double> fractions(20, 0.8);
    for (const double scale : {1.0, 100.0}) {
        const std::vector<double> counts = times_factor(tandem, scale);
        const std::vector<double> prior = found_before(counts);
        // Unequal lengths, fractions of 0.8 and an alpha of 0.9 keep terms in the derivatives that
        // would cancel or vanish if all were 1. The point must leave enough faults exposed for the
        // logarithms: 130 x 0.8 - 0.9 x 100 = 14 at the least, and 100 times that at the larger
        // scale.
        const BmData data{counts, effort, fractions, prior};
        // Alpha is held fixed, so the derivatives are those by N and q, in that order.
        const auto at = [](const Vector& x) { return BmParameters{x[0], x[1], 0.9}; };
        const Vector point{130 * scale, 0.05};
        for (const BmVariant variant : {BmVariant::binomial, BmVariant::poisson}) {
            expect_derivatives(
                [&](const Vector& x) { return bm_log_likelihood(variant, data, at(x)); },
                [&](const Vector& x) { return bm_gradient(variant, data, at(x)); },
                bm_hessian(variant, data, at(point)), point, 2);
        }
    }
}

TEST(BrooksMotley, ClampsItsStartAndStopsAtTheIterationLimit) {
    // A start of q = 1 has no rate -ln(1 - q) to search from: clamped, it is the corner of the
    // fewest faults and q = 0.999, and a search of one iteration ends as the search from there.
    const BmData data{tandem, ones, ones, before};
    // Both searches stop after one iteration, so they agree only if they began at the same point.
    // The last comparison has a tolerance of 0, and 0.999F widened to double is not the same
    // number as 0.999; keep these constants in float.
    const BmEstimate outside = bm_estimate(BmVariant::poisson, data, {0, 1, 1}, 1);
    const BmEstimate corner = bm_estimate(BmVariant::poisson, data, {100.001F, 0.999F, 1}, 1);
    EXPECT_EQ(outside.flag, ResultFlag::iteration_limit);
    EXPECT_EQ(outside.iterations, corner.iterations);
    expect_close({outside.parameters.total_faults, outside.parameters.q},
                 {corner.parameters.total_faults, corner.parameters.q}, 0);
}

TEST(BrooksMotley, DoesNotPassItsStartOffAsTheEstimate) {
    // With periods of a thousandth of the unit, q stays at its bound of 0.999, where the
    // likelihood still rises with N: its gradient by N is 1 / 28 + 1 / 18 + ... - 6 p, about 2.5.
    // It stops rising where N is about 664.
    const std::vector<double> counts{10, 6, 5, 3, 2, 1};
    const std::vector<double> short_periods(6, 0.001);
    const std::vector<double> whole(6, 1.0);
    const std::vector<double> prior = found_before(counts);
    // At q = 0.999 a period of 0.001 finds 1 - 0.001^0.001 of the exposed faults, about 0.0069. To
    // find 27 faults in six such periods takes an N of roughly 27 / (6 x 0.0069), or 650, far from
    // the 27 where a search might begin.
    const BmData data{counts, short_periods, whole, prior};
    expect_close(bm_fit(BmVariant::binomial, data), {664.5336, 0.999F}, search_tolerance);
    expect_close(bm_fit(BmVariant::poisson, data), {664.0767, 0.999F}, search_tolerance);
}

TEST(BrooksMotley, FindsTheSameInAnyUnitOfTime) {
    // q is a probability per unit of time: in a unit u times smaller it is 1 - (1 - q)^(1/u). The
    // values in the file's unit come from the reference; with N on its bound, only the steps in q
    // can end the search, and a q of 1e-5 had to be as settled as one of 0.7.
    const std::vector<double> burst{30, 0, 0, 0};
    for (const double unit : {1.0, 24.0, 86400.0}) {
        SCOPED_TRACE(unit);
        // Keeps the chance of a find per interval the same: (1 - q)^(1/u) raised to a length of 7u
        // is (1 - q)^7 again. For 0.7204885 and a unit of 24 it gives about 0.0517. N has no unit
        // of time and must come out equal in all three rounds.
        const auto in_unit = [unit](double q) { return 1 - std::pow(1 - q, 1 / unit); };
        const std::vector<double> weeks_of_seven(4, 7 * unit);
        const std::vector<double> periods(tandem.size(), unit);
        expect_close(bm_fit(BmVariant::poisson,
                            {burst, weeks_of_seven, std::vector(4, 1.0), found_before(burst)}),
                     {30 + 0.001F, in_unit(0.7204885)}, search_tolerance);
        expect_close(bm_fit(BmVariant::binomial, {tandem, periods, ones, before}),
                     {110.9536, in_unit(0.1075186)}, search_tolerance);
    }
}

TEST(BrooksMotley, PredictsFromTheFaultsExposed) {
    // The faults exposed are N times the fraction less alpha times those found, 100 x 0.5 - 0.8 x
    // 10 = 42, and a length of 2 finds 1 - 0.5^2 = 0.75 of them. The fitted value is for the
    // second interval, whose length is also 2 and which has 16 faults before it.
    const BmParameters parameters{.total_faults = 100, .q = 0.5, .alpha = 0.8};
    expect_close({bm_predict_period(parameters, 2, 0.5, 10)}, {(50 - 8) * 0.75});
    expect_close({bm_predict_fitted(parameters, {tandem, uneven, ones, before})[1]},
                 {(100 - 0.8 * 16) * 0.75});
}

TEST(GeneralizedPoisson, EstimatesAndForecasts) {
    const GpnData data{tandem, ones, before};
    // With lengths of 1 this is the Poisson fit of the Brooks-Motley test again: N and the
    // accuracy are the same, and phi is twice q, 0.214717 against 0.1073585, because a length x is
    // weighted by x^2/2.
    const GpnEstimate likely = gpn_estimate({}, data);
    expect_close({likely.total_faults.value, likely.phi.value}, {111.0229, 0.214717});
    // An upper bound of 0 for phi shows that least squares leaves the bounds unset; do not read it
    // as a limit.
    const GpnEstimate squares = gpn_estimate({.method = least_squares}, data);
    expect_close({squares.total_faults.value, squares.phi.value, squares.phi.upper},
                 {117.8149, 0.1873891, 0});
    expect_close({accuracy(gpn_applicability_run(data, {14, 19}, 1))}, {10.338777});
}

TEST(GeneralizedPoisson, BoundsAndPredictionsWithAGivenAlpha) {
    const GpnData data{tandem, uneven, before};
    const GpnEstimate fit =
        gpn_estimate({.weighting = GpnWeighting::given_alpha, .alpha = 0.5}, data);
    // The upper bound on the remaining faults is the remainder, 112.46737 - 100, plus the margin
    // of N itself.
    expect_close({fit.total_faults.value, fit.phi.value, margin(fit.total_faults), margin(fit.phi),
                  fit.remaining_faults.upper},
                 {112.46737, 0.095945431, 11.567614, 0.029471501, 12.46737 + 11.567614});
    // The arguments are a length of 2 and one further fault to take off. The mean is phi x 2^0.5 x
    // (N - 100 - 1) = 0.0959454 x 1.41421 x 11.46737 = 1.55598. The second fitted count uses the
    // same weight on N - 16, which gives 13.0894.
    const Bounded next = gpn_predict_bounded(fit, data, 2, 1);
    expect_close({next.value, margin(next), gpn_predict_period(fit, data, 2, 1),
                  gpn_predict_fitted(fit, data)[1]},
                 {1.5559771, 1.238046, 1.5559771, 13.0894});
}

TEST(GeneralizedPoisson, EstimatesAlphaWhereTheLengthsDiffer) {
    const GpnOptions options{.weighting = GpnWeighting::estimated_alpha,
                             .alpha = 0.5,
                             .start_total = 101,
                             .max_iterations = 100};
    const GpnData data{tandem, effort, before};
    const GpnEstimate fit = gpn_estimate(options, data);
    expect_close({fit.total_faults.value, fit.alpha, fit.phi.value},
                 {120.689, 1.0618351, 0.04507444}, search_tolerance);

    // The coordinates are N and alpha; phi is not among them.
    const Vector point{115, 0.8};
    expect_derivatives([&](const Vector& x) { return gpn_log_likelihood(data, x); },
                       [&](const Vector& x) { return gpn_gradient(data, x); },
                       gpn_hessian(data, point), point, 2);

    // When the lengths are equal, x^alpha is one constant that phi can absorb, so the data says
    // nothing about alpha. The fit must then hand back the alpha it was given, 0.5, and the N of
    // unit lengths.
    const GpnEstimate equal = gpn_estimate(options, {tandem, times_factor(ones, 7), before});
    expect_close({equal.total_faults.value, equal.alpha}, {111.0229, 0.5}, search_tolerance);
}

TEST(GeneralizedPoisson, RefusesAnAlphaWhoseWeightsOverflow) {
    // The period of no failures is the shorter, so alpha rises to its bound, |10 / ln(32 / 33)|
    // = 325, where 33^alpha overflows: phi would be 0 and every fitted count 0 x infinity.
    const std::vector<double> counts{9, 0};
    // 33^325 is about 1e493, far above the largest double of about 1.8e308, so the outcome has to
    // be a refusal and not a success that carries NaN.
    const std::vector<double> lengths{33, 32};
    const GpnEstimate fit = gpn_estimate({.weighting = GpnWeighting::estimated_alpha,
                                          .alpha = 1.5,
                                          .start_total = 10,
                                          .max_iterations = 300},
                                         {counts, lengths, found_before(counts)});
    EXPECT_EQ(fit.flag, ResultFlag::not_appropriate);
}

TEST(CountModels, RefuseCountsWhoseLikelihoodRisesWithoutBoundInN) {
    // Counts that double, stay level, or keep in step with the lengths are best explained by
    // Poisson counts without growth, the limit of these models as N grows without bound. Level
    // counts, and counts in step, are steadier than Poisson ones: the binomial model finds them a
    // finite N.
    const std::vector<double> six(6, 1.0);
    const std::vector<double> doubling{1, 2, 4, 8, 16, 32};
    const std::vector<double> level(6, 5.0);
    const std::vector<double> rising{1, 2, 1.5, 3, 2.5, 4};
    const std::vector<double> in_step = times_factor(rising, 4);
    // One data set with the flag expected of each of the three fits, since the same counts can be
    // refused by one model and answered by another.
    struct Case {
        std::vector<double> counts;
        std::vector<double> lengths;
        ResultFlag binomial;
        ResultFlag poisson;
        ResultFlag estimated_alpha;
    };
    const ResultFlag refused = ResultFlag::not_appropriate;
    const std::vector<Case> cases{{doubling, six, refused, refused, refused},
                                  {level, six, ResultFlag::success, refused, refused},
                                  {in_step, rising, ResultFlag::success, refused, refused}};
    for (const Case& c : cases) {
        // The last count tells the cases apart in a failure message: 32, 5 and 16.
        SCOPED_TRACE(c.counts.back());
        const std::vector<double> prior = found_before(c.counts);
        const BmData periods{c.counts, c.lengths, six, prior};
        const auto brooks_motley = [&](BmVariant variant) {
            return bm_estimate(variant, periods, bm_start_values(periods, 1), 100).flag;
        };
        const GpnOptions options{.weighting = GpnWeighting::estimated_alpha,
                                 .alpha = 0.5,
                                 .start_total = prior.back() + 1,
                                 .max_iterations = 100};
        EXPECT_EQ(brooks_motley(BmVariant::binomial), c.binomial);
        EXPECT_EQ(brooks_motley(BmVariant::poisson), c.poisson);
        EXPECT_EQ(gpn_estimate(options, {c.counts, c.lengths, prior}).flag, c.estimated_alpha);
    }
    // The finite N still nearly levels the fitted counts. For five faults per interval they run
    // from 160.57 x 0.033767 = 5.42 in the first to 135.57 x 0.033767 = 4.58 in the sixth, with a
    // mean of 5.
    expect_close(bm_fit(BmVariant::binomial, {level, six, six, found_before(level)}),
                 {160.57370, 0.033766969}, search_tolerance);
    expect_close(bm_fit(BmVariant::binomial, {in_step, rising, six, found_before(in_step)}),
                 {527.74687, 0.0079724652}, search_tolerance);
}

// What a count fit gives, or that it gives nothing.
struct CountFit {
    ResultFlag flag = ResultFlag::success;
    std::vector<double> values;
};

TEST(CountModels, AnswerAtABoundAndRefuseCountsWithoutAnAnswer) {
    // Where the maximum lies beyond a bound, the fit ends on that bound at the best of the other
    // parameter: q at 0.999, or N at the faults found + 0.001.
    std::vector<double> fading{20, 18, 16, 14, 13, 12, 10, 9, 8, 8, 7, 6, 6, 5, 4,
                               4,  4,  3,  3,  2,  2,  2,  2, 2, 1, 1, 1, 1, 1, 1};
    // Thirty intervals with failures are followed by thirty without, so a treatment that combines
    // everything before interval 45 leaves nothing but zeros after the combined one.
    fading.resize(60, 0);
    const std::vector<double> halves = [] {
        std::vector<double> counts = tandem;
        for (double& count : counts) {
            count += 0.5;
        }
        return counts;
    }();
    const std::vector<double> halves_before = found_before(halves);
    const std::vector<double> hundredths(20, 0.01);
    const std::vector<double> thousandths(20, 0.001);
    const std::vector<double> burst{30, 0, 0, 0};
    const std::vector<double> burst_before = found_before(burst);
    const std::vector<double> weeks_of_seven(4, 7.0);
    const std::vector<double> four_whole(4, 1.0);
    std::vector<double> stopped_week = ones;
    // A length of 0 has weight 0 under both x^2/2 and x^alpha, so the model expects no failures
    // that week. The 6 that were found then have probability 0 for any N and phi.
    stopped_week[3] = 0; // a week of no testing, with 6 failures
    std::vector<double> idle_last_week = ones;
    idle_last_week[19] = 0; // and none

    // Hands the flag back instead of expecting success, because the table below also compares
    // flags. Without a start of its own, a case begins from the values derived from the data.
    const auto brooks_motley = [](BmVariant variant, const BmData& data,
                                  std::optional<BmParameters> start = std::nullopt) {
        const BmEstimate fit =
            bm_estimate(variant, data, start.value_or(bm_start_values(data, 1)), 100);
        return CountFit{fit.flag, {fit.parameters.total_faults, fit.parameters.q}};
    };
    const auto schneidewind = [](Series counts, SdwOptions options) {
        const SdwEstimate fit = sdw_estimate(counts, options);
        return CountFit{fit.flag, {fit.total_faults}};
    };
    const auto generalized_poisson = [](GpnWeighting weighting, Series lengths) {
        std::vector<double> copy(lengths.begin(), lengths.end());
        const GpnEstimate fit =
            gpn_estimate({.weighting = weighting, .alpha = 1}, {tandem, copy, before});
        return CountFit{fit.flag, {fit.total_faults.value}};
    };
    using enum BmVariant;
    const ResultFlag refused = ResultFlag::not_appropriate;
    const ResultFlag success = ResultFlag::success;
    const BmData short_periods{tandem, hundredths, ones, before};
    const BmData shorter_periods{tandem, thousandths, ones, before};
    const BmData one_burst{burst, weeks_of_seven, four_whole, burst_before};
    // The fits run while the table is being built, before the loop. The trace in the loop
    // therefore names a case for the comparisons, but not for anything that goes wrong inside a
    // fit.
    struct Case {
        const char* name;
        CountFit fit;
        CountFit expected;
    };
    const std::vector<Case> cases{
        // Nothing follows s, so no beta balances the early failures.
        {"combined early intervals, none after",
         schneidewind(fading, {SdwTreatment::combine_early, 45}),
         {refused, {-1}}},
        {"counts with halves",
         brooks_motley(binomial, {halves, ones, ones, halves_before}),
         {success, {113.6408, 0.1237602}}},
        {"q on its bound, binomial",
         brooks_motley(binomial, short_periods),
         {success, {133.0433, 0.999F}}},
        {"q on its bound, Poisson",
         brooks_motley(poisson, short_periods),
         {success, {132.8533, 0.999F}}},
        {"q on its bound, from the maximum",
         brooks_motley(binomial, short_periods, BmParameters{133.0433, 0.999F, 1}),
         {success, {133.0433, 0.999F}}},
        {"q on its bound, shorter periods",
         brooks_motley(binomial, shorter_periods),
         {success, {774.4736, 0.999F}}},
        {"N on its bound, Poisson",
         brooks_motley(poisson, one_burst),
         {success, {30 + 0.001F, 0.7204885}}},
        {"N on its bound, binomial",
         brooks_motley(binomial, one_burst),
         {success, {30 + 0.001F, 0.7204808}}},
        {"failures in a week without testing, x^2/2",
         generalized_poisson(GpnWeighting::schick_wolverton, stopped_week),
         {refused, {0}}},
        {"failures in a week without testing, x^alpha",
         generalized_poisson(GpnWeighting::given_alpha, stopped_week),
         {refused, {0}}},
        // Worth nothing, the week is as if it were not there: the fit of the first 19 weeks.
        {"a week without testing or failures",
         generalized_poisson(GpnWeighting::schick_wolverton, idle_last_week),
         {success, {115.12547}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fit.flag, c.expected.flag);
        // Values are compared for refused fits too, which fixes what accompanies a refusal: a
        // total of -1 from Schneidewind and of 0 from the generalized Poisson model.
        expect_close(c.fit.values, c.expected.values, search_tolerance);
    }
}

// Intervals of a week, timed in weeks, fortnights, hours and milliseconds; and intervals shorter
// than the unit, as if Tandem's failures had been counted by the day or by the tenth of a week.
// In units of 1e+-155 the squares of the mean times, which the bounds need, leave the range of
// doubles.
TEST(IntervalProcesses, GiveTheSameEstimatesInAnyUnit) {
    for (const double unit : {1.0, 0.5, 24.0, 168.0, 6.048e8, 1.0 / 7, 0.1, 1e155, 1e-155}) {
        SCOPED_TRACE(unit);
        // These models take the times at which intervals end, not their lengths, so the running
        // sums are scaled.
        const std::vector<double> ends = times_factor(weeks, unit);
        const auto parameters = [&](const IntervalEstimate& fit) {
            // The rate b is per unit of time, so multiplying by the unit brings it back to a rate
            // per week. In hours the fit finds 0.1099195 / 168, and times 168 that is the weekly
            // value again. The total a needs no conversion.
            return std::vector{fit.a.value, fit.b.value * unit};
        };
        const IntervalData data{tandem, ends};
        expect_close(parameters(npi_estimate(most_likely, data)), {112.4836, 0.1099195});
        expect_close(parameters(npi_estimate(least_squares, data)), {118.3824, 0.09675994});
        expect_close(parameters(ssh_estimate(data)), {102.295, 0.284956});
        expect_close({accuracy(npi_applicability_run(data, {12, 19})),
                      accuracy(ssh_applicability_run(data, {12, 19}))},
                     {13.9271, 10.10344});
    }
}

TEST(IntervalProcesses, BoundsAndPredictionsOnUnevenIntervals) {
    const std::vector<double> ends = running_sums(uneven);
    const NpiEstimate nhpp = npi_estimate(most_likely, {tandem, ends});
    // The lower bound of a is 100, the failures found, although value less margin would be 115.57
    // - 26.22 = 89.35.
    expect_close({nhpp.a.value, nhpp.b.value, margin(nhpp.a), margin(nhpp.b), nhpp.a.lower},
                 {115.57372, 0.083513498, 26.220153, 0.03102225, 100});
    // The interval runs from 24 to 26: a (e^(-24b) - e^(-26b)) = 115.574 x (0.13475 - 0.11402) =
    // 2.396. The fitted count at index 1 covers the time from 1 to 3.
    expect_close({npi_predict_interval(nhpp.a.value, nhpp.b.value, 24, 2),
                  npi_predict_fitted(nhpp, ends)[1]},
                 {2.3955993, 16.353532});

    const SshEstimate shaped = ssh_estimate({tandem, ends});
    expect_close({shaped.a.value, shaped.b.value, margin(shaped.a), margin(shaped.b)},
                 {102.93841, 0.22562021, 20.203819, 0.037461166});
    // Reliability is the probability of no failure between 24 and 26, e to the minus of the 0.935
    // failures expected there.
    expect_close({ssh_predict_reliability(shaped.a.value, shaped.b.value, 24, 2),
                  ssh_predict_fitted(shaped, ends)[1]},
                 {std::exp(-0.93548645), 12.957223});
}

TEST(CountModels, RecoverExactMeansOfAThousandIntervals) {
    std::vector<double> ends;
    std::vector<double> exponential;
    std::vector<double> s_shaped;
    // Over 1000 intervals b t reaches 4, so the exponential counts cover all but e^-4, about 2
    // percent, of the 5000. The counts are exact means, not whole numbers, so a correct fit has to
    // return the parameters they were made from.
    const double b = 0.004;
    for (int end = 1; end <= 1000; ++end) {
        const double earlier = std::exp(-b * (end - 1));
        const double later = std::exp(-b * end);
        ends.push_back(end);
        exponential.push_back(5000 * (earlier - later));
        s_shaped.push_back(5000 * ((1 + b * (end - 1)) * earlier - (1 + b * end) * later));
    }
    for (const IntervalEstimate& fit :
         {npi_estimate(most_likely, {exponential, ends}),
          npi_estimate(least_squares, {exponential, ends}), ssh_estimate({s_shaped, ends})}) {
        expect_close({fit.a.value, fit.b.value}, {5000, b});
    }
    // Schneidewind's model receives no times: its intervals count as 1 long, which matches the
    // ends 1, 2, 3 and so on.
    const SdwEstimate schneidewind = sdw_estimate(exponential, {});
    expect_close({schneidewind.total_faults, schneidewind.beta}, {5000, b});
}

TEST(CountModels, RefuseATotalBelowTheFailuresFound) {
    // The counts add up to 90. The steep fall at the start pulls the least squares curve to a
    // total below that, in spite of the two sixes at the end, and such a total cannot be an
    // answer.
    const std::vector<double> late_rise{40, 20, 10, 5, 2, 1, 6, 6};
    const Series lengths = Series(ones).first(8);
    EXPECT_EQ(npi_estimate(least_squares, {late_rise, running_sums(lengths)}).flag,
              ResultFlag::too_few_faults);
    EXPECT_EQ(
        gpn_estimate({.method = least_squares}, {late_rise, lengths, found_before(late_rise)}).flag,
        ResultFlag::too_few_faults);
}

TEST(Schneidewind, EstimatesMeasuresAndPredictsUnderEachTreatment) {
    struct Case {
        SdwOptions options;
        std::vector<double> estimates;   // beta, total, and the three measures of fit
        std::vector<double> predictions; // next three intervals, wait for one failure, first fitted
        std::size_t intervals;
        double first_count;
    };
    // Untreated, the model agrees with the maximum likelihood fit of the exponential process: the
    // same total, rate and accuracy. With a start of s, ignoring drops s - 1 intervals, 20 - 7 =
    // 13, while combining merges s - 1 into one, 20 - 4 + 1 = 17, whose count is the sum of the
    // first four, 33.
    const std::vector<Case> cases{
        {{},
         {0.10991951, 112.48362, 14.707669, 20.168016, 2.1293007},
         {3.5066819, 0.75960777, 11.708843},
         20,
         16},
        // The total is below the 100 failures found, but 54 of those were ignored.
        {{SdwTreatment::ignore_early, 8},
         {0.21028289, 49.196803, 6.6177278, 4.1616405, 1.1609698},
         {1.4956561, 1.7840167, 9.3299288},
         13,
         4},
        {{SdwTreatment::combine_early, 5},
         {0.10499416, 120.1654, 40.695972, 142.69896, 6.377847},
         {3.9764402, 1.4844239, 11.976912},
         17,
         33},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.options.start);
        const SdwEstimate fit = sdw_estimate(tandem, expected.options);
        EXPECT_EQ(fit.flag, ResultFlag::success);
        expect_close(
            {fit.beta, fit.total_faults, fit.weighted_squares, fit.failures_error, fit.time_error},
            expected.estimates);
        const std::vector<double> fitted = sdw_predict_fitted(fit, 20);
        // An empty wait turns into 0, which matches none of the expected waits, so it shows up as
        // a failed comparison.
        expect_close({sdw_predict_failures(fit, 20, 3),
                      sdw_predict_intervals(fit, tandem, 1).value_or(0), fitted.front()},
                     expected.predictions);
        // Too few failures remain for 21 more under any of the treatments: about 12.5 untreated,
        // 49.2 - 46 = 3.2 when ignoring and 20.2 when combining. The wait then has no finite
        // value.
        EXPECT_FALSE(sdw_predict_intervals(fit, tandem, 21));
        EXPECT_EQ(fitted.size(), expected.intervals);
        const std::vector<double> observed = sdw_model_counts(tandem, expected.options);
        // Stops the test on a mismatch, so that the first element is not read from a series of the
        // wrong size.
        ASSERT_EQ(observed.size(), expected.intervals);
        EXPECT_EQ(observed.front(), expected.first_count);
    }
    expect_close({accuracy(sdw_applicability_run(tandem, {12, 19}))}, {13.9271});
}

TEST(Schneidewind, RefusesAStartThatLeavesNoData) {
    using enum SdwTreatment;
    // The first element spells out its type because the type of the list is deduced from it; the
    // bare braces after it could not supply one. Ignoring from 19 leaves two of the 20 intervals,
    // which is still too few.
    for (const SdwOptions options : {SdwOptions{ignore_early, 20},
                                     {ignore_early, 19},
                                     {ignore_early, 0},
                                     {combine_early, 1},
                                     {combine_early, 21}}) {
        const SdwEstimate fit = sdw_estimate(tandem, options);
        EXPECT_EQ(fit.flag, ResultFlag::not_appropriate) << options.start;
        EXPECT_EQ(fit.total_faults, -1);
    }
}

} // namespace
} // namespace models
