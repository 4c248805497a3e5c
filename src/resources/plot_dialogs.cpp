/*
 * Lays out the dialogs of a plot window. All of them pass through plot_dialog, which stacks their
 * controls in a column and ties them to the plot help file. Five are constants; the colour dialog
 * is a function because its buttons depend on the palette it is given. Field identifiers come from
 * the header, while those of the closing buttons are written here and must not collide with them.
 */
#include "resources/plot_dialogs.h"

namespace resources {
namespace {

// Naming the help file here matters because the context numbers from 30000 up are meant for that
// file; a dialog built without this helper would not name it.
DialogResource plot_dialog(std::string caption, int help_context, std::vector<Control> body) {
    return {.caption = std::move(caption),
            .help_file = "PLOT",
            .help_context = help_context,
            .body = column(std::move(body))};
}

Control axis_limits(std::string title, int start, int end) {
    return group(std::move(title), {form({{"Start", edit(start, {.keys = Keys::real})},
                                          {"End", edit(end, {.keys = Keys::real})}})});
}

// The criterion is an index into ranking_weight_fields, so 0 gives field 121 and 4 gives 116. An
// index past the end makes at() throw std::out_of_range.
Control weight_field(std::size_t criterion) {
    return edit(ranking_weight_fields.at(criterion),
                {.keys = Keys::digits, .required = true, .width = 4});
}

} // namespace

const DialogResource SCALAXES =
    plot_dialog("Scale and Shift Plot", 30000,
                {row({axis_limits("X axis", scale_axes::x_start, scale_axes::x_end),
                      axis_limits("Y axis", scale_axes::y_start, scale_axes::y_end)}),
                 ok_cancel_help(113, 112, 114)});

const DialogResource DISPMDLS = plot_dialog(
    "Select and Display Model Results", 31000,
    {row({labelled("Models &executed", list_box(display_models::executed, {.sorted = true})),
          column({button(display_models::add, ">> &Add"),
                  button(display_models::remove, "<< &Remove")}),
          labelled("Results to &display", list_box(display_models::shown, {.sorted = true}))}),
     labelled("Models for which predictions cannot be displayed",
              list_box(display_models::failed, {.sorted = true, .rows = 4})),
     ok_cancel_help(115, 113, 116)});

// The indices 0 to 4 must stay in step with the labels, or a weight would be entered for the wrong
// criterion.
const DialogResource RANKMDLS =
    plot_dialog("Rank Models", 32000,
                {group("Relative weights", {form({{"Prequential Likelihood", weight_field(0)},
                                                  {"Model bias", weight_field(1)},
                                                  {"Trend in model bias", weight_field(2)},
                                                  {"Prediction noisiness", weight_field(3)},
                                                  {"Goodness of fit", weight_field(4)}})}),
                 ok_cancel_help(117, 132, 131)});

const DialogResource RELIABILITY = plot_dialog(
    "Reliability", 33000,
    {paragraph(
         "Specify the length of the time interval for which reliability should be calculated"),
     row({edit(reliability_dialog::length, {.keys = Keys::real, .required = true, .width = 16}),
          value(reliability_dialog::unit)}),
     ok_cancel_help(104, 105, 106)});

const DialogResource PRN_SCALE_FACTOR = plot_dialog(
    "Print Saved Plot - Sizing", 36000,
    {paragraph("Enter the scaling factor to fit the saved plot onto the printer output:"),
     edit(print_scale_field, {.max_length = 63}), buttons({ok_button(107), help_button(106)})});

// The palette may hold at most 25 colours: they are numbered from 110, and the 26th would get 135,
// which is the Cancel button. The span is read only during the call.
DialogResource COLORS(std::span<const Colour> palette) {
    using namespace colours_dialog;
    std::vector<Control> series;
    int next_series = first_series;
    for (const char* name : {"Raw Data", "First Model", "Second Model", "Third Model"}) {
        series.push_back(radio(next_series, name));
        // The subtraction turns the radio identifier back into an index: First Model is 143, index
        // 1, and gets sample 146. A fifth name would make at() throw, as there are four samples.
        series.push_back(colour_sample(samples.at(next_series - first_series)));
        ++next_series;
    }
    std::vector<Control> colours;
    for (const Colour colour : palette) {
        // The size before the push is the index of the new button, so the third colour gets 112.
        colours.push_back(colour_button(first_colour + static_cast<int>(colours.size()), colour));
    }
    return plot_dialog(
        "Set Up Colors", 37000,
        {heading("Assign Colors to Raw Data and Model Results"),
         row({group("Series", {grid(2, series)}), group("Colors", {grid(5, colours)})}),
         buttons({ok_button(136, "Done"), cancel_button(135), help_button(137)})});
}

} // namespace resources
