/*
 * Registers external programs with TRELK, starts them from the menu and checks what becomes of the
 * open data file. The programs are small shell scripts written into the data's directory, and each
 * leaves a ".done" file as its last act. While one runs, TRELK shows a box; start_and_wait closes
 * it once that file is there, and then TRELK looks at the data file again. Tests therefore give
 * their expectations first, start the program and read the values, windows or scene afterwards.
 * The others deal with the definitions: setting up, removing, quoting, limits and help.
 */
#include "harness/named_pipe.h"
#include "harness/programs.h"
#include "resources/applications.h"
#include "shell/trelk_fixture.h"
#include "support/files.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace shell {
namespace {

using testing::ElementsAre;
namespace setup = resources::application_setup;
namespace removal = resources::application_removal;

const std::string times = "Hours\n1 10 1\n2 5 1\n3 7 1\n";

struct ExternalApplications : Trelk {
    // A program that does `script` in the data's directory, and then says it is done.
    std::string write_program(const std::string& name, const std::string& script) {
        // The cd lets a script name data.dat without its path, wherever the script itself lies.
        // The touch comes last, so the ".done" file shows that the work before it is over.
        const auto file = directory.write(name, "#!/bin/sh\ncd '" + directory.path.string() +
                                                    "'\n" + script + "\ntouch " + name + ".done\n");
        // Without the right to execute, the start would fail with "Permission denied".
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return name;
    }

    void expect_setup(const std::string& menu_name, const std::string& file_name) {
        // The directory ends in a slash because Setup refuses it without one, as
        // SetupRefusesANameThatIsEmptyTakenOrUnfitAndAMissingFile shows.
        expect_form("Application Setup", {{setup::menu_name, menu_name},
                                          {setup::file_name, file_name},
                                          {setup::directory, directory.path.string() + "/"}});
    }
    void add(const std::string& menu_name, const std::string& file_name) {
        expect_setup(menu_name, file_name);
        choose(command::add_application);
    }

    // Starts the program, and closes the box that waits for it once it has done its work.
    void start_and_wait(int number, const std::string& program) {
        // A program may be started twice in one test, and the file left by the first run would end
        // the wait for the second at once.
        std::filesystem::remove(directory.path / (program + ".done"));
        // The box is answered by a handler because the answer has to wait for the script. With OK
        // given too early, TRELK would look at the data file before the script had changed it.
        // Messages that a test expects are still met by their own expectations.
        desktop.on_unexpected({}, [&](const platform::Message& message, const auto&) {
            EXPECT_EQ(message, resources::application_running);
            // The deadline keeps a script that never finishes from hanging the test; the check
            // after the command then fails instead. The steady clock is not moved by changes of
            // the system time.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!std::filesystem::exists(directory.path / (program + ".done")) &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return Answer::ok;
        });
        choose(number);
        // The handler refers to the parameter of this call, so it must be taken away before the
        // call returns.
        desktop.on_unexpected({}, {});
        EXPECT_TRUE(std::filesystem::exists(directory.path / (program + ".done")));
    }

