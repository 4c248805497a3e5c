/*
 * Lays out the dialog that picks models to run and the one that shows their progress. The picker's
 * row comes from model_list_controls, which leaves the second list's label and options to its
 * caller, so other dialogs can reuse it.
 */
#include "resources/model_selection.h"

namespace resources {

std::vector<Control> model_list_controls(std::string chosen_label, ListOptions chosen) {
    return {
        labelled("A&vailable Models", list_box(model_lists::available)),
        column({button(model_lists::add, ">> &Add"), button(model_lists::remove, "<< &Remove")}),
        labelled(std::move(chosen_label), list_box(model_lists::chosen, chosen))};
}

const DialogResource SELMODEL{
    .caption = "Select and Execute Models",
    .help_context = 20000,
    .body = column({row(model_list_controls("&Models to Run")),
                    buttons({ok_button(ok_id, "Run models"), cancel_button(), help_button()})})};

// Shares its help context with SELMODEL, and its one button stops the run.
const DialogResource MODELING_PROGRESS{
    .caption = "Modeling Progress",
    .help_context = 20000,
    .body = column({form({{"Current Model:", value(progress::model, 34)},
                          {"Model Step:", value(progress::step, 34)}}),
                    buttons({cancel_button(progress::stop, "Stop Models")})})};

} // namespace resources
