// Fits each of the twelve models to a series, predicts from each fit and judges it by the next
// observation. An input is text: the numbers in it, and after a ";" the lengths of the intervals
// (1 where none is given). A fit that reports success must hold finite parameters, and nothing
// computed from it may be NaN.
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
#include "support/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace models {
namespace {

using Values = std::vector<double>;

// More would only slow the search down.
constexpr std::size_t most_values = 64;
constexpr int max_iterations = 300;
// Used for the models that offer a choice of method; the others are fitted in one way.
constexpr auto methods = {ModelEstimationMethod::maximum_likelihood,
                          ModelEstimationMethod::least_squares};

// Collects up to 64 numbers from arbitrary text. A successful scan has to take its characters off
// the front of the text, or the same number would be read again; where no number starts, one
// character is dropped and the scan tries again. So "a3,x5" gives 3 and 5. No sign or range is
// checked here, so the models have to cope with zero and negative values.
Values read_numbers(std::string_view text) {
    Values numbers;
    while (!text.empty() && numbers.size() < most_values) {
        if (const std::optional<double> number = support::scan_real(text)) {
            numbers.push_back(*number);
        } else {
            text.remove_prefix(1);
        }
    }
    return numbers;
}

// Names the model on stderr, then aborts so that the fuzzer keeps the input.
[[noreturn]] void fail(const char* model, const char* what) {
    std::fprintf(stderr, "%s: %s\n", model, what);
    std::abort();
}

// The parameters of a successful fit.
void check_fit(const char* model, ResultFlag flag, std::initializer_list<double> parameters) {
    // A fit with another flag may hold anything; it has already said that its numbers are not to
    // be used.
    if (flag == ResultFlag::success && !all_finite(parameters)) {
        fail(model, "a successful fit has a parameter that is not finite");
    }
}

// Bounds that are both 0 were not computed.
void check_bounded(const char* model, ResultFlag flag, std::initializer_list<Bounded> estimates) {
    for (const Bounded& estimate : estimates) {
        check_fit(model, flag, {estimate.value});
        // A NaN bound differs from 0 and so counts as computed.
        const bool has_bounds = estimate.lower != 0 || estimate.upper != 0;
        // Written as a negated "encloses" so that NaN fails it, since comparisons with NaN are
        // false. An estimate of 2 passes with bounds 1 and 3, or 1 and infinity, but not with NaN
        // and 3.
        if (flag == ResultFlag::success && has_bounds &&
            !(estimate.lower <= estimate.value && estimate.value <= estimate.upper)) {
            fail(model, "a successful fit has bounds that do not enclose its estimate");
        }
    }
}

// What is predicted from a successful fit.
void check_predicted(const char* model, ResultFlag flag, const Values& values) {
    for (const double value : values) {
        // Infinity is let through here, unlike in check_fit: a prediction may be unbounded, but
        // not undefined.
        if (flag == ResultFlag::success && std::isnan(value)) {
            fail(model, "a prediction from a successful fit is NaN");
        }
    }
}

// Values of a distribution function.
void check_probabilities(const char* model, ResultFlag flag, const Values& values) {
    for (const double value : values) {
        // The negation catches NaN as well as values outside the range.
        if (flag == ResultFlag::success && !(0 <= value && value <= 1)) {
            fail(model, "a successful fit gives a probability outside [0, 1]");
        }
    }
}

void check_fitted(const char* model, ResultFlag flag, const FittedTimes& fitted) {
    check_predicted(model, flag, fitted.fitted);
    check_probabilities(model, flag, fitted.u);
    // The distance is held to the same range as the u values.
    check_probabilities(model, flag, {fitted.distance});
}

void check_forecast(const char* model, const Forecast& forecast) {
    // The forecast has a flag of its own, which is the one that counts here, not that of the fit
    // behind it.
    check_predicted(model, forecast.flag, {forecast.accuracy, forecast.median});
    check_probabilities(model, forecast.flag, {forecast.u});
}

// Each fits all but the last observation, and is judged by that one.
void fit_time_models(Series times) {
    // Needs at least two times, which the entry point ensures: with none, the unsigned subtraction
    // would wrap, and with one there would be nothing to fit. The observation at index n is the
    // one held back.
    const std::size_t n = times.size() - 1;
    const Series fitted = times.first(n);
    for (const auto method : methods) {
        // The predictions below are computed even when the fit fails. Their values are then
        // ignored, but the calls must still return without crashing.
        const GeoEstimate geo = geo_estimate(method, fitted);
        check_bounded("Geometric", geo.flag, {geo.k, geo.hazard, geo.mtbnf, geo.purification});
        check_fitted("Geometric", geo.flag, geo_predict(geo, fitted));
        check_forecast("Geometric", geo_forecast(geo, times, n));

        const JmEstimate jm = jm_estimate(method, fitted);
        check_fit("Jelinski-Moranda", jm.flag, {jm.phi, jm.total_faults, jm.mtbnf});
        check_fitted("Jelinski-Moranda", jm.flag, jm_predict_fitted(jm, fitted));
        check_predicted("Jelinski-Moranda", jm.flag, {jm_predict_time(jm, n, 1)});
        check_forecast("Jelinski-Moranda", jm_forecast(jm, times, n));
    }
    for (const LvForm form : {LvForm::linear, LvForm::quadratic}) {
        // Each form is fitted by iteration from a regression start, by iteration from the default
        // start, and by least squares. The two starts can lead the iteration along different
        // paths, and all three results must pass the same checks.
        for (const LvEstimate& lv :
             {lv_estimate(fitted, form, lv_regression_start(fitted, form), max_iterations),
              lv_estimate(fitted, form, {}, max_iterations),
              lv_estimate_least_squares(fitted, form)}) {
            check_fit("Littlewood-Verrall", lv.flag, {lv.alpha, lv.beta0, lv.beta1});
            check_fitted("Littlewood-Verrall", lv.flag, lv_predict_fitted(lv, fitted));
            check_predicted("Littlewood-Verrall", lv.flag, {lv_predict_mtbnf(lv, n)});
            check_forecast("Littlewood-Verrall", lv_forecast(lv, times, n));
        }
    }

    const MbEstimateOutputs mb = mb_estimate(fitted, 0);
    check_bounded("Musa Basic", mb.flag, {mb.initial_mtbnf, mb.total_faults});
    check_fit("Musa Basic", mb.flag, {mb.current_mtbnf, mb.current_intensity});
    check_probabilities("Musa Basic", mb.flag, {mb.reliability});
    check_fitted("Musa Basic", mb.flag, mb_predict_fitted(mb, fitted));
    // Asks what it takes to double the current mean time, a target derived from the fit so that it
    // suits data of any scale.
    const FurtherTesting mb_target = mb_predict_target(mb, n, 2 * mb.current_mtbnf);
    check_predicted("Musa Basic", mb.flag, {mb_target.failures, mb_target.time});
    check_forecast("Musa Basic", mb_forecast(mb, times, n));

    const MoEstimate mo = mo_estimate(fitted, sum(fitted));
    check_fit("Musa-Okumoto", mo.flag, {mo.beta0, mo.beta1, mo.current_intensity});
    check_fitted("Musa-Okumoto", mo.flag, mo_predict_fitted(mo, fitted));
    // Half the current intensity, for the same reason as the Musa Basic target.
    const FurtherTesting mo_target = mo_predict_target(mo, mo.current_intensity / 2);
    check_predicted("Musa-Okumoto", mo.flag,
                    {mo_predict_mean_time(mo, n), mo_target.failures, mo_target.time,
                     mo_predict_failures(mo, fitted, 2 * sum(fitted))});
    check_forecast("Musa-Okumoto", mo_forecast(mo, times, n));

    // The NHPP model works on moments of failure, so the fit, the predictions and the forecast all
    // take these sums; passing the plain times would give it a different series. The sums cover
    // all the times, and the fit sees the first n.
    const Values failure_times = running_sums(times);
    const Series fitted_failure_times = Series(failure_times).first(n);
    const NhtbeEstimate nhpp = nhtbe_estimate(fitted_failure_times);
    check_fit("NHPP (TBE)", nhpp.flag, {nhpp.a, nhpp.b});
    check_fitted("NHPP (TBE)", nhpp.flag, nhtbe_predict_fitted(nhpp, fitted_failure_times));
    const double period = sum(fitted) / static_cast<double>(n); // a typical time, above 0
    check_probabilities("NHPP (TBE)", nhpp.flag,
                        {nhtbe_predict_reliability(nhpp, fitted_failure_times, period)});
    check_predicted("NHPP (TBE)", nhpp.flag,
                    {nhtbe_predict_testing_time(nhpp, fitted_failure_times, period, 0.9)});
    check_forecast("NHPP (TBE)", nhtbe_forecast(nhpp, failure_times, n));
}

// The failures before each interval.
Values found_before(Series counts) {
    // Shifts the running sums by one place: counts of 3, 1 and 2 sum to 3, 4 and 6, which become
    // 0, 3 and 4. The last sum is dropped because no interval follows it, and the result is as
    // long as the counts.
    Values before = running_sums(counts);
    before.insert(before.begin(), 0);
    before.pop_back();
    return before;
}

// Needs counts and lengths of equal size, at least two of each; the last interval is held back
// from the fits, as with the times.
void fit_count_models(Series counts, Series lengths) {
    const std::size_t n = counts.size() - 1;
    const Values ones(counts.size(), 1.0);
    const Values before = found_before(counts);
    const BmData bm_data{counts, lengths, ones, before};
    for (const BmVariant variant : {BmVariant::binomial, BmVariant::poisson}) {
        const BmData fitted = bm_data.first(n);
        // The start values come from the fitted part alone, so the held-back interval cannot
        // influence the fit.
        const BmEstimate bm =
            bm_estimate(variant, fitted, bm_start_values(fitted, 1), max_iterations);
        check_fit("Brooks/Motley", bm.flag, {bm.parameters.total_faults, bm.parameters.q});
        check_predicted("Brooks/Motley", bm.flag, bm_predict_fitted(bm.parameters, fitted));
        check_forecast("Brooks/Motley", bm_forecast(variant, bm, bm_data, n));
    }

    const GpnData gpn_data{counts, lengths, before};
    for (const auto method : methods) {
        // Each method is combined with each weighting, six fits in all.
        for (const GpnWeighting weighting :
             {GpnWeighting::schick_wolverton, GpnWeighting::given_alpha,
              GpnWeighting::estimated_alpha}) {
            const GpnData fitted = gpn_data.first(n);
            // The sum takes in the fitted intervals alone, and adding 1 keeps the value above the
            // number of failures already found.
            const GpnEstimate gpn = gpn_estimate(
                {method, weighting, 1.5, sum(fitted.counts) + 1, max_iterations}, fitted);
            check_bounded("Generalized Poisson", gpn.flag,
                          {gpn.phi, gpn.total_faults, gpn.remaining_faults});
            check_predicted("Generalized Poisson", gpn.flag, gpn_predict_fitted(gpn, fitted));
            check_forecast("Generalized Poisson", gpn_forecast(gpn, gpn_data, n));
        }
    }

    // The interval models take the ends of intervals instead of their lengths: lengths of 1, 2 and
    // 1 become 1, 3 and 4.
    const Values ends = running_sums(lengths);
    const IntervalData interval_data{counts, ends};
    const IntervalData fitted = interval_data.first(n);
    for (const auto method : methods) {
        const NpiEstimate npi = npi_estimate(method, fitted);
        check_bounded("NHPP (intervals)", npi.flag, {npi.a, npi.b});
        check_predicted("NHPP (intervals)", npi.flag, npi_predict_fitted(npi, fitted.ends));
        check_forecast("NHPP (intervals)", npi_forecast(npi, interval_data, n));
    }
    const SshEstimate ssh = ssh_estimate(fitted);
    check_bounded("S-shaped", ssh.flag, {ssh.a, ssh.b});
    check_predicted("S-shaped", ssh.flag, ssh_predict_fitted(ssh, fitted.ends));
    check_forecast("S-shaped", ssh_forecast(ssh, interval_data, n));

    // The shortest input has two counts, so n is 1 and the 2 and 3 given here exceed the intervals
    // fitted. Such a fit must either report a flag other than success or hold usable numbers.
    for (const SdwOptions options :
         {SdwOptions{}, {SdwTreatment::ignore_early, 2}, {SdwTreatment::combine_early, 3}}) {
        // This model is given the counts alone; the interval lengths do not reach it.
        const SdwEstimate sdw = sdw_estimate(counts.first(n), options);
        check_fit("Schneidewind", sdw.flag, {sdw.alpha, sdw.beta, sdw.total_faults});
        check_predicted("Schneidewind", sdw.flag, sdw_predict_fitted(sdw, n));
        check_predicted("Schneidewind", sdw.flag, {sdw_predict_failures(sdw, n, 1)});
        check_forecast("Schneidewind", sdw_forecast(sdw, counts, n));
    }
}

} // namespace
} // namespace models

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // Without a ";" the position is npos, and substr(0, npos) takes the whole text as values.
    const std::size_t split = text.find(';');
    const models::Values values = models::read_numbers(text.substr(0, split));
    models::Values lengths = split == std::string_view::npos
                                 ? models::Values{}
                                 : models::read_numbers(text.substr(split + 1));
    // With fewer than two values nothing would remain to fit once the last is held back.
    if (values.size() < 2) {
        return 0;
    }
    // Brings the lengths to the number of values, filling up with 1 and cutting off any surplus:
    // "3 5 8;2" gives lengths 2, 1 and 1. The count models index both series together.
    lengths.resize(values.size(), 1.0);
    // The same values serve first as times between failures and then as counts per interval, so
    // one input exercises both families of models.
    models::fit_time_models(values);
    models::fit_count_models(values, lengths);
    return 0;
}
