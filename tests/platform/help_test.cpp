/*
 * Checks how a help context number is matched to a topic file by the file's name alone, and what
 * the viewer shows when the file cannot be read as a topic. The lookup tests write empty files
 * into a scratch folder and pass that folder in, while the viewer takes its folder from
 * set_help_directory.
 */
#include "platform/help.h"

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "harness/named_pipe.h"
#include "harness/scratch_directory.h"
#include "platform/locations.h"

namespace {

TEST(Help, ATopicAnswersTheNumbersThatItsNameBeginsWith) {
    const harness::ScratchDirectory folder;
    const auto topic = folder.write("1100-10000-open-2-files.md", "");
    folder.write("1200-save.txt", "");
    EXPECT_EQ(platform::find_help_topic(folder.path, 1100), topic);
    EXPECT_EQ(platform::find_help_topic(folder.path, 10000), topic);
    // 110 is only part of 1100, the 2 comes after a word and so no longer counts, and 1200 belongs
    // to a file that is not .md.
    for (const int other : {110, 2, 1200}) {
        EXPECT_EQ(platform::find_help_topic(folder.path, other), std::nullopt) << other;
    }
    // A folder that does not exist gives no topic instead of an error.
    EXPECT_EQ(platform::find_help_topic(folder.path / "gone", 1100), std::nullopt);
}

TEST(Help, ARangeInTheNameAnswersEveryNumberInIt) {
    const harness::ScratchDirectory folder;
    const auto topic = folder.write("2..65-2151-programs.md", "");
    folder.write("70..x-broken.md", "");
    for (const int context : {2, 30, 65, 2151}) {
        EXPECT_EQ(platform::find_help_topic(folder.path, context), topic) << context;
    }
    // Both ends of 2..65 belong to the range, so 1 and 66 are the nearest misses. A range with a
    // malformed end answers nothing, not even its first number, 70.
    for (const int other : {1, 66, 70}) {
        EXPECT_EQ(platform::find_help_topic(folder.path, other), std::nullopt) << other;
    }
}

TEST(Help, FindsEveryTopicThatAnswersAContext) {
    const harness::ScratchDirectory folder;
    folder.write("3300-reliability.md", "");
    folder.write("3260-3300-cumulative.md", "");
    // Several files may share a number: 3300 stands first in one name and second in the other.
    EXPECT_EQ(platform::find_help_topics(folder.path, 3300).size(), 2U);
    EXPECT_EQ(platform::find_help_topics(folder.path, 3260).size(), 1U);
}

// The viewer would wait for a program to write into the pipe.
TEST(Help, ATopicThatIsAPipeIsRefusedByName) {
    const driver::Desktop desktop;
    const harness::ScratchDirectory folder;
    std::filesystem::create_directory(folder.path / "TRELK");
    const harness::NamedPipe index(folder.path / "TRELK/index.md");
    const harness::NamedPipe topic(folder.path / "TRELK/1100-open.md");
    platform::set_help_directory(folder.path);

    platform::show_help_index("TRELK");
    EXPECT_EQ(desktop.help_text(),
              "Cannot show the help in " + index.path().string() + ":  Not a regular file.");
    platform::show_help_context("TRELK", 1100);
    EXPECT_EQ(desktop.help_text(),
              "Cannot show the help in " + topic.path().string() + ":  Not a regular file.");
    // The message alone would not show that the pipes were left unopened, so this is checked
    // separately.
    EXPECT_FALSE(index.was_opened());
    EXPECT_FALSE(topic.was_opened());
}

TEST(Help, IsFoundFromTheBuildTree) {
    EXPECT_TRUE(std::filesystem::exists(platform::help_directory() / "WINHELP/index.md"));
}

} // namespace
