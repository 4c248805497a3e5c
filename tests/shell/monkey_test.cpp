// A seeded monkey at all of TRELK's windows: it gives any enabled command, presses keys, scrolls,
// resizes and closes windows, and fills every dialog with good and bad values, printing to a queue
// of its own. The data files must load after every step, and a step must end.
//
// MONKEY_COMMANDS and MONKEY_SEED make a longer or another round; MONKEY_TRACE=1 writes each step,
// dialog and answer to standard error, so that a finding can be followed to its last step.

#include "harness/full_disk.h"
#include "harness/print_server.h"
#include "harness/programs.h"
#include "resources/plot_window.h"
#include "resources/printing.h"
#include "resources/results_table.h"
#include "shell/trelk_fixture.h"
#include "shell/watchdog.h"
#include "support/numbers.h"
#include "workspace/data_file.h"

#include <random>

namespace shell {
namespace {

namespace fs = std::filesystem;
using platform::ButtonRole;
using platform::Control;

// Text that is not an integer counts as no setting at all, so a mistyped MONKEY_COMMANDS gives the
// usual 300 steps and not an error.
int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return support::parse_integer(text ? text : "").value_or(usual);
}

// With MONKEY_COMMANDS=1200 the program is started at steps 0, 500 and 1000, and once more after
// each chosen exit.
constexpr int commands_per_start = 500;
constexpr std::chrono::seconds longest_step{120};
// Compared with a dialog's caption, so it must match the title of the progress dialog exactly.
constexpr const char* run_beside_windows = "Modeling Progress";

// What is typed into a field.
const std::vector<std::string> numbers{
    "0",     "1",     "2",          "3",          "5",
    "9",     "10",    "25",         "70",         "100",
    "0.5",   "-1",    "-0.5",       "1e38",       "4e38",
    "1e308", "1e-40", "2147483647", "2147483648", "99999999999999999999",
    "nan",   "inf",   "-inf",       "1e",         "1.5.5",
    "-",     "+3",    "",           " ",          std::string(400, '9')};
// Thousands of copies are what the user asked for, and take minutes.
const std::vector<std::string> copies{"", "0", "1", "2", "3"};
// Texts that go wrong where they are used as something else: conversions if taken for a printf
// format, brackets, "=" and ";" if written unquoted to a profile, bytes beyond ASCII, and a length
// that overruns small buffers.
const std::vector<std::string> words{"Model",
                                     "a b",
                                     "%s%n%d",
                                     "[x]",
                                     "a=b",
                                     ";x",
                                     "\\",
                                     "\xc3\xa4\xe5\x90\x8d",
                                     std::string(300, 'x')};

// The data a round starts on: two examples, and three that take the models to their limits.
const std::vector<std::string> examples{"simulated-times.dat", "simulated-counts.dat"};
// The extremes are those of single precision: 3.0e38 lies just below the largest float, about
// 3.4e38, and 1e-45 rounds to the smallest one above zero. A file added here needs its name in
// `data_names` as well, or `check_data_files` will not look at it.
const std::map<std::string, std::string> edge_data{
    {"few.dat", "Seconds\n  1  1  1\n  2  2  1\n"},
    {"extreme-times.dat", "Hours\n  1  3.0e38  1\n  2  1.0e-38  9\n  3  0  5\n  4  1  1\n"
                          "  5  1e-45  2\n  6  1000  3\n"},
    {"extreme-counts.dat", "Weeks\n  1  0  1.0  1.0  0  1.0  1\n"
                           "  2  1000000  1.0e-30  1.0  0  1.0  1\n  3  2  3.0e38  1.0  0  1.0  9\n"
                           "  4  5  0  0.5  0  0.0  3\n  5  1  1.0  1.0  0  1.0  1\n"}};

// File names, relative to the directory in which the program starts. Data files are written
// only by the data file's own dialogs, so each of them must always load.
const std::vector<std::string> data_names{examples[0],          examples[1],          "few.dat",
                                          "extreme-times.dat",  "extreme-counts.dat", "saved.dat",
                                          "subdir/../saved.dat"};
// Must share no name with `data_names`: a plot or table written under one of those would be loaded
// as failure data and reported.
const std::vector<std::string> other_outputs{"plot.wmf", "table.txt", "printout.pdf"};
// A missing folder, a directory, files under /proc, a text that is no data, and a name longer than
// the 255 bytes that common Linux file systems allow.
const std::vector<std::string> awkward_names{
    "",          "missing/file",       "subdir", "/proc/version", "/proc/none",
    "notes.txt", std::string(300, 'f')};

// The commands that lead to what the others need, and those that only results make available,
// are given more often than their share: any enabled one from `first` to `last`.
struct Emphasis {
    std::string window;
    int first;
    int last;
    // Passed to `draw` as a divisor, so it must be at least 1.
    unsigned one_in;
};
namespace plot_command = resources::plot_command;
// Ranges include both ends. The order counts, because a later entry can replace the choice of an
// earlier one for the same window.
const std::vector<Emphasis> emphases{
    {"TRELK", command::run_models, command::run_models, 8},
    {"TRELK", command::remove_all_filters, command::remove_all_filters, 8},
    {"PLOT", plot_command::select_results, plot_command::select_results, 6},
    {"PLOT", plot_command::results_table, plot_command::results_table, 12},
    {"PLOT", plot_command::prequential_likelihood, plot_command::noise, 4},
    {"RSLTTABL", resources::table_command::next_model, resources::table_command::next_model, 6},
};

// A base class and not a member of Monkey: bases are constructed in the order they are listed, so
// the server is running before Trelk is constructed, and it is destroyed after Trelk.
struct WithPrintServer {
    harness::PrintServer print_server; // before the program asks for its printers
};

// What a dialog is, as far as the monkey cares.
struct Form {
    // These point into the body of the resource given to `form_of`, which therefore has to outlive
    // the form.
    std::vector<const Control*> controls;
    int ok = 0; // none in a dialog that shows progress
    bool has_cancel = false;
    bool asks_for_file = false;
    bool writes_data = false;
    bool reads = false; // a file that exists
    bool prints = false;
};

// Sums up a dialog from its controls alone, so a new dialog needs no entry here. The flags decide
// what `type_into` and `file_name_for` put into its fields.
Form form_of(const platform::DialogResource& resource) {
    Form form{.controls = platform::numbered_controls(resource.body)};
    for (const Control* control : form.controls) {
        if (control->role == ButtonRole::ok) {
            form.ok = control->id;
        }
        form.has_cancel = form.has_cancel || control->role == ButtonRole::cancel;
        // The number alone is not enough, as another dialog may use it for a different kind of
        // control.
        form.asks_for_file =
            form.asks_for_file || (control->id == resources::file_dialog::directories &&
                                   control->kind == Control::Kind::list_box);
        form.reads = form.reads || control->id == resources::file_dialog::files;
        form.prints = form.prints || control->id == resources::printer_dialog::printers;
    }
    // Caption and help file must both agree with SAVEAS. A file dialog that merely shares the
    // caption counts as writing something else, which keeps it from being offered data names on
    // the strength of its title.
    form.writes_data = form.asks_for_file && resource.caption == resources::SAVEAS.caption &&
                       resource.help_file == resources::SAVEAS.help_file;
    return form;
}

struct Monkey : WithPrintServer, Trelk {
    // Made once for the whole test, whereas the data files are laid out again at every start.
    Monkey() {
        directory.write("notes.txt", "Not failure data.\n");
        fs::create_directory(directory.path / "subdir");
    }

