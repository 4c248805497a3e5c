/*
 * Drives the Open, Save, Save As and Exit commands through menus, keys and dialogs and checks what
 * then shows on the screen and stands on the disk. A test first states the dialogs and messages it
 * awaits, with the answers to give, and then chooses the command that brings them up, so the
 * expectations have to come first. Where a command is cancelled or fails, a Scene taken before it
 * is compared with one taken after it. The change that can be lost is the hann filter, which turns
 * the times 2.5, 4, 1.5 into 2.875, 3, 2.125; finding 2.875000e+000 in a file therefore proves
 * that filtered data were saved.
 */
#include "harness/full_disk.h"
#include "harness/named_pipe.h"
#include "harness/pipe_head.h"
#include "resources/data_conversion.h"
#include "resources/plot_window.h"
#include "shell/trelk_fixture.h"

#include <csignal>
#include <sys/stat.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lines 1 .. count, each a number and the rest.
std::string numbered_lines(std::string text, int count, const std::string& rest) {
    for (int number = 1; number <= count; ++number) {
        // The rest has to bring its own line break, since none is added here: a text of "Hours\n",
        // a count of 2 and a rest of " 1 1\n" give the heading and then the lines "1 1 1" and "2 1
        // 1".
        text += std::to_string(number) + rest;
    }
    return text;
}

const std::string times = "Hours\n1 2.5 1\n2 4 2\n3 1.5 1\n";
const std::string other_times = "Minutes\n1 7 1\n2 8 1\n";

struct FileCommands : Trelk {
    // Data with a filter in force, so that closing them would lose something.
    std::filesystem::path open_filtered() {
        const auto file = directory.write("data.dat", times);
        open(file);
        choose(command::hann);
        // The file still holds the unfiltered text at this point, so a test can compare it with
        // times to see that nothing was written.
        return file;
    }

    // Needs a message to have been shown already, since an empty list has no last element.
    std::string last_caption() const { return desktop.messages().back().caption; }
};

using Leave = void (*)(FileCommands&);

// The parameter is a plain function that takes the fixture, because a lambda without captures has
// no other way to reach the running test.
struct EveryWayOut : FileCommands, testing::WithParamInterface<Leave> {};

TEST_P(EveryWayOut, AsksAboutUnsavedDataAndCancelStaysIn) {
    const Leave leave = GetParam();
    const auto file = open_filtered();

    // Cancel has to be tried before yes: yes quits the program, and then there would be no window
    // left to stay in.
    desktop.expect_message("Save changes to file \"" + file.string() + "\"?", Answer::cancel);
    leave(*this);
    // The caption is the menu command's even when the key or the close box was used, so all three
    // ways must lead to the same question.
    EXPECT_EQ(last_caption(), "File:Exit");
    EXPECT_FALSE(desktop.has_quit());
    EXPECT_TRUE(main_window().is_open());
    EXPECT_TRUE(enabled(command::save));

    desktop.expect_message("Save changes", Answer::yes);
    leave(*this);
    EXPECT_TRUE(desktop.has_quit());
    EXPECT_THAT(directory.read("data.dat"), HasSubstr("2.875000e+000"));
}

INSTANTIATE_TEST_SUITE_P(ByMenuKeyOrCloseBox, EveryWayOut,
                         testing::Values([](FileCommands& test) { test.choose(command::exit); },
                                         [](FileCommands& test) { test.main_window().press("F3"); },
                                         [](FileCommands& test) { test.main_window().close(); }));

TEST_F(FileCommands, NoLosesTheChangesAndNothingToLoseAsksNothing) {
    choose(command::exit);
    EXPECT_TRUE(desktop.has_quit());

    // The program has quit, so each further part of the test needs a start of its own.
    start();
    open_filtered();
    desktop.expect_message("Save changes", Answer::no);
    main_window().close();
    EXPECT_TRUE(desktop.has_quit());
    EXPECT_EQ(directory.read("data.dat"), times);

    start();
    // Data that were only read have no change to lose, so no message is expected before the close.
    open_text(times);
    main_window().close();
    EXPECT_TRUE(desktop.has_quit());
}

