/*
 * Checks that replacing a file either succeeds or reports an error with the old content kept, and
 * that reading reports what it cannot read. Real conditions stand in for trouble: file size
 * limits, devices such as /dev/full, named pipes and folders without write permission. Steps that
 * change limits, signals or user rights for good run in a child process, which hands its result
 * back as an exit code. An error code that converts to false means success.
 */
#include "harness/full_disk.h"
#include "harness/named_pipe.h"
#include "harness/pipe_head.h"
#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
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
    // Set explicitly, so that the result does not hang on the umask and a new file with default
    // permissions would be noticed.
    fs::permissions(file, permissions);
    fs::create_symlink("data/real", directory.path / "link");
    // The target does not exist yet but its folder does, so writing through the link must create
    // data/new.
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
    // Tries each place where the write can break off, from before the first byte to just before
    // the last.
    for (std::size_t room = 0; room < content.size(); ++room) {
        // The temporary lives to the end of this full expression, so the limit covers the
        // replacement and is gone before the checks below.
        const std::error_code error = (harness::FullDisk(room), replace_file(file, content));
        EXPECT_EQ(error, std::errc::file_too_large);
        EXPECT_EQ(directory.read("data"), "old");
        // A draft left beside the file would show up here as a second name.
        EXPECT_THAT(directory.names(), ElementsAre("data"));
    }
}

