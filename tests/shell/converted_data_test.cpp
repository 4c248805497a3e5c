/*
 * Converts one interval of counts to times, saves them and loads the file again, to show that the
 * data in memory equal those read back.
 */
#include "resources/data_conversion.h"
#include "shell/trelk_fixture.h"
#include "workspace/data_file.h"

namespace shell {
namespace {

using testing::ElementsAre;

using ConvertedData = Trelk;

// Three failures spread evenly over an hour are 1/3 h apart, which a file holds as 3.333333e-001.
TEST_F(ConvertedData, HoldTheValuesThatTheirFileWillHold) {
    open_text("Hours\n  1    3  1.0  1.0    0  1.0  1\n");
    desktop.expect_dialog("Change Failure Data Type", [](driver::Dialog& dialog) {
        dialog.click(resources::conversion::evenly_spaced);
        dialog.ok();
    });
    choose(command::change_data_type);
    // The comparison is exact: an unrounded 1.0F / 3 is a different float and would fail.
    EXPECT_THAT(values(), ElementsAre(0.3333333F, 0.3333333F, 0.3333333F));

    expect_file_dialog("Save As", directory.path / "converted.dat");
    choose(command::save_as);
    workspace::LoadResult saved = workspace::load_data_file(directory.path / "converted.dat");
    ASSERT_TRUE(std::holds_alternative<workspace::FailureDataWorkspace>(saved));
    // Compares the whole working data, so the unit and the severities have to survive as well.
    EXPECT_TRUE(std::get<workspace::FailureDataWorkspace>(saved).working == app->data.working);
}

} // namespace
} // namespace shell
