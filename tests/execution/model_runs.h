// Finished results for tests, from a series and the names of models:
//
//     harness::ModelRun run = harness::times_run(harness::ntds_times, 25);
//     run.define("Mix", ModelKind::static_weights, {"Geometric", "Musa Basic"}, {1, 3});
//     const FinishedResults results = run.finish({"Geometric", "Mix"});
#pragma once

#include "execution/model_run.h"

namespace harness {

// Change the data and the state freely before a run.
struct ModelRun {
    workspace::FailureData data{};
    workspace::WorkspaceState state{};
    execution::ModelTables tables{};

    // The twelve models, each with the columns that its driver fills.
    void define_atomic_models() {
        const std::array<std::string_view, 12> columns{
            "111111111", "000111000", "000111000", "110111110", "000111000", "000110000",
            "000111000", "000111000", "110111110", "110110110", "000111000", "110110110"};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto model = static_cast<execution::ModelIndex>(i);
            execution::ModelDefinition definition{.name = std::string(model_name(model)),
                                                  .data_type = model_data_type(model)};
            for (std::size_t column = 0; column < definition.column_flags.size(); ++column) {
                definition.column_flags[column] = columns[i][column] == '1';
            }
            tables.definitions.push_back(definition);
        }
    }

    void define(const std::string& name, execution::ModelKind kind,
                const std::vector<std::string>& components, const std::vector<int>& weights = {},
                execution::WindowType window = execution::WindowType::none, int window_size = 0) {
        tables.definitions.push_back(
            {name, kind, data.type, {}, components, weights, window, window_size});
    }

    // Adds the models to the selection, and runs all of it.
    execution::FinishedResults finish(const std::vector<std::string>& models) {
        for (const std::string& name : models) {
            select_model(tables, name);
        }
        const auto go_on = [](const execution::Progress&) { return true; };
        return run_models(tables, data, state, go_on).results.value();
    }
};

// The range is all of the data; there is one prediction, and the reliability interval is 1.
inline ModelRun run_over(const workspace::FailureData& data, int estimation_end) {
    ModelRun run{.data = data};
    run.state.range = {1, static_cast<int>(data.times.size() + data.counts.size()), estimation_end};
    run.state.count_prediction.interval_length = 1;
    run.state.times_reliability.length = 1;
    run.state.counts_reliability.length = 1;
    run.define_atomic_models();
    return run;
}

// In days.
inline ModelRun times_run(const std::vector<double>& times, int estimation_end) {
    workspace::FailureData data;
    data.unit = workspace::TimeUnit::days;
    for (const double time : times) {
        data.times.push_back({static_cast<int>(data.times.size()) + 1, static_cast<float>(time)});
    }
    return run_over(data, estimation_end);
}

// In intervals of one week, each of which tests the whole program.
inline ModelRun counts_run(const std::vector<double>& counts, int estimation_end) {
    workspace::FailureData data;
    data.type = workspace::DataType::failure_counts;
    data.unit = workspace::TimeUnit::weeks;
    for (const double count : counts) {
        data.counts.push_back({.number = static_cast<int>(data.counts.size()) + 1,
                               .failures = {static_cast<float>(count), static_cast<float>(count)},
                               .length = 1,
                               .fraction_tested = 1,
                               .last_interval_to_include = -1,
                               .fraction_of_cumulative_failures = 1});
    }
    return run_over(data, estimation_end);
}

} // namespace harness