    // Gives 0 to choices - 1, and choices must not be 0. The C++ standard fixes the output of
    // mt19937 but not that of its distributions, so the plain remainder keeps a seed's numbers the
    // same with any library. Every draw moves the sequence on: one added anywhere changes all
    // later steps of a known seed.
    unsigned draw(unsigned choices) { return random() % choices; }
    bool one_in(unsigned choices) { return draw(choices) == 0; }
    // Callers must rule out an empty vector first. The result refers into `choices`, so it may be
    // kept only as long as that vector lives.
    template <typename T>
    const T& any_of(const std::vector<T>& choices) {
        return choices[draw(static_cast<unsigned>(choices.size()))];
    }

    void note(const std::string& what) const {
        if (tracing) {
            // The width pads an empty string, which indents by two spaces the steps taken while
            // models run. Notes are written before the action they name, so the last line of a
            // trace is the one that failed.
            std::fprintf(stderr, "%*s%s\n", 2 * depth, "", what.c_str());
        }
    }

    // The round

    void restart() {
        // Comes before the examples are copied, since copying would overwrite what the previous
        // start left under those names.
        check_data_files();
        watchdog.arm("the start of seed " + std::to_string(seed));
        start();
        for (const std::string& name : examples) {
            // Overwriting is needed because the monkey may have saved other data under an
            // example's name.
            fs::copy_file(harness::source_path("examples/" + name), directory.path / name,
                          fs::copy_options::overwrite_existing);
        }
        for (const auto& [name, text] : edge_data) {
            directory.write(name, text);
        }
        // With the times forgotten, every data file counts as new and is loaded at the next look,
        // including the ones just laid out.
        file_times.clear();
        exit_chosen = false;
        const unsigned edge = static_cast<unsigned>(edge_data.size());
        // Each of the three edge files is chosen with a chance of 1/9, and each of the two
        // examples with 1/3.
        const std::string& first =
            one_in(3) ? std::next(edge_data.begin(), draw(edge))->first : any_of(examples);
        note("start on " + first);
        open(directory.path / first);
        watchdog.disarm();
    }

