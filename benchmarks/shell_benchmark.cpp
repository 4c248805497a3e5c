// A repaint of TRELK's data listing in a window of 800 x 1000, from the request to the last text,
// with the largest data sets of either type, at the top of the listing and at its end. It should
// take well under a frame, 16 ms.

#include "driver/driver.h"
#include "harness/scratch_directory.h"
#include "platform/application.h"
#include "shell/data_listing.h"
#include "workspace/data_file.h"
#include "workspace/listing.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace workspace;

// Fills the data set to the record limit of its type. The square roots give times of varied
// digits, and number % 9 + 1 runs through the severities 1 to 9: record 9 gets 1, record 17 gets
// 9.
FailureData largest_times() {
    FailureData data{.unit = TimeUnit::hours};
    for (int number = 1; number <= record_limit(data.type); ++number) {
        data.times.push_back({number, std::sqrt(static_cast<float>(number)), number % 9 + 1});
    }
    return data;
}

// Two severities in most intervals, so that the listing has more rows than records.
FailureData largest_counts() {
    // The type must be set here, since the loop below takes its limit from it.
    FailureData data{.type = DataType::failure_counts, .unit = TimeUnit::weeks};
    for (int number = 1; number <= record_limit(data.type); ++number) {
        FailureCountRecord interval{.number = number,
                                    .length = 40,
                                    .fraction_tested = 1,
                                    .last_interval_to_include = number - 1,
                                    .fraction_of_cumulative_failures = 1};
        // The remainders vary which severities have failures: interval 5 gets 1 and 2, interval 4
        // gets 0 and 1, and interval 12 gets none at all.
        interval.failures[1] = static_cast<float>(number % 4);
        interval.failures[3] = static_cast<float>(number % 3);
        // Called once the failures are in place, as it works on the interval's counts.
        total_severity_window(interval, {});
        data.counts.push_back(interval);
    }
    return data;
}

// Takes a maker of data instead of the data, so that the data set is built when the benchmark runs
// and not when it is registered.
void repaint_listing(benchmark::State& state, FailureData (*make)(), bool at_end) {
    const harness::ScratchDirectory directory;
    // The data goes through a file and the loader, so that the listing paints a workspace as the
    // loader builds it. If loading fails, std::get throws and the benchmark ends.
    const auto file = directory.write("largest.dat", serialize_data_text(make()));
    const auto data = std::get<FailureDataWorkspace>(load_data_file(file));

    driver::Desktop desktop;
    int paints = 0;
    const auto procedure = [&](platform::Window& window, const platform::WindowEvent& event) {
        if (event.kind == platform::WindowEvent::Kind::paint) {
            shell::paint_data_listing(window, *event.canvas, data);
            ++paints;
        }
    };
    const platform::WindowResource resource{"TRELK", "TRELK", {}, {}};
    platform::Window window(resource, {0, 0, 800, 1000}, procedure,
                            [] { return platform::MenuState{}; });
    driver::Window shown = desktop.window("TRELK");
    shown.resize({800, 1000});
    // Turns the wheel until the position reaches its maximum, since one turn need not cover the
    // whole listing. With at_end false the loop is never entered.
    while (at_end && shown.scroll_position(platform::Axis::vertical) <
                         shown.scroll_maximum(platform::Axis::vertical)) {
        shown.turn_wheel(1000);
    }

    // Paints caused by opening, resizing and scrolling are left out of the count reported below.
    const int paints_before = paints;
    for (auto _ : state) {
        const int painted = paints;
        window.repaint();
        // Waits for the count to move on from its value before the request, so an iteration ends
        // after at least one new paint.
        while (paints == painted) {
            platform::pump_messages();
        }
    }
    // These describe the work behind the time and are gathered after the loop, outside the
    // measurement. If "paints" exceeds the iterations, some iterations painted more than once.
    state.counters["rows"] = static_cast<double>(listing_rows(data.working).size());
    state.counters["texts"] = static_cast<double>(shown.drawing().calls.size());
    state.counters["first_row"] = shown.scroll_position(platform::Axis::vertical);
    state.counters["paints"] = paints - paints_before;
}

BENCHMARK_CAPTURE(repaint_listing, times_at_top, largest_times, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint_listing, times_at_end, largest_times, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint_listing, counts_at_top, largest_counts, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint_listing, counts_at_end, largest_counts, true)
    ->Unit(benchmark::kMillisecond);

} // namespace
