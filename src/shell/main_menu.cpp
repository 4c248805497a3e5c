/*
 * One table ties the command numbers of the main menu to a test of availability, a function to run
 * and a message for running out of memory. main_menu_state walks the table to gray what the
 * current state rules out, and run_command looks a number up in it to act. A number that the table
 * lacks is taken for one of the user's registered applications, which come from the profile.
 * run_command does not repeat the availability test, so the graying is what holds a command back.
 */
#include "shell/main_menu.h"

#include "execution/dialogs/definition_dialogs.h"
#include "printing/printer_dialog.h"
#include "resources/data_conversion.h"
#include "resources/filters.h"
#include "resources/main_window.h"
#include "resources/model_selection.h"
#include "shell/data_conversion.h"
#include "shell/data_printing.h"
#include "shell/external_applications.h"
#include "shell/file_commands.h"
#include "shell/filter_commands.h"
#include "shell/model_commands.h"
#include "ui/dialogs.h"

#include <algorithm>
#include <new>

namespace shell {
namespace {

namespace command = resources::main_command;
using execution::ModelKind;

// When a command is available. Nothing that touches data, settings or models is while models run.

bool always(const Application&) {
    return true;
}

bool idle(const Application& app) {
    return !app.state.models_running;
}

// Builds on idle, so a command that needs data is also gray during a run.
bool has_data(const Application& app) {
    return idle(app) && app.data.file_open;
}

bool is_filtered(const Application& app) {
    return has_data(app) && workspace::is_modified(app.data);
}

bool can_undo(const Application& app) {
    return has_data(app) && workspace::can_remove_last_filter(app.data);
}

// The printer is an optional value, so printing stays gray until one has been chosen, even with a
// file open.
bool can_print(const Application& app) {
    return has_data(app) && app.printers.data.printer.has_value();
}

// One editable combination is enough; with no definitions at all any_of gives false and the
// command is gray.
bool has_editable_combinations(const Application& app) {
    return idle(app) && std::ranges::any_of(app.models.definitions, [&](const auto& definition) {
               return execution::is_editable_combination(app.models, definition);
           });
}

bool has_applications(const Application& app) {
    return !registered_applications(app.profile).empty();
}

// Tests file_open itself instead of has_data, so a plot window can also be created while models
// run.
bool lacks_plot_window(const Application& app) {
    return app.data.file_open && !plot::any_plot_window(app.plots);
}

// The commands that are no more than a call

void nothing(Application&) {}

// This wrapper and the ones after it give their calls the single signature that the table's
// function pointers take.
void save(Application& app) {
    save_data_file(app);
}

void save_as(Application& app) {
    save_data_file_as(app);
}

void setup_printer(Application& app) {
    printing::choose_data_printer(app.printers, workspace::record_count(app.data.working));
}

void print(Application& app) {
    print_data_text(app.data, app.state, app.printers);
}

// The kind is a template argument because a plain function pointer cannot carry a captured value;
// define<ModelKind::result_based> is a function of its own that fits the table.
template <ModelKind kind>
void define(Application& app) {
    execution::define_combination(app.models, app.profile, kind);
}

void edit_models(Application& app) {
    execution::edit_combinations(app.models, app.profile);
}

void create_plot_window(Application& app) {
    plot::create_plot_window(app.plots);
}

void ABOUTMSGPROC(ui::Dialog&, const ui::DialogEvent&) {}

void about(Application&) {
    ui::run_dialog(resources::ABOUT, ABOUTMSGPROC);
}

// The two functions are plain pointers, which lets the whole table be constexpr. A row without a
// fourth entry gets the general message about memory.
struct Command {
    int number;
    bool (*available)(const Application&);
    void (*run)(Application&);
    const platform::Message* out_of_memory = &resources::no_memory_for_command;
};

using resources::no_memory_to_filter;

// Numbers must be unique, since run_command stops at the first match. The heading rows do nothing
// when run, yet they are needed: without a row, a heading would not be grayed here and its number
// would be started as an application.
constexpr Command commands[] = {
    {command::open, idle, choose_and_open_data_file},
    {command::save, is_filtered, save},
    {command::save_as, has_data, save_as},
    {command::setup_printer, has_data, setup_printer},
    {command::print, can_print, print},
    {command::exit, always, exit_application},

    {command::change_data_type, has_data, change_data_type, &resources::no_memory_to_convert},
    {command::notepad, idle, start_notepad},
    {command::escape_to_dos, idle, escape_to_dos},

    {command::shaping_heading, has_data, nothing},
    {command::scale, has_data, scale_data, &no_memory_to_filter},
    {command::power, has_data, raise_data, &no_memory_to_filter},
    {command::logarithm, has_data, take_logarithm, &no_memory_to_filter},
    {command::exponential, has_data, exponentiate_data, &no_memory_to_filter},
    {command::change_time_units, has_data, change_time_units, &no_memory_to_filter},
    {command::smoothing_heading, has_data, nothing},
    {command::hann, has_data, smooth_data, &no_memory_to_filter},
    {command::subset_heading, has_data, nothing},
    {command::select_severity, has_data, select_severity, &no_memory_to_filter},
    {command::round, has_data, round_data, &no_memory_to_filter},
    {command::remove_last_filter, can_undo, undo_last_filter, &no_memory_to_filter},
    {command::remove_all_filters, is_filtered, undo_all_filters, &no_memory_to_filter},

    {command::run_models, has_data, select_and_run_models, &resources::no_memory_to_select},
    {command::define_static, idle, define<ModelKind::static_weights>},
    {command::define_result_based, idle, define<ModelKind::result_based>},
    {command::define_evaluation_based, idle, define<ModelKind::evaluation_based>},
    {command::edit_models, has_editable_combinations, edit_models},
    {command::estimation_method, idle, set_estimation_method},
    {command::data_range, has_data, set_data_range},
    {command::predictions, has_data, set_predictions},

    {command::add_application, always, add_application},
    {command::remove_application, has_applications, remove_applications},
    {command::create_plot_window, lacks_plot_window, create_plot_window},
    {command::about, always, about},
};

} // namespace

// The application list is built from the profile on each call, so an application added or removed
// there shows in the next state asked for.
platform::MenuState main_menu_state(const Application& app) {
    platform::MenuState state{.listed = application_menu(app.profile)};
    for (const Command& each : commands) {
        state.gray_unless(each.available(app), {each.number});
    }
    // Applications have no row in the table, so they are grayed here, by the same rule as the
    // Notepad and DOS commands.
    for (const platform::MenuItem& application : state.listed) {
        state.gray_unless(idle(app), {application.command});
    }
    return state;
}

// A search that finds nothing returns the end of the table, which marks the number as a listed
// application. The result is worked out before the try block because the handler needs it too.
void run_command(Application& app, int number) {
    const Command* const found = std::ranges::find(commands, number, &Command::number);
    const bool is_listed = found == std::end(commands);
    try {
        if (is_listed) {
            start_application(app, number);
        } else {
            found->run(app);
        }
    } catch (const std::bad_alloc&) {
        // For a listed application found points past the last row and must not be dereferenced,
        // hence the general message. Catching the exception here ends just the one command, and
        // the program goes on.
        platform::show_message(is_listed ? resources::no_memory_for_command
                                         : *found->out_of_memory);
    }
}

} // namespace shell
