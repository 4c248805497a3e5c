/*
 * Assembles three dialogs that define a combination, and one that lists the existing ones for
 * change or removal. The defining dialogs share definition_dialog(), which stacks a row of model
 * lists, a row of settings, the name and the buttons. Small functions supply the settings, so a
 * group has the same ids and limits wherever it appears. The evaluation-based dialog has no weight
 * controls, and the static one no evaluation window.
 */
#include "resources/combinations.h"

namespace resources {
namespace {

Control data_type() {
    return group("Data Type", {radio(definition::interfailure_times, "&Interfailure times"),
                               radio(definition::failure_counts, "&Failure counts")});
}

Control weight() {
    return group(
        "Weight",
        {row({edit(definition::weight, {.keys = Keys::digits, .max_length = 3, .width = 4}),
              button(definition::set_weight, "Set &Weight")})});
}

Control weight_view() {
    return group("View Weights", {radio(definition::relative, "Re&lative"),
                                  radio(definition::normalized, "N&ormalized")});
}

Control evaluation_window() {
    const Control size =
        edit(definition::window_size, {.keys = Keys::digits, .max_length = 3, .width = 4});
    return group("Evaluation Window",
                 {radio(definition::sliding, "&Sliding"), radio(definition::fixed, "Fi&xed"),
                  form({{"Si&ze", size}})});
}

DialogResource definition_dialog(std::string caption, int help_context, std::vector<Control> lists,
                                 std::vector<Control> settings) {
    const Control name = edit(definition::name, {.max_length = 20, .width = 24});
    return {.caption = std::move(caption),
            .help_context = help_context,
            .body = column({row(std::move(lists)), row(std::move(settings)),
                            form({{"Combination &Name", name}}), ok_cancel_help()})};
}

std::vector<Control> lists_with_ranks() {
    std::vector<Control> lists = model_list_controls("&Current Combination");
    // Appended last, so the ranks follow the model lists in the row that definition_dialog()
    // makes.
    lists.push_back(labelled("Weight by Ran&k",
                             list_box(definition::ranks, {.width = 16, .fixed_pitch = true})));
    return lists;
}

} // namespace

const DialogResource ELCSPEC = definition_dialog(
    "Statically Weighted Linear Model Combination", 12000,
    model_list_controls("&Current Combination", {.width = 36, .fixed_pitch = true}),
    {data_type(), weight(), weight_view()});

const DialogResource RSLTSPEC =
    definition_dialog("Result-Based Linear Model Combination", 14000, lists_with_ranks(),
                      {data_type(), evaluation_window(), weight(), weight_view()});

const DialogResource EVALSPEC = definition_dialog(
    "Model Evaluation-Based Linear Model Combination", 13000,
    model_list_controls("&Current Combination"), {data_type(), evaluation_window()});

const DialogResource DELMODEL{
    .caption = "Edit Combination Definitions",
    .help_context = 19000,
    .body = column({labelled("&User-defined models", combo_box(edit_definitions::combinations)),
                    buttons({button(edit_definitions::modify, "&Modify"),
                             button(edit_definitions::remove, "&Remove"),
                             button(edit_definitions::restore, "Re&store"),
                             ok_button(ok_id, "Done"), help_button()})})};

} // namespace resources
