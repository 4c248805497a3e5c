/*
 * Runs the models on the two example data files, one of failure times and one of failure counts.
 * Each run loads a file, sets the default range, gets its model definitions and then selects them
 * all, in that order. One test checks that the models finish; the other compares the column flags
 * in the delivered profile with the columns that the runs really fill.
 */
#include "execution/definition_file.h"
#include "execution/model_runs.h"
#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "resources/default_profile.h"
#include "workspace/data_file.h"

#include <gmock/gmock.h>

namespace execution {
namespace {

harness::ModelRun example_run(const char* name) {
    const workspace::LoadResult file = workspace::load_data_file(harness::source_path(name));
    // std::get throws if loading gave an error instead of a workspace, so an unreadable example
    // ends the test here.
    harness::ModelRun run{.data = std::get<workspace::FailureDataWorkspace>(file).working};
    // The default range depends on the data, which must therefore be in place already.
    set_default_model_range(run.state, run.data);
    return run;
}

// Selects the models of both data types; a run uses the six that suit its data.
void select_all(harness::ModelRun& run) {
    for (const ModelDefinition& model : run.tables.definitions) {
        select_model(run.tables, model.name);
    }
}

TEST(Examples, AllSixModelsFinishOnTheSimulatedDataWithTheDefaultSettings) {
    for (const char* name : {"examples/simulated-times.dat", "examples/simulated-counts.dat"}) {
        harness::ModelRun run = example_run(name);
        run.define_atomic_models();
        select_all(run);
        EXPECT_THAT(run.finish({}).list_a, testing::SizeIs(6)) << name;
    }
}

// The results table shows a parameter's column only where the delivered file says that the model
// fills it, so a wrong flag hides a value or shows an empty column. Generalized Poisson has an
// alpha only under the weightings that are not Schick-Wolverton.
TEST(Examples, TheDeliveredColumnFlagsSayWhatEachModelStores) {
    const harness::ScratchDirectory directory;
    const platform::Profile profile{directory.path / "TRELK.INI", resources::default_profile};
    // Both maps are keyed by model name and collect over the three runs below.
    std::map<std::string, ColumnFlags> flags;
    std::map<std::string, ColumnFlags> filled;
    const auto run_all = [&](const char* name, workspace::PoissonWeighting weighting) {
        harness::ModelRun run = example_run(name);
        run.tables = load_model_tables(profile).tables;
        run.state.options.weighting = weighting;
        run.state.options.alpha = 1.5F;
        select_all(run);
        for (const ResultSet& set : run.finish({}).sets) {
            flags[set.name] = set.column_flags;
            const ResultBlocks& blocks = set.blocks;
            const std::array arrays{&blocks.lower_bounds, &blocks.estimates, &blocks.upper_bounds};
            // A column stands for a block and a parameter: column / 3 picks lower bound, estimate
            // or upper bound, and column % 3 the parameter. Column 4 is the second estimate.
            for (std::size_t column = 0; column < set.column_flags.size(); ++column) {
                const auto holds_a_value = [&](const ModelParameterTriple& step) {
                    const float value = step.at(column % 3);
                    // Both missing and 0 count as not filled.
                    return value != missing && value != 0;
                };
                // Or-ed over the runs, so a column counts as filled if at least one setting fills
                // it.
                filled[set.name].at(column) |=
                    std::ranges::any_of(*arrays.at(column / 3), holds_a_value);
            }
        }
    };
    using enum workspace::PoissonWeighting;
    run_all("examples/simulated-times.dat", schick_wolverton);
    run_all("examples/simulated-counts.dat", schick_wolverton);
    // The counts run a second time so that Generalized Poisson also fills its alpha.
    run_all("examples/simulated-counts.dat", alpha_entered);
    // Makes sure that every model took part, since one absent from both maps would go unnoticed in
    // the comparison.
    EXPECT_THAT(filled, testing::SizeIs(12));
    EXPECT_EQ(filled, flags);
}

} // namespace
} // namespace execution
