#include "execution/model_runs.h"
#include "harness/programs.h"
#include "workspace/data_file.h"

#include <gmock/gmock.h>

namespace execution {
namespace {

TEST(Examples, AllSixModelsFinishOnTheSimulatedDataWithTheDefaultSettings) {
    for (const char* name : {"examples/simulated-times.dat", "examples/simulated-counts.dat"}) {
        const workspace::LoadResult file = workspace::load_data_file(harness::source_path(name));
        harness::ModelRun run{.data = std::get<workspace::FailureDataWorkspace>(file).working};
        run.define_atomic_models();
        set_default_model_range(run.state, run.data);
        for (const ModelDefinition& model : run.tables.definitions)
            select_model(run.tables, model.name);
        EXPECT_THAT(run.finish({}).list_a, testing::SizeIs(6)) << name;
    }
}

} // namespace
} // namespace execution
