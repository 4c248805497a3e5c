// Six time models on 1000 observations from point 800 on: the whole run with its progress dialog,
// beside the library's fits alone; and how long "Stop Models" can take to be obeyed.

#include "driver/driver.h"
#include "execution/dialogs/select_and_run.h"
#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/littlewood_verrall.h"
#include "models/times/musa_basic.h"
#include "models/times/musa_okumoto.h"
#include "models/times/nhpp_times.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int estimation_end = 800;

void bare_fits(benchmark::State& state) {
    using namespace models;
    const std::vector<double> all_times = harness::long_times();
    const std::vector<double> failure_times = running_sums(all_times);
    const auto method = ModelEstimationMethod::maximum_likelihood;
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t n = estimation_end + 1; n <= all_times.size(); ++n) {
            const Series times = Series(all_times).first(n);
            benchmark::DoNotOptimize(geo_estimate(method, times));
            benchmark::DoNotOptimize(jm_estimate(method, times));
            benchmark::DoNotOptimize(lv_best_estimate(times, LvForm::quadratic, 1000));
            benchmark::DoNotOptimize(mb_estimate(times, 0));
            benchmark::DoNotOptimize(mo_estimate(times, failure_times[n - 1]));
            benchmark::DoNotOptimize(nhtbe_estimate(Series(failure_times).first(n)));
        }
    }
}
BENCHMARK(bare_fits)->Unit(benchmark::kMillisecond);

harness::ModelRun six_time_models() {
    harness::ModelRun run = harness::times_run(harness::long_times(), estimation_end);
    for (const execution::ModelDefinition& model : run.tables.definitions) {
        if (model.data_type == run.data.type) {
            select_model(run.tables, model.name);
        }
    }
    return run;
}

void run_with_its_dialog(benchmark::State& state) {
    driver::start_application();
    harness::ModelRun run = six_time_models();
    for ([[maybe_unused]] auto _ : state) {
        invalidate_model_runs(run.tables);
        const auto results =
            run_with_progress(run.tables, run.data, run.state, [] { return false; });
        if (!results || results->list_a.size() != 6) {
            state.SkipWithError("a model did not finish");
        }
    }
}
BENCHMARK(run_with_its_dialog)->Unit(benchmark::kMillisecond);

// A press of Stop is seen at the first step that ends after the dialog's next repaint, so it is
// obeyed within one repaint period (33 ms) and the longest step, which this finds.
void longest_step_between_stop_checks(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    driver::start_application();
    harness::ModelRun run = six_time_models();
    Clock::duration longest{};
    for ([[maybe_unused]] auto _ : state) {
        invalidate_model_runs(run.tables);
        Clock::time_point last = Clock::now();
        run_with_progress(run.tables, run.data, run.state, [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, now - last);
            last = now;
            return false;
        });
    }
    state.counters["longest_step_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}
BENCHMARK(longest_step_between_stop_checks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