TEST(ReplaceFile, OldContentSurvivesAKillWhileWriting) {
    const harness::ScratchDirectory directory;
    const fs::path file = directory.write("data", "old");
    const auto die_at_the_fifth_byte = [&] {
        const harness::FullDisk disk(4);
        // SIGKILL cannot be caught, so no cleanup runs after the fifth byte. That is why the test
        // looks at the old content and not at leftover files.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        (void)replace_file(file, "new content");
    };
    // The statement runs in a child process, so the kill does not take the test program with it.
    EXPECT_EXIT(die_at_the_fifth_byte(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(directory.read("data"), "old");
}

// Nothing waits for a reader that is not there.
TEST(ReplaceFile, WritesIntoAPipeOnlyWhileSomethingReadsIt) {
    const harness::ScratchDirectory directory;
    const fs::path pipe = directory.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(replace_file(pipe, "lost"), no_pipe_reader());
    EXPECT_EQ(no_pipe_reader().message(), "Nothing reads the pipe");

    // Without O_NONBLOCK this open would wait for a writer, and the writer is this same thread.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(replace_file(pipe, "content"));
    std::string received(16, '\0');
    // A failed read returns -1, which is raised to 0 before it becomes a size.
    received.resize(std::max<ssize_t>(read(reader, received.data(), received.size()), 0));
    close(reader);
    EXPECT_EQ(received, "content");
}

// More than a pipe holds, so that the writer is still writing when the reader stops.
const std::string long_content(1 << 20, 'x');

TEST(ReplaceFile, APipeWhoseReaderStopsEarlyIsAFailedWrite) {
    const harness::ScratchDirectory directory;
    const fs::path pipe = directory.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const pid_t writer = harness::start_child([&] {
        // Turns the broken pipe into an error that the write returns; otherwise SIGPIPE would end
        // the child.
        report_failed_writes();
        std::error_code error = no_pipe_reader();
        // The reader may not have opened the pipe yet, so that one error is retried, for at least
        // 10 seconds in all. Any other result ends the loop.
        for (int attempt = 0; attempt < 10000 && error == no_pipe_reader(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            error = replace_file(pipe, long_content);
        }
        return error == std::errc::broken_pipe ? 0 : 1;
    });
    harness::PipeHead head(pipe, 100);
    EXPECT_EQ(head.received(), long_content.substr(0, 100));
    EXPECT_EQ(harness::wait_for_child(writer), 0); // not 128 + SIGPIPE
}

TEST(ReplaceFile, AFileSizeLimitIsAFailedWriteThatLeavesNoDraft) {
    const harness::ScratchDirectory directory;
    const std::string old(3000, 'o');
    const fs::path file = directory.write("data", old);
    // The lowered limit stays with the process that sets it, so a child takes it on and the test
    // program can go on writing.
    const int outcome = harness::run_in_child([&] {
        report_failed_writes();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Less than the 3000 bytes to be written, so the write breaks off partway. The hard limit
        // stays as it was.
        limit.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &limit);
        return replace_file(file, std::string(3000, 'n')) == std::errc::file_too_large ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0); // not 128 + SIGXFSZ
    EXPECT_EQ(directory.read("data"), old);
    EXPECT_THAT(directory.names(), ElementsAre("data"));
}

// A file that the user may write, in a folder that the user may not: a shared folder.
struct LockedFolder : testing::Test {
    // The members have already created the file by now; after the second call an ordinary user
    // could no longer do so.
    LockedFolder() {
        fs::permissions(file, static_cast<fs::perms>(0666));
        fs::permissions(folder.path, static_cast<fs::perms>(0555));
    }
    // Runs before the members are destroyed, so that the scratch directory can be emptied and
    // removed.
    ~LockedFolder() override { fs::permissions(folder.path, fs::perms::owner_all); }

    struct Outcome {
        std::error_code error;
        bool old_content_lost = false;
    };

    // What replacing the file gives, done with the rights of a user who does not own the folder.
    static Outcome rewrite_as_user(const fs::path& file, std::string_view content,
                                   rlim_t file_size_limit, const ReplaceOptions& options = {}) {
        constexpr int damaged = 0x80; // above every errno value
        const int outcome = harness::run_in_child([&] {
            // Root passes over permission bits, so without this the folder would not be locked at
            // all when the tests run as root.
            harness::drop_root_privileges();
            report_failed_writes();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // A soft limit above the hard one is refused, so even RLIM_INFINITY is brought down to
            // what the process may have.
            limit.rlim_cur = std::min(limit.rlim_max, file_size_limit);
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::error_code error = replace_file(file, content, options);
            // An exit code has 8 bits: the low seven carry the errno value and the top one the
            // flag. ENOSPC, 28 on Linux, with the content lost travels as 128 + 28 = 156. The
            // error's category is not sent, so this suits errno values alone.
            return error.value() | (old_content_lost(error) ? damaged : 0);
        });
        return {{outcome & ~damaged, std::generic_category()}, (outcome & damaged) != 0};
    }

    static std::error_code replace_as_user(const fs::path& file, std::string_view content) {
        return rewrite_as_user(file, content, RLIM_INFINITY).error;
    }

    const harness::ScratchDirectory folder;
    // Must stay below folder, which its initializer uses.
    const fs::path file = folder.write("data", "old content");
};

TEST_F(LockedFolder, TheFileIsRewrittenInPlace) {
    const auto permissions = fs::status(file).permissions();
    // The first text is shorter than the old content, so a leftover tail would show; the second
    // has to make the file grow again.
    for (const std::string content : {"new", "newer and longer"}) {
        EXPECT_FALSE(replace_as_user(file, content));
        EXPECT_EQ(folder.read("data"), content);
    }
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    EXPECT_THAT(folder.names(), ElementsAre("data"));
}

// A disk with `room` bytes left: the write that reaches it falls short, and every later one fails.
WriteCall disk_with_room(std::size_t room) {
    // The count of bytes left belongs to the lambda and falls with each write, so a copy made
    // before the first write starts with the full room.
    return [room](int file, const void* data, std::size_t size) mutable -> ssize_t {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        // With 1000 bytes left, a write of 1500 returns 1000 and the next one fails with ENOSPC.
        const ssize_t count = write(file, data, std::min(size, room));
        room -= std::max<ssize_t>(count, 0);
        return count;
    };
}

TEST_F(LockedFolder, ARewriteThatFailsPutsTheOldContentBackOrSaysThatItCannot) {
    const std::string longer = "much longer new content";
    const std::string longest(1500, 'n');
    struct Case {
        std::string_view content;
        rlim_t file_size_limit;
        WriteCall write;
        std::errc error;
        bool old_content_lost;
        std::string left;
    };
    // The old content has 11 bytes. Under a limit of 4 or 14, whatever was overwritten lies within
    // the limit and can be put back. On the full disk the room is used up, so the 1000 new bytes
    // stay and the loss must be reported.
    const Case cases[] = {
        // The limit falls within the old content, and beyond it.
        {longer, 4, {}, std::errc::file_too_large, false, "old content"},
        {longer, 14, {}, std::errc::file_too_large, false, "old content"},
        // Nothing of the old content can be written back over what the first write put there.
        {longest, RLIM_INFINITY, disk_with_room(1000), std::errc::no_space_on_device, true,
         longest.substr(0, 1000)},
    };
    for (const Case& case_ : cases) {
        // Each case needs the old content afresh, since a case may leave something else behind.
        folder.write("data", "old content");
        const Outcome outcome =
            rewrite_as_user(file, case_.content, case_.file_size_limit, {.write = case_.write});
        EXPECT_EQ(outcome.error, case_.error);
        EXPECT_EQ(outcome.old_content_lost, case_.old_content_lost);
        EXPECT_EQ(folder.read("data"), case_.left);
    }
    EXPECT_THAT(folder.names(), ElementsAre("data"));
}

TEST_F(LockedFolder, ANewFileOrOneThatTheUserMayNotWriteIsRefused) {
    // Neither way is open now: the file cannot be rewritten in place, and the folder takes no new
    // file to put there instead.
    fs::permissions(file, static_cast<fs::perms>(0444));
    EXPECT_EQ(replace_as_user(file, "new"), std::errc::permission_denied);
    EXPECT_EQ(replace_as_user(folder.path / "new", "new"), std::errc::permission_denied);
    EXPECT_EQ(folder.read("data"), "old content");
    EXPECT_THAT(folder.names(), ElementsAre("data"));
}

TEST(Files, FailuresReachTheCaller) {
    const harness::ScratchDirectory directory;
    const fs::path missing = directory.path / "missing/data";
    // A link to itself, so following it never reaches a file.
    fs::create_symlink("loop", directory.path / "loop");

    EXPECT_EQ(replace_file(missing, "x"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(replace_file(directory.path, "x"), std::errc::is_a_directory);
    EXPECT_EQ(replace_file(directory.path / "loop", "x"), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(replace_file("/dev/full", "x"), std::errc::no_space_on_device);
    EXPECT_EQ(read_file(missing).error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(read_file(directory.path).error, std::errc::is_a_directory);
    // The device has no end, so this returns only because reading stops at some size.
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
    // The pipe must be turned down without being opened, since an open for reading could wait for
    // a writer.
    EXPECT_FALSE(pipe.was_opened());
}

// As the console programs do, when another program writes their input.
TEST(Files, APipeIsReadToTheEndOfWhatItsWriterWrote) {
    const harness::ScratchDirectory directory;
    const fs::path pipe = directory.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing waits for a reader, so the writer needs its own thread. The
    // temporary stream closes at the end of the statement, which gives the reader its end of file.
    std::thread writer([&] { std::ofstream(pipe) << "Hours\n1 2 1\n"; });
    EXPECT_EQ(read_file(pipe).text, "Hours\n1 2 1\n");
    writer.join();
}

} // namespace
} // namespace support