    std::vector<std::string> application_items() const {
        std::vector<std::string> items;
        for (int number = command::first_application; number <= command::last_application;
             ++number) {
            // A number without a menu item has an empty text and is left out, so the result is the
            // added applications in menu order.
            if (std::string text = main_window().item_text(number); !text.empty()) {
                items.push_back(std::move(text));
            }
        }
        return items;
    }
};

TEST_F(ExternalApplications, AnAddedOneIsOnTheMenuAndStartsAfterTheDataFileIsLetGo) {
    EXPECT_FALSE(enabled(command::remove_application));
    // The doubled backslashes leave \n for the shell's printf, which turns it into line ends.
    add("Rewrite", write_program("rewrite.sh", "printf 'Minutes\\n1 4 1\\n2 6 2\\n' > data.dat"));
    EXPECT_THAT(application_items(), ElementsAre("Rewrite"));
    EXPECT_TRUE(enabled(command::remove_application));

    open_text(times);
    run_models({"Geometric"});
    EXPECT_FALSE(plot_window().shows("Changed since last model run"));

    start_and_wait(command::first_application, "rewrite.sh");
    // The file was read again after the program ended: new values, new unit, and a model range
    // that covers the two new observations. The models' results belong to the old data, so the
    // plot now says that the data have changed.
    EXPECT_EQ(values(), (std::vector<float>{4, 6}));
    EXPECT_TRUE(main_window().shows("Minutes Since"));
    EXPECT_TRUE(plot_window().shows("Raw Data - Changed since last model run"));
    EXPECT_EQ(app->state.range, (workspace::ModelRange{1, 2, 1}));
}

TEST_F(ExternalApplications, AStartedProgramHasTheSignalsThatAShellWouldGiveIt) {
    // Signals that are ignored stay ignored in a program that is started, unless they are reset
    // first. The test sets up that state and then looks at what the script was given.
    support::report_failed_writes(); // as TRELK's start does
    // $$ is the process number of the script's shell, so grep reads the state of that shell and
    // not its own.
    add("Signals", write_program("signals.sh", "grep SigIgn /proc/$$/status > ignored"));
    open_text(times);
    start_and_wait(command::first_application, "signals.sh");
    const std::string line = directory.read("ignored");
    ASSERT_THAT(line, testing::StartsWith("SigIgn:"));
    // The mask is hexadecimal, and signal n has bit n - 1. SIGPIPE, number 13 on Linux, would show
    // as 1000. stoull skips the blank after the colon.
    const unsigned long long ignored = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        EXPECT_EQ(ignored & (1ULL << (signal - 1)), 0U) << line;
    }
}

TEST_F(ExternalApplications, AFileThatDidNotChangeIsKeptAsItIs) {
    add("Look", write_program("look.sh", "cat data.dat > /dev/null"));
    open_text(times);
    // The filter makes a needless reload visible: it would bring back the raw times and leave no
    // filter to remove.
    choose(command::hann);
    const std::vector<float> smoothed = values();
    start_and_wait(command::first_application, "look.sh");
    EXPECT_EQ(values(), smoothed);
    EXPECT_TRUE(enabled(command::remove_last_filter));
}

TEST_F(ExternalApplications, UnsavedChangesToAChangedFileAreAskedAbout) {
    add("Rewrite", write_program("rewrite.sh", "printf 'Minutes\\n1 4 1\\n' > data.dat"));
    open_text(times);
    choose(command::hann);
    // No gives up the smoothed values, and the file as the program left it is loaded. It has no
    // unsaved changes, so Save is disabled.
    desktop.expect_message("Save changes to file", Answer::no);
    start_and_wait(command::first_application, "rewrite.sh");
    EXPECT_EQ(values(), (std::vector<float>{4}));
    EXPECT_FALSE(enabled(command::save));
}

TEST_F(ExternalApplications, AFileThatWasSpoiledIsRefusedAndTheDataStay) {
    add("Spoil", write_program("spoil.sh", "printf 'Hours\\n1 2\\n' > data.dat"));
    open_text(times);
    choose(command::hann);
    const Scene before = scene();
    desktop.expect_message("not in TRELK input data format\nLine 2:  the severity is missing.");
    start_and_wait(command::first_application, "spoil.sh");
    EXPECT_EQ(scene(), before);
}

TEST_F(ExternalApplications, AFileThatBecameAPipeIsRefusedAndTheDataStay) {
    add("Pipe", write_program("pipe.sh", "rm data.dat && mkfifo data.dat"));
    open_text(times);
    choose(command::hann);
    // The filtered data are in the scene, so a refusal that dropped them or the filter would show.
    const Scene before = scene();
    const harness::NamedPipe pipe(directory.path / "data.dat");
    desktop.expect_message("File:Open:  cannot open file \"" + pipe.path().string() +
                           "\"; Not a regular file.");
    start_and_wait(command::first_application, "pipe.sh");
    EXPECT_EQ(scene(), before);
    // Opening a pipe to read normally waits until something writes to it, which would hang TRELK.
    // The kind of file has to be found out before it is opened.
    EXPECT_FALSE(pipe.was_opened());
}

