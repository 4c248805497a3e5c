/*
 * Exercises the dialogue as a whole: how it reads answers, what reaches the screen and the history
 * file, and how it ends when input or disk space runs out. Some tests play scripts, others call
 * the main program with string streams in place of keyboard, screen and error output, so that they
 * can act in the middle of a run. The last one runs the finished program under its example script.
 */
#include "console_modeller/main_program.h"
#include "console_modeller/script.h"
#include "harness/full_disk.h"

#include <functional>
#include <gmock/gmock.h>
#include <sstream>

namespace {

using harness::ScratchDirectory;
using script::play;
using testing::EndsWith;
using testing::HasSubstr;

// A user who types some answers and then, at the next prompt, does something else.
struct WalksAway : std::stringbuf {
    // The base class holds all the answers from the start, so underflow is first called when they
    // have been read to the end.
    WalksAway(const std::string& answers, std::function<void()> what)
        : std::stringbuf(answers), then(std::move(what)) {}

    int_type underflow() override {
        then();
        // Ends the input for good: whatever the callback did, no further answer arrives.
        return traits_type::eof();
    }

    std::function<void()> then;
};

TEST(Console, AMistypedAnswerIsAskedAgain) {
    // A number parser may accept nan, inf and an overflowing 1e999, and may read 1.5 as far as the
    // point, so each of these needs its own refusal.
    for (const std::string typo :
         {"x 1", "nan 1", "inf 1", "1e999 1", "1 1.5", "1 9999999999", "1,5 1"}) {
        // The next answers, 4 and then 1 on a line of its own, together fill one record. The
        // listing ends after this one element, so nothing of the mistyped line was stored.
        play({}, {{"0;0;2;0;2;1;" + typo, {"TRY AGAIN"}},
                  {";4;1;-1,-1;3;4;0;9", {"   1      0.40000000E+01\n\n"}}});
    }
}

TEST(Console, TheHistoryFileHasPagesAndAnswersAndTheScreenHasNeither) {
    const ScratchDirectory directory;
    directory.write("taken", "precious");
    // The first name belongs to an existing file, which must be refused and left as it was; the
    // second becomes the history file.
    const harness::Outcome outcome =
        play(directory, {{"1;taken;history;0;4;0;4;0;0;0", {"IS A COPY OF", "TRY AGAIN"}}});

    EXPECT_EQ(directory.read("taken"), "precious");
    EXPECT_THAT(outcome.out, HasSubstr("TRANSFORMATIONS.\n\n  ENTER MAIN MODULE OPTION, OR ZERO"));
    const std::string history = directory.read("history");
    EXPECT_THAT(history, HasSubstr("AND/OR DOCUMENTATION.\n history\n"));
    // A page begins with a 1 in the first column. The screen text drops that column, so its prompt
    // is indented by two blanks and not three.
    EXPECT_THAT(history,
                HasSubstr(" 0\n1\n \n   ENTER MAIN MODULE OPTION, OR ZERO FOR A LIST.\n 0\n"));
    EXPECT_THAT(history, EndsWith("OPTION.\n 0\n \n\n   THE QOLMAR EXECUTION HAS ENDED.\n"));
}

TEST(Console, TheHistoryIsCompleteAtEveryPromptAndTheEndOfInputIsAnError) {
    const ScratchDirectory directory;
    std::string at_prompt;
    // The callback reads the history while the program waits for an answer. It sees the last
    // prompt only if the program has passed its output on to the file before reading.
    WalksAway user((directory.path / "history").string() + "\n0\n4\n",
                   [&] { at_prompt = directory.read("history"); });
    std::istream keyboard(&user);
    std::ostringstream screen;
    std::ostringstream errors;

    EXPECT_EQ(qolmar::main_program(keyboard, screen, errors), 1);
    EXPECT_THAT(at_prompt, EndsWith("STANDARD QOLMAR FILE INPUT; ELSE ZERO.\n"));
    EXPECT_THAT(errors.str(), HasSubstr("THE INPUT ENDED"));
}

// The header takes 31 bytes and a value 16, so two values need 63 and fit into 70. A third makes
// 79 and fails, and 20 bytes do not even hold the header.
TEST(Console, WriteErrorsAreReportedAndCostNeitherTheRunNorTheSavedData) {
    // Room for the first save of the data file, or for none of it.
    for (const rlim_t room : {70, 20}) {
        const ScratchDirectory directory;
        const auto path = [&](const char* name) { return (directory.path / name).string(); };
        std::istringstream keyboard(path("history") + "\n" + path("plot") + "\n" +
                                    "2\n0\n2\n1\n1 1\n2 1\n-1 -1\n4\n1\n" + path("data") + "\n" +
                                    "1\n2\n1\n9 1\n-1 -1\n4\n" +                // outgrows the disk
                                    "8\n1\n1\n0\n1\n0\n3\n1\n5\n1\nT\n7\n9\n"); // to the plot file
        std::ostringstream screen;
        std::ostringstream errors;
        int exit_code = 0;
        {
            // The scope ends the shortage before the files are examined.
            const harness::FullDisk disk(room);
            exit_code = qolmar::main_program(keyboard, screen, errors);
        }

        EXPECT_EQ(exit_code, 1);
        for (const char* name : {"history", "data", "plot"}) {
            EXPECT_THAT(screen.str(), HasSubstr("**WRITE ERROR ON FILE " + path(name)));
        }
        // The dialogue goes on to its regular end; the lost output shows in the messages and the
        // exit code.
        EXPECT_THAT(screen.str(), EndsWith("HAS ENDED.\n"));
        if (room == 70) {
            // The failed second save must leave the two values of the first one in place.
            EXPECT_THAT(directory.read("data"), EndsWith(" 0.10000000E+01\n 0.20000000E+01\n"));
        } else {
            EXPECT_FALSE(std::filesystem::exists(path("data")));
        }
    }
}

TEST(Console, TheExampleStillFitsTheDialogue) {
    const harness::Outcome outcome =
        harness::run_program({.command = {harness::source_path("examples/qolmar/play").string(),
                                          harness::program_path("QOLMAR")}});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("FUTURE RELIABILITY       0.29317E+00"));
    // A refused answer would mean that the script and the prompts are out of step, even if the
    // final figure were right.
    EXPECT_THAT(outcome.out, testing::Not(HasSubstr("TRY AGAIN")));
}

} // namespace
