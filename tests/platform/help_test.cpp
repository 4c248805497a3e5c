#include "platform/help.h"

#include <gtest/gtest.h>

#include "harness/scratch_directory.h"
#include "platform/locations.h"

namespace {

TEST(Help, ATopicAnswersTheNumbersThatItsNameBeginsWith) {
    const harness::ScratchDirectory folder;
    const auto topic = folder.write("1100-10000-open-2-files.md", "");
    folder.write("1200-save.txt", "");
    EXPECT_EQ(platform::find_help_topic(folder.path, 1100), topic);
    EXPECT_EQ(platform::find_help_topic(folder.path, 10000), topic);
    for (const int other : {110, 2, 1200}) {
        EXPECT_EQ(platform::find_help_topic(folder.path, other), std::nullopt) << other;
    }
    EXPECT_EQ(platform::find_help_topic(folder.path / "gone", 1100), std::nullopt);
}

TEST(Help, IsFoundFromTheBuildTree) {
    EXPECT_TRUE(std::filesystem::exists(platform::help_directory() / "WINHELP/index.md"));
}

} // namespace
