/*
 * Describes the window that shows model results as a table, and the dialog that picks the set to
 * show. Both are constants built at program start, the window with its menus and its keys for
 * stepping between models.
 */
#include "resources/results_table.h"

#include "resources/common.h"
#include "resources/icons.h"

namespace resources {

// The part of a menu text after the tab only displays the key; the accelerators at the end make it
// work. F9 thus appears twice, as text and as the 9 paired with previous_model, and both must
// change together.
const WindowResource RSLTTABL{
    .name = "RSLTTABL",
    .title = "Modeling Results Table",
    .icon = table_icon(),
    .menu = {popup("&File", {item(table_command::save_as, "Save &as..."),
                             item(table_command::print_setup, "Print set&up..."),
                             item(table_command::print, "&Print")}),
             popup("&Results", {item(table_command::select_results, "&Select results..."),
                                item(table_command::previous_model, "&Previous model\tF9"),
                                item(table_command::next_model, "&Next model\tF10")}),
             popup("&Help", {item(help_command::index, "Help &index"),
                             item(help_command::keys, "&Keys help"),
                             item(help_command::help_for_help, "&Help for help")})},
    .accelerators = {{9, table_command::previous_model}, {10, table_command::next_model}}};

// The list is sorted, so a row's position need not match the order in which the sets were added.
const DialogResource MODEL_FOR_TABLE{
    .caption = "Select a Model Result",
    .help_file = "RSLTTABL",
    .help_context = 12000,
    .body = column({labelled("Choose a set of model results to display in the table",
                             list_box(result_set_list, {.sorted = true})),
                    ok_cancel_help(107, 109, 108)})};

} // namespace resources