TEST_F(FileCommands, ASaveThatFailsStopsTheExitAndLosesNothing) {
    open_filtered();
    const Scene before = scene();
    {
        // The shortage lasts as long as this object, so the braces confine it to the one command
        // that is meant to fail.
        const harness::FullDisk full(10);
        desktop.expect_message("Save changes", Answer::yes);
        desktop.expect_message("Cannot save file");
        choose(command::exit);
    }
    EXPECT_FALSE(desktop.has_quit());
    EXPECT_EQ(last_caption(), "File save error");
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(directory.read("data.dat"), times);
    // A failed save must not leave a partial or temporary file beside the original.
    EXPECT_THAT(directory.names(), ElementsAre("data.dat"));
}

TEST_F(FileCommands, OpenAsksAboutFilteredDataAndACancelledOrFailedSaveStopsIt) {
    open_filtered();
    const auto next = directory.write("next.dat", other_times);
    const Scene before = scene();

    expect_file_dialog("Open", next);
    // Cancel here ends the whole Open command: next.dat was already chosen in the dialog, yet it
    // must not be read.
    desktop.expect_message("Save changes to file", Answer::cancel);
    choose(command::open);
    EXPECT_EQ(last_caption(), "File:Open");
    EXPECT_EQ(scene(), before);

    {
        const harness::FullDisk full(10);
        expect_file_dialog("Open", next);
        // Yes alone is not enough to go on. The save has to succeed before the new file may take
        // the place of the data, or the filtered values would be gone from both memory and disk.
        desktop.expect_message("Save changes to file", Answer::yes);
        desktop.expect_message("Cannot save file");
        choose(command::open);
    }
    EXPECT_EQ(scene(), before);

    expect_file_dialog("Open", next);
    // The same answer without the shortage lets both halves happen: the smoothed times reach
    // data.dat, and 7 and 8 come from next.dat.
    desktop.expect_message("Save changes to file", Answer::yes);
    choose(command::open);
    EXPECT_EQ(values(), (std::vector<float>{7, 8}));
    EXPECT_THAT(directory.read("data.dat"), HasSubstr("2.875000e+000"));
    EXPECT_FALSE(enabled(command::save));
}

// The save writes the very file that is then opened, so that is read anew.
TEST_F(FileCommands, OpeningTheFilteredFileAgainCanSaveItFirst) {
    const auto file = open_filtered();
    expect_file_dialog("Open", file);
    desktop.expect_message("Save changes to file", Answer::yes);
    choose(command::open);
    // Exact comparison works because these values are multiples of 1/8 and fit into the six
    // decimals that are written, so nothing is lost on the way through the text.
    EXPECT_EQ(values(), (std::vector<float>{2.875, 3, 2.125}));
    EXPECT_FALSE(enabled(command::remove_all_filters));

    choose(command::hann);
    expect_file_dialog("Open", file);
    // The second smoothing is thrown away, so the file gives back the values smoothed once.
    // Smoothed twice, they would differ from these.
    desktop.expect_message("Save changes to file", Answer::no);
    choose(command::open);
    EXPECT_EQ(values(), (std::vector<float>{2.875, 3, 2.125}));
}

TEST_F(FileCommands, OpenAsksAboutConvertedDataThatHaveNoFile) {
    open_text(times);
    // The failures lie at 2.5, 6.5 and 8 hours, so with intervals of length 4 the first one holds
    // a single failure. That is the 1.000000e+000 looked for at the end of the test.
    expect_form("Change Failure Data Type", {{resources::conversion::length, "4"}});
    choose(command::change_data_type);
    ASSERT_EQ(workspace::current_path(app->data), "<UNTITLED>");
    const auto next = directory.write("next.dat", other_times);

    expect_file_dialog("Open", next);
    desktop.expect_message("Save changes to file \"<UNTITLED>\"?", Answer::yes);
    // Yes leads to Save As because there is no file name to save under. Cancelling that inner
    // dialog must stop the Open as well, since the data are still unsaved.
    expect_cancelled("Save As");
    choose(command::open);
    EXPECT_EQ(workspace::current_path(app->data), "<UNTITLED>");

    expect_file_dialog("Open", next);
    desktop.expect_message("Save changes to file \"<UNTITLED>\"?", Answer::yes);
    expect_file_dialog("Save As", "converted.dat");
    choose(command::open);
    EXPECT_EQ(values(), (std::vector<float>{7, 8}));
    EXPECT_THAT(directory.read("converted.dat"), testing::StartsWith("Hours\n  1\t1.000000e+000"));
}

