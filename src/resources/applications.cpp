/*
 * Builds the dialogs for adding and for removing an external application as constants, whose
 * controls are reached by the ids in the header.
 */
#include "resources/applications.h"

namespace resources {

const DialogResource SETUPAPP{
    .caption = "Application Setup",
    .help_context = 27000,
    .body = column(
        {heading("Add External Application"),
         form({{"&Menu Item Name",
                edit(application_setup::menu_name, {.max_length = 19, .width = 20})},
               {"Application &Name", edit(application_setup::file_name, {.width = 20})},
               {"Application &Path", edit(application_setup::directory, {.width = 40})}}),
         label("The path is the program's directory with its final \"/\", such as /usr/bin/"),
         ok_cancel_help()})};

// Done carries the ordinary OK id, and there is no Cancel button. Remove and Restore have ids of
// their own, so they can act while the dialog stays open.
const DialogResource DEL_APP{
    .caption = "Remove Application",
    .help_context = 28000,
    .body = column({heading("Remove External Applications"),
                    labelled("&External Applications", combo_box(application_removal::list)),
                    buttons({button(application_removal::remove, "&Remove"),
                             button(application_removal::restore, "Re&store"),
                             ok_button(ok_id, "&Done"), help_button()})})};

} // namespace resources