    void take_a_step(int count) {
        fs::current_path(directory.path); // the file dialogs leave it where they browsed
        watchdog.arm("step " + std::to_string(count) + " of seed " + std::to_string(seed));
        note("step " + std::to_string(count));
        const auto began = std::chrono::steady_clock::now();
        // The time and path are noted beforehand because a command does not say whether it saved
        // or opened a file. A change in either one afterwards calls for a comparison with the
        // file.
        const auto saved_at = app->data.file_time;
        const fs::path saved_to = app->data.path;
        if (one_in(50)) {
            // Bound to this block, so the disk is back to normal before the checks below. The
            // argument varies from 0 to 1999, which makes writing fail at different places.
            const harness::FullDisk full(draw(2000));
            note("with a full disk");
            give_a_command();
        } else {
            give_a_command();
        }
        // The limit covers the command with all dialogs it opened, but not the checks that follow.
        watchdog.disarm();
        note("took " +
             std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - began)
                                .count()) +
             " ms");
        if (app->data.file_time != saved_at || app->data.path != saved_to) {
            check_workspace_file();
        }
        check_data_files();
    }

    // Windows

    void give_a_command() {
        // The main window gets a third of the steps outright, or its share would shrink with each
        // plot or table window opened. The choice is copied, as the list of windows is a
        // temporary.
        driver::Window window = one_in(3) ? main_window() : any_of(desktop.windows());
        // Asked now, because the command may close the window.
        const bool is_main = window.resource().is_main;
        // Ten draws in twelve give a command, one presses a key and one scrolls or resizes. Those
        // two return at once, so the closing below follows commands alone.
        switch (draw(12)) {
        case 0:
            return press_a_key(window);
        case 1:
            return move_around(window);
        default:
            choose_a_command(window, is_main);
        }
        if (!is_main && one_in(30) && window.is_open()) {
            note("close " + window.resource().name);
            window.close();
        }
    }

    void choose_a_command(driver::Window& window, bool is_main) {
        const std::vector<int> enabled = window.enabled_commands();
        if (enabled.empty()) {
            return;
        }
        int number = any_of(enabled);
        // No break after a hit, so the last entry that hits wins. With both main window entries
        // available, `remove_all_filters` is favoured in 1/8 of the cases and `run_models` in 7/8
        // of 1/8, that is 7/64, besides their ordinary shares.
        for (const Emphasis& emphasis : emphases) {
            std::vector<int> favoured;
            std::ranges::copy_if(enabled, std::back_inserter(favoured), [&](int command) {
                return command >= emphasis.first && command <= emphasis.last;
            });
            if (window.resource().name == emphasis.window && !favoured.empty() &&
                one_in(emphasis.one_in)) {
                number = any_of(favoured);
            }
        }
        // These would start programs outside the test, so drawing one ends the step with nothing
        // done. Three of four exits are dropped in the same way, as each one costs a restart.
        const bool starts_a_program = number < command::open || number == command::notepad ||
                                      number == command::escape_to_dos;
        const bool exits = number == command::exit;
        if (is_main && (starts_a_program || (exits && !one_in(4)))) {
            return;
        }
        // Set before the command is given and whatever comes of it: even if the question about
        // saving is answered with Cancel, the test loop starts the program again.
        exit_chosen = exit_chosen || (is_main && exits);
        note(window.resource().name + ": " + std::to_string(number) + " " +
             window.item_text(number));
        window.choose(number);
    }

    // F3, which exits, and the keys that open menus are left out.
    void press_a_key(driver::Window& window) {
        static const std::vector<std::string> keys{"Down", "Up",    "PgDown", "PgUp", "Home", "End",
                                                   "Left", "Right", "F1",     "F9",   "F10"};
        const std::string& key = any_of(keys);
        note(window.resource().name + ": key " + key);
        window.press(key);
    }

    void move_around(driver::Window& window) {
        static const std::vector<platform::Size> sizes{{1, 1},     {40, 30},    {200, 120},
                                                       {640, 480}, {1200, 900}, {3000, 2500}};
        if (one_in(2)) {
            // From -5 to 5 notches, 0 included. The cast comes first because subtracting from an
            // unsigned 0 would wrap round to a huge number.
            const int notches = static_cast<int>(draw(11)) - 5;
            note(window.resource().name + ": wheel " + std::to_string(notches));
            window.turn_wheel(notches);
        } else {
            const platform::Size size = any_of(sizes);
            note(window.resource().name + ": resize to " + std::to_string(size.width) + " x " +
                 std::to_string(size.height));
            window.resize(size);
        }
    }

    // Dialogs

    void fill_in(driver::Dialog& dialog) {
        // Kept in a local for the whole call, because the form's controls point into it and are
        // used until the dialog is left.
        const platform::DialogResource resource = dialog.resource();
        const Form form = form_of(resource);
        note("dialog \"" + resource.caption + "\"");
        if (form.ok == 0) {
            return watch_progress(dialog, resource, form);
        }
        // One that cannot be cancelled must be left by OK, which values will do sooner or later.
        const int attempts = resource.closable ? 3 : 40;
        for (int attempt = 0; dialog.is_open() && attempt < attempts; ++attempt) {
            // A dialog with 6 numbered controls gets 0 to 9 operations per attempt. Zero matters
            // too: it leaves the dialog with its values as they were offered.
            const auto most = static_cast<unsigned>(form.controls.size()) + 4;
            // Any operation can close the dialog, a double-click in a list for instance, hence the
            // test before each one.
            for (auto steps = draw(most); steps > 0 && dialog.is_open(); --steps) {
                operate(dialog, *any_of(form.controls), form);
            }
            if (dialog.is_open()) {
                try_to_leave(dialog, form, resource.closable);
            }
        }
        // Three attempts may all be refused over bad values, and the close box then ends the
        // matter.
        if (dialog.is_open() && resource.closable) {
            note("close box");
            dialog.close();
        }
    }

    // A dialog beside work that goes on; a run of models lets the other windows be used meanwhile.
    void watch_progress(driver::Dialog& dialog, const platform::DialogResource& resource,
                        const Form& form) {
        // The depth keeps this from nesting: a run started by one of these commands is watched
        // without further commands. They all fall within the time limit of the outer step.
        if (resource.caption == run_beside_windows && depth == 0) {
            ++depth;
            for (auto steps = draw(4); steps > 0; --steps) {
                give_a_command();
            }
            --depth;
        }
        // Asked again whether it is open, since the commands above may have ended the run.
        if (form.has_cancel && dialog.is_open() && one_in(3)) {
            note("cancel");
            dialog.cancel();
        }
    }

    void try_to_leave(driver::Dialog& dialog, const Form& form, bool closable) {
        // Of 20 draws, 0 to 13 try OK or Return, 14 to 16 Cancel, 17 and 18 Esc, and 19 the close
        // box. Without a Cancel button, 14 to 16 become Esc. A dialog that is not closable gets OK
        // or Return for every draw.
        const unsigned way = draw(20);
        if (way < 14 || !closable) {
            // Even draws click OK. If the button is disabled they fall back to Return, which tries
            // the keyboard way on the same state.
            const bool click = way % 2 == 0 && dialog->enabled(form.ok);
            note(click ? "OK" : "Return");
            return click ? dialog.ok() : dialog.press("Return");
        }
        if (way < 17 && form.has_cancel) {
            note("Cancel");
            return dialog.cancel();
        }
        note(way < 19 ? "Esc" : "close box");
        return way < 19 ? dialog.press("Esc") : dialog.close();
    }

    void operate(driver::Dialog& dialog, const Control& control, const Form& form) {
        const int id = control.id;
        if (!dialog->enabled(id)) {
            return;
        }
        switch (control.kind) {
        case Control::Kind::edit:
            return type_into(dialog, control, form);
        case Control::Kind::list_box:
        case Control::Kind::combo_box:
            return pick_a_row(dialog, control);
        case Control::Kind::radio:
        case Control::Kind::colour_button:
        case Control::Kind::button:
            // OK and Cancel are passed over here and left to `try_to_leave`, or most dialogs would
            // close after a few operations.
            if (control.role == ButtonRole::plain ||
                (control.role == ButtonRole::help && one_in(4))) {
                note("click " + std::to_string(id));
                dialog.click(id);
            }
            return;
        default:
            // Controls that take no input, such as labels, stand for the keyboard a quarter of the
            // time.
            if (one_in(4)) {
                press_a_dialog_key(dialog);
            }
        }
    }

    void press_a_dialog_key(driver::Dialog& dialog) {
        static const std::vector<std::string> keys{"Tab", "Shift+Tab", "Down", "Up", "Space", "F1"};
        const std::string& key = any_of(keys);
        note("key " + key);
        dialog.press(key);
    }

    void type_into(driver::Dialog& dialog, const Control& control, const Form& form) {
        // All branches refer to strings in the constant lists above, so the reference stays valid.
        // Outside the two special fields, 1/8 of the texts are file names, 7/32 words and 21/32
        // numbers, whatever the field expects. The field for copies draws from its short list
        // alone.
        const std::string& text =
            control.id == resources::file_dialog::name && form.asks_for_file ? file_name_for(form)
            : control.id == resources::printer_dialog::copies && form.prints ? any_of(copies)
            : one_in(8) ? file_name_for(Form{.reads = true})
            : one_in(4) ? any_of(words)
                        : any_of(numbers);
        note("type " + std::to_string(control.id) + " \"" + text.substr(0, 40) + "\"");
        dialog.type(control.id, text);
    }

    // When reading, 1/3 are awkward names, 2/9 outputs of other kinds and 4/9 data files, so
    // refusals are met as often as loads. When writing, the kind of dialog decides between data
    // names and the others.
    const std::string& file_name_for(const Form& form) {
        if (one_in(3)) {
            return any_of(awkward_names);
        }
        if (form.reads) {
            return one_in(3) ? any_of(other_outputs) : any_of(data_names);
        }
        return form.writes_data ? any_of(data_names) : any_of(other_outputs);
    }

    // Rows of the list of directories lead anywhere but out of the monkey's own.
    void pick_a_row(driver::Dialog& dialog, const Control& control) {
        // The rows are read at each call, as an earlier choice may have changed them, for example
        // by entering a directory.
        const std::vector<std::string> rows = dialog->items(control.id);
        if (rows.empty()) {
            return;
        }
        const std::string& row = any_of(rows);
        // Going up is refused at the top directory alone; from subdir it leads back home. The path
        // is made canonical because the dialog may show it with symbolic links resolved.
        const bool leaves_home = control.id == resources::file_dialog::directories && row == ".." &&
                                 fs::path(dialog->text(resources::file_dialog::directory)) ==
                                     fs::canonical(directory.path);
        if (leaves_home) {
            return;
        }
        // A double-click may accept the whole dialog at once, so it is kept to list boxes and used
        // there two times in three.
        const bool twice = control.kind == Control::Kind::list_box && !one_in(3);
        note((twice ? "double-click " : "select ") + std::to_string(control.id) + " \"" + row +
             "\"");
        return twice ? dialog.double_click(control.id, row) : dialog.select(control.id, row);
    }

    platform::Answer answer(const platform::Message& message,
                            const std::vector<platform::Answer>& answers) {
        // Drawn from the answers this message offers, so even a question about overwriting or
        // saving gets each of them in the course of a round.
        const platform::Answer given = any_of(answers);
        note("message \"" + message.text.substr(0, 60) +
             "\": " + std::to_string(static_cast<int>(given)));
        return given;
    }

    // Checks

    // What the workspace says it saved is what the file holds.
    void check_workspace_file() {
        // Without a path there is no file to compare the data with.
        if (app->data.path.empty()) {
            return;
        }
        workspace::LoadResult loaded = workspace::load_data_file(app->data.path);
        auto* data = std::get_if<workspace::FailureDataWorkspace>(&loaded);
        // A fatal assertion returns from this function alone. The test loop has to ask
        // `HasFatalFailure` to stop there.
        ASSERT_TRUE(data) << app->data.path << " does not load after a save";
        // A file may lack its time unit, which loading here cannot ask for. The program's unit is
        // filled in so that the comparison covers everything else.
        if (data->unfiltered.unit == workspace::TimeUnit::unknown) {
            data->unfiltered.unit = app->data.unfiltered.unit; // the user was asked for it
        }
        EXPECT_EQ(data->file_text, app->data.file_text) << app->data.path;
        EXPECT_TRUE(data->unfiltered == app->data.unfiltered) << app->data.path;
    }

    // Every data file that has been written since the last look loads.
    void check_data_files() {
        // Both folders are searched, because a dialog that has browsed into subdir saves a plain
        // name there.
        for (const fs::path& folder : {directory.path, directory.path / "subdir"}) {
            for (const std::string& name : data_names) {
                // Receives the error for a name that does not exist yet, which would otherwise be
                // thrown as an exception.
                std::error_code missing;
                const fs::path file = folder / name;
                const auto time = fs::last_write_time(file, missing);
                // Stores the new time and compares the old one in a single step. A first sight
                // finds a default time in the map and so counts as a change. As the time is stored
                // before the load, a bad file is reported once and not again at each later step.
                if (missing || std::exchange(file_times[file], time) == time) {
                    continue;
                }
                EXPECT_TRUE(std::holds_alternative<workspace::FailureDataWorkspace>(
                    workspace::load_data_file(file)))
                    << file << " does not load";
            }
        }
    }

    const int seed = setting("MONKEY_SEED", 1);
    const bool tracing = setting("MONKEY_TRACE", 0) != 0;
    // Must stay below `seed`, since members are initialised in the order of their declaration.
    std::mt19937 random{static_cast<unsigned>(seed)};
    Watchdog watchdog{longest_step};
    std::map<fs::path, fs::file_time_type> file_times;
    bool exit_chosen = false;
    int depth = 0; // of steps taken while models run
};

TEST_F(Monkey, NeitherCrashesNorHangsNorLeavesDataThatCannotBeLoaded) {
    // Without a running print server the printing dialogs would go untested, so the round does not
    // begin.
    ASSERT_GT(print_server.process, 0);
    // Installed before the first start, because opening the data can already bring up a question
    // or a dialog.
    desktop.on_unexpected(
        [&](driver::Dialog& dialog) { fill_in(dialog); },
        [&](const platform::Message& message, const std::vector<Answer>& answers) {
            return answer(message, answers);
        });
    for (int count = 0; count < setting("MONKEY_COMMANDS", 300); ++count) {
        // Step 0 meets the first condition, so a start precedes any step. An exit does not reset
        // the count: after one at step 7 the program starts again at step 8, and also at step 500
        // as usual.
        if (count % commands_per_start == 0 || exit_chosen) {
            restart();
        }
        take_a_step(count);
        if (HasFatalFailure()) {
            return;
        }
    }
    check_data_files();
}

} // namespace
} // namespace shell