// A refused file leaves the filtered data before it, with their windows and commands, and asks
// nothing about them.
TEST_F(FileCommands, ARefusedFileChangesNothingAndSaysWhereItIsWrong) {
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases{
        {"Hours\n1 2 1\n2 3\n", "Line 3:  the severity is missing."},
        {"Hours\n1 2 1\n2 1e39 1\n", "Line 3:  the time since the last failure is not a finite "
                                     "number."},
        {"Hours\n\n1 2 10\n", "Line 3:  the severity is not between 1 and 9."},
        {"Weeks\n1 2 1 1 0 1 1\n3 1 1 1 1 1 1\n",
         "Line 3:  the interval number is neither that of the line before nor the next one."},
        {"Weeks\n2 2 1 1 0 1 1\n1 1 1 1 1 1 1\n",
         "Line 3:  the interval number is neither that of the line before nor the next one."},
        {"1 2 1\n2 3 1\n", "Line 1:  the first line must name the time unit."},
        {numbered_lines("Hours\n", 8192, " 1 1\n"),
         "Line 8193:  a file holds at most 8191 failures."},
        {numbered_lines("Weeks\n", 1171, " 1 1 1 0 1 1\n"),
         "Line 1172:  a file holds at most 1170 test intervals."},
    };
    open_filtered();
    plot_window().choose(resources::plot_command::copy);
    const Scene before = scene();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        // Each case overwrites the same file, so the path in the message stays the same and only
        // the fault changes.
        const auto file = directory.write("bad.dat", each.text);
        expect_file_dialog("Open", file);
        desktop.expect_message("File:Open:  file \" " + file.string() +
                               " \" not in TRELK input data format\n" + each.fault);
        choose(command::open);
        // Compared inside the loop, so that a change made by one case is reported under that
        // case's trace.
        EXPECT_EQ(scene(), before);
    }

    expect_file_dialog("Open", "gone.dat");
    desktop.expect_message("File:Open:  cannot open file \"" +
                           (directory.path / "gone.dat").string() + "\"; file does not exist.");
    choose(command::open);
    EXPECT_EQ(scene(), before);

    // Nothing is waited for, though no program writes into the pipe.
    const harness::NamedPipe pipe(directory.path / "pipe.dat");
    expect_file_dialog("Open", pipe.path());
    desktop.expect_message("File:Open:  cannot open file \"" + pipe.path().string() +
                           "\"; Not a regular file.");
    choose(command::open);
    EXPECT_EQ(scene(), before);
    // An unchanged scene would not reveal an attempt to open the pipe, so the pipe itself is
    // asked.
    EXPECT_FALSE(pipe.was_opened());
}

TEST_F(FileCommands, BlankLinesAreSkipped) {
    // Covers empty lines before and after the heading, a line of spaces only, a carriage return
    // before the line break and an empty last line.
    open_text("\nHours\n\n1 2.5 1\n   \n2 4 2\r\n\n");
    EXPECT_EQ(values(), (std::vector<float>{2.5, 4}));
}

TEST_F(FileCommands, SaveAsAsksBeforeReplacingAFileAndNoKeepsIt) {
    open_filtered();
    directory.write("taken.dat", other_times);

    expect_file_dialog("Save As", "fresh.dat");
    choose(command::save_as);
    EXPECT_THAT(directory.read("fresh.dat"), HasSubstr("2.875000e+000"));
    EXPECT_THAT(plot_window().title(), testing::EndsWith("fresh.dat"));

    // After the save there is nothing left to write, so a new filter is needed before Save can be
    // seen to stay enabled below.
    choose(command::hann);
    // The data now belong to fresh.dat, so the first turn shows that replacing even their own file
    // is asked about; taken.dat is a foreign one.
    for (const std::string name : {"fresh.dat", "taken.dat"}) {
        SCOPED_TRACE(name);
        const std::string was = directory.read(name);
        expect_file_dialog("Save As", name);
        desktop.expect_message("File \"" + (directory.path / name).string() +
                                   "\" exists.  Replace anyway?",
                               Answer::no);
        choose(command::save_as);
        EXPECT_EQ(directory.read(name), was);
        EXPECT_TRUE(enabled(command::save));
    }

    expect_file_dialog("Save As", "taken.dat");
    desktop.expect_message("Replace anyway?", Answer::yes);
    choose(command::save_as);
    EXPECT_THAT(directory.read("taken.dat"), testing::StartsWith("Hours\n"));
    EXPECT_FALSE(enabled(command::save));
    // Both saves went to other names, so the file opened at the start must still have its first
    // text.
    EXPECT_EQ(directory.read("data.dat"), times);
}

