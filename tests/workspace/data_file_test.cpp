/*
 * A small data file is loaded into a workspace, filtered and saved, and the tests compare the
 * directory's contents and the workspace's state afterwards. A save or filter returns a value that
 * tests false on success. A disk that fills up after a given number of bytes checks that a failed
 * save leaves both file and workspace as they were.
 */
#include "workspace/data_file.h"

#include "harness/full_disk.h"
#include "harness/scratch_directory.h"
#include "samples.h"
#include "workspace/filters.h"

#include <gmock/gmock.h>

namespace workspace {
namespace {

using testing::ElementsAre;

struct DataFile : testing::Test {
    // The remark and the short number forms would be lost if the data were written out afresh, so
    // equal text shows that the original was kept.
    const std::string text = "Hours\n1 1.5 1 the first\n2 2 3\n";
    harness::ScratchDirectory directory;
    std::filesystem::path path = directory.write("a.dat", text);
    FailureDataWorkspace data = std::get<FailureDataWorkspace>(load_data_file(path));
    WorkspaceState state;
};

TEST_F(DataFile, UnfilteredDataAreSavedAsTheyWereRead) {
    ASSERT_FALSE(write_data_file(data, directory.path / "b.dat"));
    EXPECT_EQ(directory.read("b.dat"), text);
    EXPECT_EQ(data.path, directory.path / "b.dat");
}

TEST_F(DataFile, SavedDataAreTheNewUnfilteredState) {
    ASSERT_FALSE(apply_time_unit_filter(data, state, TimeUnit::minutes, 60));
    ASSERT_FALSE(apply_severity_filter(data, {2, 3}));
    ASSERT_FALSE(write_data_file(data, path));
    // In minutes the times are 90 and 120. The severity filter drops the first failure, whose time
    // passes to the second: 210, renumbered 1.
    EXPECT_EQ(directory.read("a.dat"), "Minutes\n  1\t2.100000e+002\t  3\n");
    EXPECT_FALSE(has_unsaved_data(data));

    // Removing the filters now leads back to the saved minutes, not to the hours first read.
    ASSERT_FALSE(apply_scale_filter(data, {2, 0}));
    remove_all_filters(data, state);
    EXPECT_EQ(data.working.unit, TimeUnit::minutes);
    EXPECT_THAT(values(data.working), ElementsAre(210));
}

TEST_F(DataFile, ASaveThatFailsAtAnyByteChangesNothing) {
    ASSERT_FALSE(apply_scale_filter(data, {2, 0}));
    const std::string saved = "Hours\n  1\t3.000000e+000\t  1\n  2\t4.000000e+000\t  3\n";
    // Room runs from 0 to one byte short of the whole text, so each write must fail, over the
    // existing file as well as to a new name.
    for (std::size_t room = 0; room < saved.size(); ++room) {
        for (const char* name : {"a.dat", "new.dat"}) {
            const harness::FullDisk disk(room);
            ASSERT_TRUE(write_data_file(data, directory.path / name));
        }
        ASSERT_EQ(directory.read("a.dat"), text);
        // No partial or temporary file may remain.
        ASSERT_THAT(directory.names(), ElementsAre("a.dat"));
        ASSERT_EQ(data.path, path);
        ASSERT_EQ(data.unfiltered, parsed(text));
        ASSERT_TRUE(can_remove_last_filter(data));
        ASSERT_FALSE(file_changed(data));
    }
    ASSERT_FALSE(write_data_file(data, path));
    EXPECT_EQ(directory.read("a.dat"), saved);
    EXPECT_FALSE(file_changed(data));
}

TEST_F(DataFile, NoticesThatItWasTouchedEditedOrDeleted) {
    std::filesystem::last_write_time(path, data.file_time + std::chrono::seconds(2));
    EXPECT_TRUE(file_changed(data));

    directory.write("a.dat", "Hours\n1 1 1\n");
    // With the old time put back, the change has to be noticed by something other than the time.
    std::filesystem::last_write_time(path, data.file_time);
    EXPECT_TRUE(file_changed(data));

    std::filesystem::remove(path);
    EXPECT_TRUE(file_changed(data));
}

} // namespace
} // namespace workspace
