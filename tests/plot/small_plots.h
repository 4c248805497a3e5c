// Five observations numbered 11 to 15, modelled from the second on with one prediction, and three
// result sets "A", "B" and "C" of made-up values: small enough to plot by hand.
#pragma once

#include "execution/model_runs.h"
#include "plot/plot_view.h"

namespace plot {

struct SmallPlot {
    workspace::FailureDataWorkspace data{};
    workspace::WorkspaceState state{};
    execution::FinishedResults results{};
    PlotView view{.shown_names = {"A", "B", "C"}};

    PlotSources sources() const { return {data, state, &results}; }
};

inline execution::ResultSet made_up_set(const std::string& name, float first_likelihood,
                                        float final_likelihood) {
    execution::ResultSet set{.name = name, .model = execution::ModelIndex{}};
    for (const float prediction : {4.0F, 2.0F, 0.0F, 8.0F, 12.0F}) {
        set.blocks.results.push_back({.prediction = prediction});
    }
    set.blocks.curves = {
        {5, 1.5, 0.1F}, {4, 2.5, 0.3F}, {3, 3.5, 0.5F}, {2, 4.5, 0.7F}, {1, 5.5, 0.9F}};
    set.blocks.evaluations = {
        {}, {first_likelihood, 0.8F, 0.3F, 0.4F}, {final_likelihood, 0.3F, 0.8F, 1}, {}, {}};
    set.blocks.status.final_likelihood = final_likelihood;
    return set;
}

inline SmallPlot small_plot(harness::ModelRun run, const std::string& model) {
    run.state.range.first = 2;
    run.state.times_reliability.length = 2;
    run.state.counts_reliability.length = 2;
    SmallPlot plot{.state = run.state, .results = run.finish({model})};
    plot.data.working = run.data;
    plot.state.results_exist = true;
    plot.results.sets = {made_up_set("A", 1, 3), made_up_set("B", 2, 2.5), made_up_set("C", 1, 1)};
    return plot;
}

// Times 2 4 0 10 6, which end at 2 6 6 16 22.
inline SmallPlot small_times_plot() {
    harness::ModelRun run = harness::times_run({2, 4, 0, 10, 6}, 2);
    for (workspace::FailureTimeRecord& failure : run.data.times) {
        failure.number += 10;
    }
    return small_plot(run, "Geometric");
}

// Counts 8 4 0 5 2 in intervals of 1 2 2 4 1, which end at 1 3 5 9 10; the prediction lasts 3.
inline SmallPlot small_counts_plot() {
    harness::ModelRun run = harness::counts_run({8, 4, 0, 5, 2}, 2);
    const std::array<float, 5> lengths{1, 2, 2, 4, 1};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        run.data.counts[i].number += 10;
        run.data.counts[i].length = lengths[i];
    }
    run.state.count_prediction.interval_length = 3;
    return small_plot(run, "NHPP (intervals)");
}

} // namespace plot
