/*
 * Checks how programs, editors and terminals are started, and which error is reported when that
 * fails. Scripts made by recorder take the place of the real programs and write their name and
 * arguments to the file call in the scratch folder. The method call waits for that file, returns
 * its text and removes it, so each start is followed by one call.
 */
#include "platform/programs.h"

#include <gtest/gtest.h>
#include <thread>

#include "harness/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

struct Programs : testing::Test {
    Programs() {
        // The environment belongs to the whole process and outlasts a test, so each test sets
        // TERMINAL anew and drops a VISUAL left by another.
        setenv("TERMINAL", recorder("terminal").c_str(), 1);
        unsetenv("VISUAL");
    }

    // A program that writes down how it was called.
    fs::path recorder(const std::string& name) const {
        // Each word is followed by a bar, so an empty argument shows as two bars in a row. The
        // text is written to new and then renamed, so call never appears half written.
        fs::path path = scratch.write(name, "#!/bin/sh\ncd \"${0%/*}\"\n"
                                            "printf '%s|' \"${0##*/}\" \"$@\" >new; mv new call\n");
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    std::string call() const {
        // The script may still be running when the start returns, so this waits up to 2000 x 10 ms
        // = 20 seconds.
        for (int tries = 0; tries < 2000 && !fs::exists(scratch.path / "call"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string text = scratch.read("call");
        fs::remove(scratch.path / "call");
        return text;
    }

    harness::ScratchDirectory scratch;
};

TEST_F(Programs, NoWordIsEverReadByAShell) {
    ASSERT_FALSE(platform::start_program({recorder("my tool; echo $HOME"), "$HOME", "a  b", ""}));
    EXPECT_EQ(call(), "my tool; echo $HOME|$HOME|a  b||");
}

// A name from another system need not be UTF-8, and reaches the program as it is.
TEST_F(Programs, WordsThatAreNotUtf8KeepTheirBytes) {
    ASSERT_FALSE(platform::start_program({recorder("s\xefg"), "L\xe4t", "\xff"}));
    EXPECT_EQ(call(), "s\xefg|L\xe4t|\xff|");

    // The literal is split after \xe9 because the d of "dit" would be read as another hex digit.
    setenv("VISUAL",
           (recorder("\xe9"
                     "dit")
                .string() +
            " \xe4")
               .c_str(),
           1);
    ASSERT_FALSE(platform::start_text_editor());
    EXPECT_EQ(call(), "\xe9"
                      "dit|\xe4|");
}

TEST_F(Programs, ConsoleProgramsAndEditorsGetATerminal) {
    const std::string qolmar = recorder("QOLMAR");
    ASSERT_FALSE(platform::start_program({qolmar, "my data.dat"}));
    // The recorder in place of the terminal does not run what follows -e, so only one record is
    // made.
    EXPECT_EQ(call(), "terminal|-e|" + qolmar + "|my data.dat|");

    const std::string editor = recorder("write");
    setenv("EDITOR", (editor + " -n").c_str(), 1);
    ASSERT_FALSE(platform::start_text_editor());
    EXPECT_EQ(call(), "terminal|-e|" + editor + "|-n|");

    // EDITOR is still set here, so this also shows that VISUAL goes first, and without a terminal.
    setenv("VISUAL", editor.c_str(), 1);
    ASSERT_FALSE(platform::start_text_editor());
    EXPECT_EQ(call(), "write|");

    ASSERT_FALSE(platform::start_terminal());
    EXPECT_EQ(call(), "terminal|");
}

// With the reason why, which for a program that is there is never that it is missing.
TEST_F(Programs, OneThatCannotStartIsReported) {
    EXPECT_EQ(platform::start_program({scratch.path / "QOLMAR"}),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(platform::start_program({}), std::errc::no_such_file_or_directory);
    EXPECT_EQ(platform::start_program({scratch.write("notes", "")}), std::errc::permission_denied);
    EXPECT_EQ(platform::start_program({scratch.path}), std::errc::permission_denied);
    // Needs the file notes from the step above, used here as if it were a folder.
    EXPECT_EQ(platform::start_program({scratch.path / "notes" / "tool"}),
              std::errc::not_a_directory);

    const fs::path broken = recorder("br\xf6ken");
    // For a missing interpreter Linux reports that no such file exists, which would wrongly point
    // to the script itself.
    scratch.write("br\xf6ken", "#!/no/such/interpreter\n");
    EXPECT_EQ(platform::start_program({broken}), std::errc::executable_format_error);
}

} // namespace
