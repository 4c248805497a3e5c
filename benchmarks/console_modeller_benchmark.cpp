#include "harness/data_sets.h"
#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "support/numbers.h"

#include <benchmark/benchmark.h>

namespace {

// Runs QOLMAR on one data file, answering as `input` says, as often as the benchmark asks.
void play(benchmark::State& state, const std::string& file, const std::string& data,
          const std::string& input) {
    const harness::ScratchDirectory directory;
    directory.write(file, data);
    for ([[maybe_unused]] const auto iteration : state) {
        const harness::Outcome outcome =
            harness::run_program({.command = {harness::program_path("QOLMAR")},
                                  .input = input,
                                  .directory = directory.path});
        if (outcome.exit_code != 0 || outcome.out.find("FAILED RFLAG") != std::string::npos) {
            state.SkipWithError("the analysis did not run to its end");
            break;
        }
    }
}

// The whole process: it reads 1000 times, fits seven models to each of the 200 prefixes from 800
// on, and ranks them by all four statistics.
void full_analysis(benchmark::State& state) {
    std::string times;
    for (const double time : harness::long_times()) {
        times += support::format("%.17g\n", time);
    }
    const std::string read_times = "0\n0\n2\n0\n1\ntimes\n1\n1\n4\n0\n";
    const std::string analyse = "7\n1\n800\n999\n7\n0\n9\n";
    play(state, "times", times, read_times + analyse);
}
BENCHMARK(full_analysis)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole process on 600 counts: the accuracy analysis of all six count models over the
// prefixes 300 to 599, its default range.
void count_analysis(benchmark::State& state, harness::PeriodLengths lengths) {
    const harness::CountSeries series = harness::long_counts(lengths);
    std::string periods;
    for (std::size_t i = 0; i < series.counts.size(); ++i) {
        periods += support::format("%.17g, %.17g\n", series.counts[i], series.lengths[i]);
    }
    const std::string read_counts = "0\n0\n4\n0\n1\ncounts\n4\n0\n";
    const std::string analyse = "7\n0\n3\n0\n1\n1\n9\n";
    play(state, "counts", periods, read_counts + analyse);
}
BENCHMARK_CAPTURE(count_analysis, equal_lengths, harness::PeriodLengths::equal)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(count_analysis, five_lengths, harness::PeriodLengths::five)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(count_analysis, every_length_different, harness::PeriodLengths::each_different)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
