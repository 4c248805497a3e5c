/*
 * Times the drawing of a plot, from the repaint request to the end of the paint handler, for three
 * display kinds. The models are fitted and the window is opened before the timed loop, so neither
 * counts. In the loop, a flag that the handler raises tells when the requested paint has been
 * done.
 */
#include "driver/driver.h"
#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "platform/application.h"
#include "plot/render_plot.h"

#include <benchmark/benchmark.h>

namespace {

using plot::PlotDisplayKind;

const std::vector<std::string> three_models{"Geometric", "Musa Basic", "Musa-Okumoto"};

// 1000 observations and three result sets in a window of 1200 x 800, from the request to repaint
// to the last pixel. It should take less than one frame, 16 ms.
void repaint(benchmark::State& state, PlotDisplayKind kind) {
    harness::ModelRun run = harness::times_run(harness::long_times(), 800);
    run.state.times_to_predict = 20;
    const execution::FinishedResults results = run.finish(three_models);
    workspace::FailureDataWorkspace data;
    data.working = run.data;
    const plot::PlotView view{.display_kind = kind, .shown_names = three_models};

    // The window's handler refers to the data, the results and the flag, so these are declared
    // before the window and outlive it.
    driver::Desktop desktop;
    bool painted = false;
    const auto procedure = [&](platform::Window&, const platform::WindowEvent& event) {
        if (event.kind == platform::WindowEvent::Kind::paint) {
            render_plot(*event.canvas, view, {data, run.state, &results});
            painted = true;
        }
    };
    const platform::WindowResource resource{"PLOT", "Plot", {}, {}};
    platform::Window window(resource, {0, 0, 1200, 800}, procedure,
                            [] { return platform::MenuState{}; });
    desktop.window("PLOT").resize({1200, 800});

    for (auto _ : state) {
        // Cleared before the request: a flag left up by an earlier paint would end the wait at
        // once.
        painted = false;
        window.repaint();
        while (!painted) {
            platform::pump_messages();
        }
    }
}

BENCHMARK_CAPTURE(repaint, times, PlotDisplayKind::times)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint, cumulative, PlotDisplayKind::cumulative)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint, bias, PlotDisplayKind::bias)->Unit(benchmark::kMillisecond);

} // namespace
