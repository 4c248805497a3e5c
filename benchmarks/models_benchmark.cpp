// All four analyses of the time models over the prefixes 800 to 999 of a thousand times.
#include "harness/data_sets.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/littlewood_verrall.h"
#include "models/times/musa_basic.h"
#include "models/times/musa_okumoto.h"
#include "models/times/nhpp_times.h"

#include <benchmark/benchmark.h>

namespace {

using namespace models;

using Run = Forecasts (*)(Series times, PrefixRange range);

// Gives the Littlewood-Verrall run the signature of Run. The form is a template argument because a
// plain function pointer has no room to carry it, so each form becomes a function of its own.
template <LvForm form>
Forecasts lv_run(Series times, PrefixRange range) {
    return lv_applicability_run(times, range, form, 100);
}

// The model takes the moments of failure, not the times between them: times of 2, 3 and 5 become
// 2, 5 and 10. The summing counts towards the measured time.
Forecasts nhpp_run(Series times, PrefixRange range) {
    return nhtbe_applicability_run(running_sums(times), range);
}

void analyses(benchmark::State& state, const std::vector<Run>& runs) {
    using enum ApplicabilityOption;
    const std::vector<double> times = harness::long_times();
    for ([[maybe_unused]] const auto iteration : state) {
        for (const Run run : runs) {
            // One set of forecasts serves all four analyses, so the fits are made once per model
            // and iteration.
            const Forecasts forecasts = run(times, {.start = 800, .end = 999});
            for (const ApplicabilityOption option : {accuracy, bias, noise, trend}) {
                if (applicability_analysis(forecasts, option).flag != ResultFlag::success) {
                    // Leaves all the loops at once. A model that gave up early would otherwise
                    // pass for a fast one.
                    return state.SkipWithError("a fit failed, so the work was cut short");
                }
            }
        }
    }
}

// The order has no effect on the total, as each run starts from the times alone.
const std::vector<Run> all_seven{geo_applicability_run,
                                 jm_applicability_run,
                                 lv_run<LvForm::linear>,
                                 lv_run<LvForm::quadratic>,
                                 mb_applicability_run,
                                 mo_applicability_run,
                                 nhpp_run};
const std::vector<Run> littlewood_verrall{lv_run<LvForm::linear>, lv_run<LvForm::quadratic>};

BENCHMARK_CAPTURE(analyses, all_seven_models, all_seven)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(analyses, littlewood_verrall_alone, littlewood_verrall)
    ->Unit(benchmark::kMillisecond);

} // namespace
