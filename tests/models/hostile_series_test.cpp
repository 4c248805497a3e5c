/*
 * Feeds awkward and invalid series to the time and count models and checks how each fit reports
 * itself, through its flag and its parameters. time_fits and count_fits run the estimators and
 * reduce their results to one common shape under the model's name; all_fits passes a single series
 * to them in several roles, and the first two tests loop over what it gathers. The last two tests
 * call the applicability runs directly, on failure data with zeros put in or with an invalid last
 * time.
 */
#include "checks.h"
#include "harness/data_sets.h"
#include "models/counts/brooks_motley.h"
#include "models/counts/generalized_poisson.h"
#include "models/counts/nhpp_intervals.h"
#include "models/counts/s_shaped.h"
#include "models/counts/schneidewind.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/littlewood_verrall.h"
#include "models/times/musa_basic.h"
#include "models/times/musa_okumoto.h"
#include "models/times/nhpp_times.h"

#include <map>

namespace models {
namespace {

using Values = std::vector<double>;

// The parameters are kept whatever the flag says, so a refused fit may hold values that are not
// finite; check the flag before reading them.
struct Fit {
    ResultFlag flag;
    Values parameters;
};

using Fits = std::multimap<std::string, Fit>;

// Gives 13 fits per series, several under one name, which is why Fits is a multimap: a plain map
// would keep the first Geometric fit and drop the second.
Fits time_fits(const Values& times) {
    Fits fits;
    for (const auto method : {most_likely, least_squares}) {
        const auto geo = geo_estimate(method, times);
        fits.insert({"Geometric", {geo.flag, {geo.k.value, geo.hazard.value, geo.mtbnf.value}}});
        const auto jm = jm_estimate(method, times);
        fits.insert({"Jelinski-Moranda", {jm.flag, {jm.phi, jm.total_faults, jm.mtbnf}}});
    }
    for (const auto form : {LvForm::linear, LvForm::quadratic}) {
        // Two searches, one started from the regression and one from an empty start, and then the
        // least squares fit. All three must return the same type to share this list.
        for (const auto& lv :
             {lv_estimate(times, form, lv_regression_start(times, form), 100),
              lv_estimate(times, form, {}, 100), lv_estimate_least_squares(times, form)}) {
            fits.insert({"Littlewood-Verrall", {lv.flag, {lv.alpha, lv.beta0, lv.beta1}}});
        }
    }
    const auto mb = mb_estimate(times, 0);
    fits.insert({"Musa Basic",
                 {mb.flag, {mb.total_faults.value, mb.initial_mtbnf.value, mb.current_mtbnf}}});
    const auto mo = mo_estimate(times, sum(times));
    fits.insert({"Musa-Okumoto", {mo.flag, {mo.beta0, mo.beta1, mo.current_intensity}}});
    // This model takes the moments of failure, not the times between them: 1, 3 becomes 1, 4.
    const auto nhpp = nhtbe_estimate(running_sums(times));
    fits.insert({"NHPP (TBE)", {nhpp.flag, {nhpp.a, nhpp.b}}});
    return fits;
}

// The count models that heed the lengths of the intervals.
Fits count_fits(const Values& counts, const Values& lengths) {
    const Values ones(counts.size(), 1.0);
    const Values before = found_before(counts);
    // The interval models want the end of each interval, so lengths of 1, 1, 1 become 1, 2, 3.
    const Values ends = running_sums(lengths);
    Fits fits;
    for (const auto variant : {BmVariant::binomial, BmVariant::poisson}) {
        const BmData data{counts, lengths, ones, before};
        const auto bm = bm_estimate(variant, data, bm_start_values(data, 1), 100);
        fits.insert({"Brooks/Motley", {bm.flag, {bm.parameters.total_faults, bm.parameters.q}}});
    }
    for (const auto method : {most_likely, least_squares}) {
        for (const auto weighting :
             {GpnWeighting::schick_wolverton, GpnWeighting::estimated_alpha}) {
            const auto gpn = gpn_estimate({method, weighting, 1, sum(counts) + 1, 100},
                                          {counts, lengths, before});
            fits.insert({"Generalized Poisson",
                         {gpn.flag, {gpn.phi.value, gpn.total_faults.value, gpn.alpha}}});
        }
        const auto npi = npi_estimate(method, {counts, ends});
        fits.insert({"NHPP (intervals)", {npi.flag, {npi.a.value, npi.b.value}}});
    }
    const auto ssh = ssh_estimate({counts, ends});
    fits.insert({"S-shaped", {ssh.flag, {ssh.a.value, ssh.b.value}}});
    return fits;
}

// The series as times, as counts, and as the lengths of intervals.
Fits all_fits(const Values& series) {
    // Each series yields 34 fits: 13 as times, 9 as counts in intervals of length 1, 9 as lengths,
    // and 3 from Schneidewind, which is given counts without lengths.
    Fits fits = time_fits(series);
    fits.merge(count_fits(series, Values(series.size(), 1.0)));
    Values falling(series.size());
    for (std::size_t i = 0; i < falling.size(); ++i) {
        // Valid, steadily falling counts, 3, 2, 1 for a series of three, so that a refusal in this
        // role comes from the lengths and not from the counts.
        falling[i] = static_cast<double>(falling.size() - i);
    }
    for (const auto& [model, fit] : count_fits(falling, series)) {
        // The suffix tells in a failure message which role the series played.
        fits.insert({model + ", as lengths", fit});
    }
    for (const SdwOptions options :
         {SdwOptions{}, {SdwTreatment::ignore_early, 2}, {SdwTreatment::combine_early, 3}}) {
        const auto sdw = sdw_estimate(series, options);
        fits.insert({"Schneidewind", {sdw.flag, {sdw.alpha, sdw.beta, sdw.total_faults}}});
    }
    return fits;
}

Values zeros_around(std::size_t zeros_before, const Values& middle, std::size_t zeros_after) {
    Values series(zeros_before, 0.0);
    series.insert(series.end(), middle.begin(), middle.end());
    // resize fills the new places with 0.0.
    series.resize(series.size() + zeros_after);
    return series;
}

TEST(HostileSeries, InvalidDataAreRefusedByEveryModel) {
    // In turn: no values, a single 5, nothing but zeros, a negative value, a NaN, an infinity, and
    // three finite values whose sum overflows, since 2e308 is already beyond the largest double,
    // about 1.8e308.
    const std::vector<Values> invalid{{},
                                      {5},
                                      {0, 0, 0, 0},
                                      {9, 5, -1, 2, 30},
                                      {9, 5, std::nan(""), 2, 30},
                                      {9, 5, infinity, 2, 30},
                                      {1e308, 1e308, 1e308}};
    for (const Values& series : invalid) {
        for (const auto& [model, fit] : all_fits(series)) {
            EXPECT_EQ(fit.flag, ResultFlag::not_appropriate)
                << model << " on " << testing::PrintToString(series);
        }
    }
}

TEST(HostileSeries, AFitThatSucceedsIsFinite) {
    // The series padded with zeros all have 1000 values, such as 966 zeros and the 34 NTDS times.
    // In "wild" the sum swallows the small values, as 1e30 + 1 is 1e30 in a double. A factor of
    // 1e-310 takes a time of 1 below the smallest normal double, and at 1e300 any squared time
    // overflows.
    const std::map<std::string, Values> awkward{
        {"two", {1, 3}},
        {"constant", Values(50, 4.0)},
        {"all at the start", zeros_around(0, {7}, 999)},
        {"all at the end", zeros_around(999, {7}, 0)},
        {"growth after a long lull", zeros_around(966, harness::ntds_times, 0)},
        {"a long quiet tail", zeros_around(0, harness::tandem_counts, 980)},
        {"wild", {1e-30, 1e30, 1e-30, 1e30, 1, 1e30}},
        {"tiny times", times_factor(harness::ntds_times, 1e-310)},
        {"huge times", times_factor(harness::ntds_times, 1e300)},
        {"tiny counts", times_factor(harness::tandem_counts, 1e-300)},
        {"large counts", times_factor(harness::tandem_counts, 5e7)},
        {"huge counts", times_factor(harness::tandem_counts, 1e300)},
    };
    for (const auto& [name, series] : awkward) {
        for (const auto& [model, fit] : all_fits(series)) {
            for (const double parameter : fit.parameters) {
                // Refusing the data is allowed here; only a fit that claims success must have
                // finite parameters.
                EXPECT_TRUE(fit.flag != ResultFlag::success || std::isfinite(parameter))
                    << model << " on " << name;
            }
        }
    }
}

// Littlewood-Verrall alone refuses them: there its likelihood has no maximum.
TEST(HostileSeries, TimesOfZeroAreValid) {
    Values times = harness::ntds_times;
    // The first failure now falls at time 0, and the thirteenth at the same moment as the twelfth,
    // so failure_times starts with 0 and holds a tie.
    times[0] = 0;
    times[12] = 0;
    const Values failure_times = running_sums(times);
    for (const Forecasts& forecasts :
         {geo_applicability_run(times, {30, 33}), jm_applicability_run(times, {26, 29}),
          mb_applicability_run(times, {30, 33}), mo_applicability_run(times, {30, 33}),
          nhtbe_applicability_run(failure_times, {30, 33})}) {
        EXPECT_GT(accuracy(forecasts), 0);
    }
    const Forecasts verrall = lv_applicability_run(times, {30, 33}, LvForm::quadratic, 100);
    // The run ends at its first failed fit, so it gives one forecast although the range asks for
    // four. The assertion must come first, because front() on an empty vector is undefined.
    ASSERT_EQ(verrall.size(), 1U);
    EXPECT_EQ(verrall.front().flag, ResultFlag::not_appropriate);

    const NhtbeEstimate nhpp = nhtbe_estimate(failure_times);
    // With the mean value a (1 - e^-bt) the intensity is a b e^-bt, which is a b at time 0, where
    // the first failure lies. The fitted time there is its reciprocal: a = 40 and b = 0.01 would
    // give 2.5.
    expect_close({nhtbe_predict_fitted(nhpp, failure_times).fitted.front()},
                 {1 / (nhpp.a * nhpp.b)});
}

TEST(HostileSeries, AnInvalidObservationIsNotJudged) {
    for (const double last : {-1.0, infinity, std::nan("")}) {
        Values times = harness::ntds_times;
        times.back() = last;
        // The range 33 to 33 makes one fit, to the 33 valid times. Only the 34th, against which
        // its forecast would be judged, is invalid, so the flag comes from the observation and not
        // from the fit.
        EXPECT_EQ(geo_applicability_run(times, {33, 33}).back().flag, ResultFlag::not_appropriate);
        // As the bad value is last, it spoils only the last running sum; -1 puts that failure
        // before the one it follows.
        EXPECT_EQ(nhtbe_applicability_run(running_sums(times), {33, 33}).back().flag,
                  ResultFlag::not_appropriate);
    }
}

} // namespace
} // namespace models
