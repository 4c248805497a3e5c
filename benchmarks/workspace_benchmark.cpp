// The largest data set. Each step should take well under a frame, 16 ms; the CPU column of
// save_8191_failures leaves out the wait for the disk.

#include "harness/scratch_directory.h"
#include "workspace/data_file.h"
#include "workspace/filters.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace workspace;

// Writes the largest set of failure times to a scratch file and loads it back, so that the data
// carries the path of a real file. The benchmarks build it outside their timed loops.
struct LargestFile {
    LargestFile() {
        FailureData times{.unit = TimeUnit::hours};
        for (int number = 1; number <= record_limit(times.type); ++number) {
            times.times.push_back({number, std::sqrt(static_cast<float>(number)), number % 9 + 1});
        }
        const auto path = directory.write("largest.dat", serialize_data_text(times));
        data = std::get<FailureDataWorkspace>(load_data_file(path));
    }

    // Declared before the data and so destroyed after it; the file at data.path is needed for as
    // long as the benchmark runs.
    harness::ScratchDirectory directory;
    FailureDataWorkspace data;
};

void load_8191_failures(benchmark::State& state) {
    const LargestFile file;
    for (auto _ : state) {
        benchmark::DoNotOptimize(load_data_file(file.data.path));
    }
}
BENCHMARK(load_8191_failures)->Unit(benchmark::kMillisecond);

void filter_8191_failures(benchmark::State& state) {
    LargestFile file;
    WorkspaceState settings;
    for (auto _ : state) {
        benchmark::DoNotOptimize(apply_power_filter(file.data, {1.5, 1}));
        // Takes the filter off again, so that each iteration starts from the same data and the
        // filters do not pile up.
        remove_last_filter(file.data, settings);
    }
}
BENCHMARK(filter_8191_failures)->Unit(benchmark::kMillisecond);

void save_8191_failures(benchmark::State& state) {
    LargestFile file;
    for (auto _ : state) {
        // Either call yields a true value on failure, and a failed filter keeps the file from
        // being written.
        if (apply_scale_filter(file.data, {}) || write_data_file(file.data, file.data.path)) {
            state.SkipWithError("the file was not saved");
        }
    }
}
BENCHMARK(save_8191_failures)->Unit(benchmark::kMillisecond);

} // namespace
