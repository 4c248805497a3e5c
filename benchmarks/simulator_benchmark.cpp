// Steps a second of the real program on the example project, written to a file.

#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "support/files.h"
#include "support/numbers.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The example's 300 days, cut into the given number of steps.
std::string example_project(std::int64_t steps) {
    // Finds the "{ P1 " block, then its closing brace, then the first 1 after that, and puts the
    // step length in place of that one character: 3,000 steps give 0.1 days, 300,000 give 0.001.
    // If the example loses any of these marks, the position is npos and replace throws.
    std::string text = support::read_file(harness::source_path("examples/controller.prj")).text;
    const std::size_t step = text.find('1', text.find('}', text.find("{ P1 ")));
    return text.replace(step, 1, support::exponential(300.0 / static_cast<double>(steps)));
}

void tarvind_to_a_file(benchmark::State& state) {
    const harness::ScratchDirectory directory;
    directory.write("example.prj", example_project(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        const harness::Outcome outcome =
            harness::run_program({.command = {harness::program_path("tarvind"), "example", "out"},
                                  .directory = directory.path,
                                  .environment = {"TARVIND_SEED=1"}});
        if (outcome.exit_code != 0) {
            state.SkipWithError("tarvind failed");
        }
    }
    // Makes the report show steps per second; range(0) is the number of steps in one run.
    state.SetItemsProcessed(state.iterations() * state.range(0));

    // Covers children that have ended and been waited for. The peak is that of the largest child
    // so far, not a sum, and Linux gives it in KiB.
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peak_KiB"] = static_cast<double>(children.ru_maxrss);
}
BENCHMARK(tarvind_to_a_file)
    ->Arg(3'000)
    ->Arg(300'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
