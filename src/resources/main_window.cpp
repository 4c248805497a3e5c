/*
 * Describes the main window: its menu bar, icon, accelerator key and About dialog. Each menu has a
 * function of its own, and main_window joins their results in the order in which they appear on
 * the bar. Items carry command numbers, so entries can be moved or reworded without touching the
 * code that answers them. The ampersand in a text marks the letter that selects the entry from the
 * keyboard.
 */
#include "resources/main_window.h"

#include "resources/common.h"
#include "resources/icons.h"

namespace resources {
namespace {

namespace command = main_command;

// The tab in the Exit text sets off the name of the key and binds nothing. The key works through
// the accelerator in main_window, so a change of key has to be made in both places.
MenuItem file_menu() {
    return popup("&File", {
                              item(command::open, "&Open..."),
                              item(command::save, "&Save"),
                              item(command::save_as, "Save &as..."),
                              separator(),
                              item(command::setup_printer, "Se&tup printer..."),
                              item(command::print, "&Print"),
                              separator(),
                              item(command::exit, "E&xit\tF3"),
                          });
}

MenuItem edit_menu() {
    // Built first because it becomes the submenu of External application. Notepad is a fixed entry
    // with a command of its own, ahead of the listed items.
    const Menu applications{item(command::notepad, "&Notepad"), listed_items()};
    return popup("&Edit", {
                              item(command::change_data_type, "Change data &type..."),
                              separator(),
                              popup("&External application", applications),
                              item(command::escape_to_dos, "Escape to &DOS"),
                          });
}

// The headings are entries of the same popup, not submenus. The three leading spaces in the texts
// below them do the indenting, so a new entry under a heading needs them too.
MenuItem filters_menu() {
    return popup("F&ilters", {
                                 menu_heading(command::shaping_heading, "Shaping and scaling"),
                                 item(command::scale, "   &Scaling and offset..."),
                                 item(command::power, "   &Power..."),
                                 item(command::logarithm, "   &Logarithmic..."),
                                 item(command::exponential, "   &Exponentiation..."),
                                 separator(),
                                 item(command::change_time_units, "Change &time units..."),
                                 separator(),
                                 menu_heading(command::smoothing_heading, "Smoothing"),
                                 item(command::hann, "   &Hann window"),
                                 separator(),
                                 menu_heading(command::subset_heading, "Subset data"),
                                 item(command::select_severity, "   Select se&verity..."),
                                 separator(),
                                 item(command::round, "R&ound"),
                                 separator(),
                                 item(command::remove_last_filter, "Remove &last filter"),
                                 item(command::remove_all_filters, "&Remove all filters"),
                             });
}

MenuItem model_menu() {
    // The three kinds of combination hang one level down, under Define combination, while running
    // and editing models stay on the first level.
    const Menu combinations{
        item(command::define_static, "&Static weights..."),
        item(command::define_result_based, "&Result based weights..."),
        item(command::define_evaluation_based, "&Evaluation based weights..."),
    };
    return popup("&Model", {
                               item(command::run_models, "&Select and run models..."),
                               popup("&Define combination", combinations),
                               item(command::edit_models, "&Edit/remove models..."),
                               separator(),
                               item(command::estimation_method, "&Parameter estimation..."),
                               item(command::data_range, "Select data ra&nge..."),
                               item(command::predictions, "Predic&tions..."),
                           });
}

MenuItem setup_menu() {
    return popup("&Setup", {
                               item(command::add_application, "&Add application..."),
                               item(command::remove_application, "&Remove application..."),
                           });
}

MenuItem plot_menu() {
    return popup("&Plot", {item(command::create_plot_window, "&Create plot window")});
}

// The first three entries use numbers from help_command; About has one from main_command, as it
// belongs to this window.
MenuItem help_menu() {
    return popup("&Help", {
                              item(help_command::index, "Help &index"),
                              item(help_command::keys, "&Keys help"),
                              item(help_command::help_for_help, "&Help for help"),
                              separator(),
                              item(command::about, "&About..."),
                          });
}

} // namespace

// Builds a new description, with a newly drawn icon, on each call. F3 carries the same command as
// the Exit entry, so both ways out reach the same handling.
WindowResource main_window() {
    return {.name = "TRELK",
            .title = "TRELK",
            .icon = main_icon(),
            .menu = {file_menu(), edit_menu(), filters_menu(), model_menu(), setup_menu(),
                     plot_menu(), help_menu()},
            .accelerators = {{.function_key = 3, .command = command::exit}},
            .is_main = true};
}

// Being a namespace-scope object, this is built during static initialization and calls main_icon
// then. That works because the colours main_icon uses are constexpr and need no initialization at
// run time; an icon that relied on another file's run-time initialized object could be drawn too
// early. The OK button is given the number 103 here.
const DialogResource ABOUT{
    .caption = "About TRELK",
    .help_context = 29000,
    .body = column({row({picture(main_icon()),
                         column({heading("TRELK"), label("Software reliability estimation"),
                                 label("Version 1.0")})}),
                    paragraph("A model's predictions hold only as far as its assumptions hold for "
                              "your testing.  Check its fit before you rely on them."),
                    buttons({ok_button(103)})})};

} // namespace resources