TEST_F(FileCommands, ASaveThatFailsSaysSoAndLeavesFileAndDataAsTheyWere) {
    open_filtered();
    const Scene before = scene();
    {
        const harness::FullDisk full(40);
        desktop.expect_message("Cannot save file \"" + (directory.path / "data.dat").string() +
                               "\":  File too large.  Nothing has been changed.");
        choose(command::save);
    }
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(directory.read("data.dat"), times);

    // A pipe that nothing reads is not waited on.
    const harness::NamedPipe pipe(directory.path / "pipe.dat");
    expect_file_dialog("Save As", pipe.path());
    // A pipe counts as an existing file, so the question about replacing comes up before the save
    // is tried.
    desktop.expect_message("Replace anyway?", Answer::yes);
    desktop.expect_message("Cannot save file \"" + pipe.path().string() +
                           "\":  Nothing reads the pipe.  Nothing has been changed.");
    choose(command::save_as);
    EXPECT_EQ(scene(), before);

    // The failed Save As must not have moved the data to the pipe's name: a plain Save still goes
    // to data.dat, and now that nothing hinders it, it succeeds.
    choose(command::save);
    EXPECT_FALSE(enabled(command::save));
    EXPECT_FALSE(enabled(command::remove_all_filters));
    EXPECT_THAT(directory.read("data.dat"), HasSubstr("2.875000e+000"));
}

// More data than a pipe holds, so that TRELK is still writing when the reader stops.
TEST_F(FileCommands, APipeWhoseReaderStopsEarlyIsASaveThatFails) {
    // The count also has to stay within the 8191 failures that a file may hold, or the file would
    // be refused on opening.
    open(directory.write("data.dat", numbered_lines("Hours\n", 5000, " 2.5 1\n")));
    choose(command::hann);
    const Scene before = scene();
    const auto pipe = directory.path / "pipe.dat";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // With the default handler, writing to a pipe whose reader has gone would kill the test
    // process. Ignored, the signal turns into a failed write that the save can report.
    const auto usual_handler = std::signal(SIGPIPE, SIG_IGN); // as TRELK's start does
    // The reader has to be there before the save begins, as a pipe without one is refused with a
    // different message.
    harness::PipeHead head(pipe, 100);
    expect_file_dialog("Save As", pipe);
    desktop.expect_message("Replace anyway?", Answer::yes);
    desktop.expect_message("Cannot save file \"" + pipe.string() +
                           "\":  Broken pipe.  Nothing has been changed.");
    choose(command::save_as);
    // The handler belongs to the whole process, so it is put back for the tests that follow.
    std::signal(SIGPIPE, usual_handler);
    EXPECT_THAT(head.received(), testing::StartsWith("Hours\n"));
    EXPECT_EQ(head.received().size(), 100U);
    EXPECT_EQ(scene(), before);
}

TEST_F(FileCommands, TheDataCommandsWaitForData) {
    const std::vector<int> data_commands{command::save_as,          command::setup_printer,
                                         command::change_data_type, command::scale,
                                         command::run_models,       command::data_range};
    for (const int number : data_commands) {
        EXPECT_FALSE(enabled(number)) << number;
    }
    open_text(times);
    for (const int number : data_commands) {
        EXPECT_TRUE(enabled(number)) << number;
    }
    // Reading data changes nothing, so there is nothing to save and no filter to take back.
    EXPECT_FALSE(enabled(command::save));
    EXPECT_FALSE(enabled(command::remove_last_filter));
}

} // namespace
} // namespace shell