// TRELK starts on the delivered definitions, and refuses to write where the pipe is.
TEST_F(ExternalApplications, AnInitialisationFileThatIsAPipeIsNeitherWaitedForNorReplaced) {
    const std::filesystem::path ini = configuration.path / "TRELK.INI";
    std::filesystem::remove(ini);
    const harness::NamedPipe pipe(ini);
    // The pipe must be in place first, since the initialisation file is read during the start.
    start();
    EXPECT_EQ(app->models.definitions.size(), 12U);

    const std::string program = write_program("tool.sh", "true");
    desktop.expect_dialog("Application Setup", [&](driver::Dialog& dialog) {
        dialog.type(setup::menu_name, "Tool");
        dialog.type(setup::file_name, program);
        dialog.type(setup::directory, directory.path.string() + "/");
        desktop.expect_message("Cannot write \"" + ini.string() +
                               "\":  Not a regular file.  The applications are unchanged.");
        // The failed write leaves the dialog open, so it still has to be cancelled.
        dialog.ok();
        dialog.cancel();
    });
    choose(command::add_application);
    EXPECT_THAT(application_items(), ElementsAre());
    // Writing a new file over the old name would have replaced the pipe by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(ini));
    EXPECT_FALSE(pipe.was_opened());
}

// The changes can be saved where the file was, and then another file is asked for.
TEST_F(ExternalApplications, AVanishedDataFileOffersTheUnsavedChangesFirst) {
    add("Delete", write_program("delete.sh", "rm data.dat"));
    open_text(times);
    choose(command::hann);
    // Yes puts the smoothed data back where the file was: the first value is 8.75, which is 0.75 *
    // 10 + 0.25 * 5. TRELK still asks for a file to go on with, and as that is cancelled, no data
    // and no plot stay open.
    desktop.expect_message("Save changes to file", Answer::yes);
    expect_cancelled("Open");
    start_and_wait(command::first_application, "delete.sh");
    EXPECT_THAT(directory.read("data.dat"), testing::StartsWith("Hours\n  1\t8.750000e+000"));
    EXPECT_FALSE(app->data.file_open);
    EXPECT_FALSE(enabled(command::save_as));
    EXPECT_TRUE(desktop.windows("PLOT").empty());

    // Without changes there is nothing to offer, and the request for another file comes at once.
    open_text(times);
    expect_cancelled("Open");
    start_and_wait(command::first_application, "delete.sh");
    EXPECT_FALSE(app->data.file_open);
}

TEST_F(ExternalApplications, AProgramThatCannotBeStartedIsReported) {
    const std::string program = write_program("gone.sh", "true");
    add("Gone", program);
    open_text(times);
    // The program is deleted after it was registered, because Setup would not take a file that is
    // missing.
    std::filesystem::remove(directory.path / program);
    desktop.expect_message("Cannot start \"" + (directory.path / program).string() +
                           "\":  No such file or directory.");
    // Chosen directly and not through start_and_wait, which would wait for a ".done" file that a
    // program that never starts cannot leave.
    choose(command::first_application);

    directory.write(program, "#!/bin/sh\n");
    // The file exists again but may only be read, which gives a different reason from the one
    // above.
    std::filesystem::permissions(directory.path / program, std::filesystem::perms::owner_read);
    desktop.expect_message("Permission denied");
    choose(command::first_application);
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7}));

    const std::string missing = (directory.path / "no such.sh").string();
    // Written straight to the profile, past the checks of Setup. write gives a value that counts
    // as true when it fails. The message is to name the unquoted program without its arguments.
    ASSERT_FALSE(app->profile.write({{"applications", "Gone", "\"" + missing + "\" -v data.dat"}}));
    desktop.expect_message("Cannot start \"" + missing + "\":  No such file or directory.");
    choose(command::first_application);
}

// A path from another system need not be UTF-8: the program starts all the same.
TEST_F(ExternalApplications, AProgramWhosePathIsNotUtf8Starts) {
    // The escape ends before the g, which is no hexadecimal digit. The byte ef opens a UTF-8
    // sequence of three bytes, and a g cannot continue it, so the name is not valid UTF-8. The
    // same holds for e4 before the t in the menu name.
    const std::string program = write_program("s\xefg.sh", "true");
    ASSERT_FALSE(
        app->profile.write({{"applications", "L\xe4t", (directory.path / program).string()}}));
    open_text(times);
    start_and_wait(command::first_application, program);
}

