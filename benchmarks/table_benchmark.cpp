/*
 * Times two uses of a long result set: repainting the results table at its first or last row, and
 * building the text of a table file. Both take their results from one helper, which fits a single
 * model before the timing starts, so the fit is not part of either figure.
 */
#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "table/table_file.h"
#include "table/table_window.h"

namespace {

// 1000 observations and 2000 predictions.
execution::FinishedResults long_run() {
    harness::ModelRun run = harness::times_run(harness::long_times(), 900);
    run.state.times_to_predict = 2000;
    return run.finish({"Geometric"});
}

// From the request to the pixels, at the row that the key leads to.
void repaint(benchmark::State& state, const char* key) {
    driver::Desktop desktop;
    const std::optional results = long_run();
    printing::Printers printers;
    table::ResultsTable table;
    open_results_table(table, {results, [] { return "long.dat"; }, printers});
    driver::Window window = desktop.window("RSLTTABL");
    window.resize({1200, 800});
    // Pressed once, before the loop, so that the scrolling is not timed.
    window.press(key);
    for ([[maybe_unused]] auto _ : state) {
        refresh_results_table(table);
        // The refresh alone may leave painting pending; settling the desktop brings that work into
        // the measured time.
        desktop.settle();
    }
}
BENCHMARK_CAPTURE(repaint, first_row, "Home")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint, last_row, "End")->Unit(benchmark::kMillisecond);

void table_file(benchmark::State& state) {
    const execution::FinishedResults results = long_run();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(table::table_file_text(results, {"Geometric"}, "long.dat"));
    }
}
BENCHMARK(table_file)->Unit(benchmark::kMillisecond);

} // namespace
