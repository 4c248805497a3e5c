#include "harness/full_disk.h"
#include "harness/named_pipe.h"
#include "harness/scratch_directory.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace support {
namespace {

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
    const harness::ScratchDirectory directory;
    const fs::path file = directory.write("data/real", "old");
    const auto permissions = static_cast<fs::perms>(0640);
    fs::permissions(file, permissions);
    fs::create_symlink("data/real", directory.path / "link");
    fs::create_symlink("data/new", directory.path / "dangling");

    EXPECT_FALSE(replace_file(directory.path / "link", "one"));
    EXPECT_FALSE(replace_file(directory.path / "dangling", "two"));

    EXPECT_EQ(directory.read("data/real"), "one");
    EXPECT_EQ(directory.read("data/new"), "two");
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    EXPECT_TRUE(fs::is_symlink(directory.path / "link"));
}

TEST(ReplaceFile, OldContentSurvivesAFullDisk) {
    const harness::ScratchDirectory directory;
    const fs::path file = directory.write("data", "old");
    const std::string content = "new content";
    for (std::size_t room = 0; room < content.size(); ++room) {
        const std::error_code error = (harness::FullDisk(room), replace_file(file, content));
        EXPECT_EQ(error, std::errc::file_too_large);
        EXPECT_EQ(directory.read("data"), "old");
        EXPECT_THAT(directory.names(), ElementsAre("data"));
    }
}

TEST(ReplaceFile, OldContentSurvivesAKillWhileWriting) {
    const harness::ScratchDirectory directory;
    const fs::path file = directory.write("data", "old");
    const auto die_at_the_fifth_byte = [&] {
        const harness::FullDisk disk(4);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        (void)replace_file(file, "new content");
    };
    EXPECT_EXIT(die_at_the_fifth_byte(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(directory.read("data"), "old");
}

// Nothing waits for a reader that is not there.
TEST(ReplaceFile, WritesIntoAPipeOnlyWhileSomethingReadsIt) {
    const harness::ScratchDirectory directory;
    const fs::path pipe = directory.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(replace_file(pipe, "lost"), std::errc::no_such_device_or_address);

    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(replace_file(pipe, "content"));
    std::string received(16, '\0');
    received.resize(std::max<ssize_t>(read(reader, received.data(), received.size()), 0));
    close(reader);
    EXPECT_EQ(received, "content");
}

TEST(Files, FailuresReachTheCaller) {
    const harness::ScratchDirectory directory;
    const fs::path missing = directory.path / "missing/data";
    fs::create_symlink("loop", directory.path / "loop");

    EXPECT_EQ(replace_file(missing, "x"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(replace_file(directory.path, "x"), std::errc::is_a_directory);
    EXPECT_EQ(replace_file(directory.path / "loop", "x"), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(replace_file("/dev/full", "x"), std::errc::no_space_on_device);
    EXPECT_EQ(read_file(missing).error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(read_file(directory.path).error, std::errc::is_a_directory);
    EXPECT_EQ(read_file("/dev/zero").error, std::errc::file_too_large);
}

TEST(Files, OnlyARegularFileIsReadWithoutWaitingForAWriter) {
    const harness::ScratchDirectory directory;
    const harness::NamedPipe pipe(directory.path / "pipe");
    fs::create_symlink("data", directory.path / "link");
    directory.write("data", "text");

    EXPECT_EQ(read_regular_file(directory.path / "link").text, "text");
    EXPECT_EQ(read_regular_file(pipe.path()).error, not_a_regular_file());
    EXPECT_EQ(read_regular_file("/dev/zero").error, not_a_regular_file());
    EXPECT_EQ(read_regular_file(directory.path).error, std::errc::is_a_directory);
    EXPECT_EQ(read_regular_file(directory.path / "missing").error,
              std::errc::no_such_file_or_directory);
    EXPECT_FALSE(pipe.was_opened());
}

// As the console programs do, when another program writes their input.
TEST(Files, APipeIsReadToTheEndOfWhatItsWriterWrote) {
    const harness::ScratchDirectory directory;
    const fs::path pipe = directory.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(pipe) << "Hours\n1 2 1\n"; });
    EXPECT_EQ(read_file(pipe).text, "Hours\n1 2 1\n");
    writer.join();
}

} // namespace
} // namespace support