// Blanks separate the program and its arguments; double quotes hold blanks within one of them.
TEST_F(ExternalApplications, TheValueIsACommandLine) {
    // Prints the number of arguments and then each one, all followed by a bar. The bars show where
    // an argument ends, so a wrong split cannot look right.
    const std::string echo = write_program("echo.sh", "printf '%s|' $# \"$@\" > arguments");
    ASSERT_FALSE(
        app->profile.write({{"applications", "Echo",
                             (directory.path / echo).string() + "  data.dat \"two  words\" -n"}}));
    open_text(times);
    start_and_wait(command::first_application, echo);
    // The two blanks before data.dat separate just once, while the two within the quotes are kept.
    EXPECT_EQ(directory.read("arguments"), "3|data.dat|two  words|-n|");

    // Setup quotes a path with blanks, so that it stays one program.
    const auto folder = directory.path / "my tools";
    std::filesystem::create_directory(folder);
    // The script can be moved because it changes to the data's directory itself; its output and
    // its ".done" file still appear there.
    std::filesystem::rename(directory.path / echo, folder / echo);
    expect_form("Application Setup", {{setup::menu_name, "Spaced"},
                                      {setup::file_name, echo},
                                      {setup::directory, folder.string() + "/"}});
    choose(command::add_application);
    EXPECT_EQ(app->profile.value("applications", "Spaced"), "\"" + (folder / echo).string() + "\"");
    // The new entry follows Echo on the menu and so has the next number.
    start_and_wait(command::first_application + 1, echo);
    // No arguments: had the path been split at its blank, the program would not have started at
    // all.
    EXPECT_EQ(directory.read("arguments"), "0|");
}

TEST_F(ExternalApplications, NotepadAndTheTerminalWaitOnlyWhenThereIsADataFile) {
    const std::string program = directory.path / write_program("editor.sh", "true");
    setenv("VISUAL", program.c_str(), 1);
    setenv("TERMINAL", program.c_str(), 1);
    // No data file is open and no message is expected, so neither command may put up its box.
    choose(command::notepad);
    choose(command::escape_to_dos);

    open_text(times);
    desktop.expect_message("After exiting external application, click on OK");
    choose(command::notepad);
    desktop.expect_message("After closing DOS window, click on OK to complete the DOS session.");
    choose(command::escape_to_dos);

    setenv("VISUAL", (directory.path / "missing").c_str(), 1);
    desktop.expect_message("Cannot start a text editor:  No such file or directory.");
    choose(command::notepad);
    // The environment belongs to the whole process, and later tests would find these programs in
    // it.
    unsetenv("VISUAL");
    unsetenv("TERMINAL");
}

TEST_F(ExternalApplications, SetupRefusesANameThatIsEmptyTakenOrUnfitAndAMissingFile) {
    const std::string program = write_program("tool.sh", "true");
    add("Tool", program);
    desktop.expect_dialog("Application Setup", [&](driver::Dialog& dialog) {
        // The names become keys in the initialisation file, where "=", "[" and ";" have meanings
        // of their own. The last one differs from the registered "Tool" only in case and counts as
        // taken.
        const std::vector<std::pair<std::string, std::string>> refused{
            {"", "Enter a menu item name"},    {"   ", "Enter a menu item name"},
            {"a=b", "Enter a menu item name"}, {"[x]", "Enter a menu item name"},
            {";x", "Enter a menu item name"},  {"tool", "This application name is already in use."},
        };
        dialog.type(setup::file_name, program);
        dialog.type(setup::directory, directory.path.string() + "/");
        for (const auto& [name, message] : refused) {
            SCOPED_TRACE(name);
            dialog.type(setup::menu_name, name);
            desktop.expect_message(message);
            // Each refusal leaves the dialog open, so the next name is typed into the same one.
            dialog.ok();
        }
        dialog.type(setup::menu_name, "Other");
        // The same directory without its slash is refused, although the file name is still filled
        // in.
        dialog.type(setup::directory, directory.path.string());
        desktop.expect_message("File name was not specified.  Enter a file name.");
        dialog.ok();
        dialog.type(setup::directory, directory.path.string() + "/");
        dialog.type(setup::file_name, "");
        desktop.expect_message("File name was not specified.");
        dialog.ok();
        dialog.cancel();
    });
    choose(command::add_application);
    EXPECT_THAT(application_items(), ElementsAre("Tool"));
}

