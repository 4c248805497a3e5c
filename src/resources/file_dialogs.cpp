/*
 * Builds the five file dialogs from two patterns: opening shows files beside directories, saving
 * shows directories alone. Both pass through file_dialog_body(), which fixes the order from the
 * name field down to the buttons.
 */
#include "resources/file_dialogs.h"

namespace resources {
namespace {

Control directories() {
    return labelled("&Directories", list_box(file_dialog::directories,
                                             {.sorted = true, .rows = 12, .takes_enter = true}));
}

Control file_dialog_body(Control lists, std::vector<Control> extras, std::string action) {
    Control body = column({
        form({{"Directory is:  ", value(file_dialog::directory, 40)},
              {"File &Name:  ", edit(file_dialog::name, {.required = true, .width = 40})}}),
        std::move(lists),
    });
    // The extras go in before the buttons are appended, so they keep their given order and stand
    // between the lists and the buttons.
    body.children.insert(body.children.end(), extras.begin(), extras.end());
    body.children.push_back(
        buttons({ok_button(ok_id, std::move(action)), cancel_button(cancel_id, "&Cancel"),
                 help_button(help_id, "&Help")}));
    return body;
}

DialogResource open_dialog(std::string caption, std::string help_file, int help_context,
                           std::vector<Control> extras = {}) {
    const Control files =
        labelled("&Files", list_box(file_dialog::files, {.sorted = true, .rows = 12}));
    return {.caption = std::move(caption),
            .help_file = std::move(help_file),
            .help_context = help_context,
            .body = file_dialog_body(row({files, directories()}), std::move(extras), "&Open")};
}

} // namespace

// Stands outside the unnamed namespace because other files call it. The default for `extras` is in
// the header and may not be repeated here. These dialogs have no `files` control.
DialogResource save_dialog(std::string caption, std::string help_file, int help_context,
                           std::vector<Control> extras) {
    return {.caption = std::move(caption),
            .help_file = std::move(help_file),
            .help_context = help_context,
            .body = file_dialog_body(directories(), std::move(extras), "&Save")};
}

const DialogResource FILEOPEN = open_dialog("Open", "TRELK", 10000);

const DialogResource SAVEAS = save_dialog("Save As", "TRELK", 11000);

const DialogResource SAVE_PLOT_FILE = save_dialog("Save As", "PLOT", 34000);

// The extra button has its own id, so it can be told apart from Open.
const DialogResource DRAW_FROM_PLOT =
    open_dialog("Draw plot from file", "PLOT", 35000,
                {button(file_dialog::plot_current_data, "&Plot Current Data and Results")});

// Help context 10000 is also FILEOPEN's, but in another help file, so the number has meaning only
// together with the file's name.
const DialogResource SAVE_TABLE =
    save_dialog("Save As", "RSLTTABL", 10000,
                {radio(file_dialog::save_current_results, "Save current &results"),
                 radio(file_dialog::save_all_results, "Save &all results")});

} // namespace resources