// A command line has no way to hold a double quote within a program's path.
TEST_F(ExternalApplications, SetupRefusesAProgramWhosePathHoldsADoubleQuote) {
    const auto folder = directory.path / "say \"hi\"";
    std::filesystem::create_directory(folder);
    const std::string program = write_program("tool.sh", "true");
    std::filesystem::rename(directory.path / program, folder / program);
    desktop.expect_dialog("Application Setup", [&](driver::Dialog& dialog) {
        dialog.type(setup::menu_name, "Quoted");
        dialog.type(setup::file_name, program);
        dialog.type(setup::directory, folder.string() + "/");
        // The whole path is checked, so a quote in the folder's name is enough for the refusal.
        desktop.expect_message("The path \"" + (folder / program).string() +
                               "\" holds a double quote, so it cannot be stored as a command "
                               "line.  Rename the program or its folder.");
        dialog.ok();
        dialog.cancel();
    });
    choose(command::add_application);
    EXPECT_THAT(application_items(), ElementsAre());
}

TEST_F(ExternalApplications, RemoveTakesThemOffTheMenuAndRestoreBringsBackTheLast) {
    const std::string program = write_program("tool.sh", "true");
    for (const std::string name : {"One", "Two", "Three"}) {
        // The three share one program, which is allowed: it is the menu name that must be unique.
        add(name, program);
    }
    desktop.expect_dialog("Remove Application", [&](driver::Dialog& dialog) {
        EXPECT_THAT(dialog->items(removal::list), ElementsAre("One", "Two", "Three"));
        EXPECT_FALSE(dialog->enabled(removal::restore));
        for (const std::string name : {"One", "Two"}) {
            dialog.select(removal::list, name);
            dialog.click(removal::remove);
            // The removed entry was the selected one, and with nothing selected there is nothing
            // to remove.
            EXPECT_FALSE(dialog->enabled(removal::remove));
        }
        EXPECT_THAT(dialog->items(removal::list), ElementsAre("Three"));
        // Just one step can be undone. Two, the last to go, returns at the end of the list and not
        // at its old place, and Restore is disabled again.
        dialog.click(removal::restore);
        EXPECT_THAT(dialog->items(removal::list), ElementsAre("Three", "Two"));
        EXPECT_FALSE(dialog->enabled(removal::restore));
        dialog.ok();
    });
    choose(command::remove_application);
    EXPECT_THAT(application_items(), ElementsAre("Three", "Two"));

    desktop.expect_dialog("Remove Application", [&](driver::Dialog& dialog) {
        for (const std::string name : {"Three", "Two"}) {
            dialog.select(removal::list, name);
            dialog.click(removal::remove);
        }
        dialog.ok();
    });
    choose(command::remove_application);
    EXPECT_THAT(application_items(), ElementsAre());
    // With the list empty the command is disabled, as it is before the first application is added.
    EXPECT_FALSE(enabled(command::remove_application));
}

TEST_F(ExternalApplications, SixtyFourAreTheMostAndTheMenuBreaksIntoColumns) {
    std::vector<platform::ProfileChange> registered;
    // The loop stops at 63 so that the last place is filled through Setup, and "Last" must then
    // get the highest command number.
    for (int number = 1; number < 64; ++number) {
        registered.push_back({"applications", "Tool " + std::to_string(number), "/bin/true"});
    }
    ASSERT_FALSE(app->profile.write(registered));
    add("Last", write_program("tool.sh", "true"));
    EXPECT_EQ(main_window().item_text(command::last_application), "Last");

    // The limit is checked before the dialog opens, so just the message is expected.
    desktop.expect_message("Too many applications.  Remove an application before adding any more.");
    choose(command::add_application);
}

TEST_F(ExternalApplications, FOneOnARegisteredApplicationExplainsExternalApplications) {
    add("Tool", write_program("tool.sh", "true"));
    main_window().help_on_item(command::first_application);
    // The contexts differ, 2 here and 2151 for the notepad, yet both lead to the same kind of
    // topic: one topic can answer several numbers.
    EXPECT_EQ(desktop.help_shown(), "TRELK/2");
    EXPECT_THAT(desktop.help_topic(), testing::EndsWith("-applications.md"));
    EXPECT_FALSE(std::filesystem::exists(directory.path / "tool.sh.done"));

    main_window().help_on_item(command::notepad);
    EXPECT_EQ(desktop.help_shown(), "TRELK/2151");
    EXPECT_THAT(desktop.help_topic(), testing::EndsWith("-applications.md"));
}

} // namespace
} // namespace shell
