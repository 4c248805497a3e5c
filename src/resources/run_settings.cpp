/*
 * Describes the dialogs that set up a model run. The estimation method, predictions and data range
 * can be cancelled, while the options of three models come from a shared builder that leaves
 * Cancel out. Fields restrict what can be typed, but relations between fields, such as first
 * before last, are left to the code that reads them and to the messages in the header.
 */
#include "resources/run_settings.h"

namespace resources {
namespace {

// Both kinds of field take digits only and differ in whether an entry is required. The data range
// uses the optional kind, so a blank there has to be caught on reading, for which
// range_point_missing exists.
constexpr EditOptions whole_number{.keys = Keys::digits, .width = 8};
constexpr EditOptions required_whole_number{.keys = Keys::digits, .required = true, .width = 8};

// A run is waiting for these answers, so there is no Cancel.
DialogResource options_dialog(std::string caption, int help_context, Control options) {
    // Leaving out the Cancel button is not enough, as a window can also be closed from its frame;
    // closable is false for that reason. OK is thus the only way on, and some option must always
    // result.
    return {.caption = std::move(caption),
            .help_context = help_context,
            .closable = false,
            .body = column({std::move(options), buttons({ok_button(), help_button()})})};
}

} // namespace

const DialogResource PARM_EST{
    .caption = "Parameter Estimation",
    .help_context = 21000,
    .body = column(
        {group("Estimation method", {radio(estimation::maximum_likelihood, "&Maximum Likelihood"),
                                     radio(estimation::least_squares, "&Least Squares")}),
         ok_cancel_help()})};

// The length field serves the user-defined choice, and the first and last intervals serve the
// average over a particular range. The unit beside the length is a value for display and has to be
// filled in when the dialog opens.
const DialogResource FAILURE_COUNT_PREDICTION{
    .caption = "Predict Failure Counts",
    .help_context = 23000,
    .body = column(
        {form({{"&Number of future intervals", edit(prediction::count, required_whole_number)},
               {"Interval &length",
                row({edit(prediction::length, {.keys = Keys::real, .required = true}),
                     value(prediction::unit, 8)})}}),
         group("Length of the future intervals",
               {radio(prediction::user_defined, "&User-defined length"),
                radio(prediction::average_of_all, "Average of &all test interval lengths"),
                radio(prediction::average_of_modelling_range,
                      "Average of interval lengths for &modeling data range"),
                radio(prediction::average_of_particular_range,
                      "Average of interval lengths for a &particular range:"),
                form({{"&First interval", edit(prediction::first, required_whole_number)},
                      {"La&st interval", edit(prediction::last, required_whole_number)}})}),
         ok_cancel_help()})};

// Asks for a count alone and reuses prediction::count, so one number reads the field in both
// prediction dialogs.
const DialogResource PREDICT_INTERFAILURE_TIME{
    .caption = "Predict Times Between Failures",
    .help_context = 23500,
    .body = column(
        {form({{"&Number of future failures", edit(prediction::count, required_whole_number)}}),
         ok_cancel_help()})};

const DialogResource SPECIFY_MODEL_RANGE{
    .caption = "Select Data Range",
    .help_context = 33000,
    .body = column({form({{"&First data point", edit(model_range::first, whole_number)},
                          {"&Last data point", edit(model_range::last, whole_number)},
                          {"&Parameter estimation end point",
                           edit(model_range::estimation_end, whole_number)}}),
                    ok_cancel_help()})};

// With x(i) = 4 the first weighting gives 4 * 4 / 2 = 8; the other two multiply x(i) by alpha. The
// Alpha field matters only when alpha is entered, since otherwise it is estimated or not used.
const DialogResource GPCHOICE =
    options_dialog("Generalized Poisson Options", 30000,
                   group("Weighting function",
                         {radio(weighting::schick_wolverton, "(x(i) ^ 2)/2 - &Schick-Wolverton"),
                          radio(weighting::alpha_entered, "ax(i) - alpha entered as &input"),
                          radio(weighting::alpha_estimated, "ax(i) - alpha is &estimated"),
                          form({{"&Alpha", edit(weighting::alpha, {.keys = Keys::real})}})}));

const DialogResource LVCHOICE = options_dialog(
    "Littlewood-Verrall Options", 31000,
    group("Form of the phi function", {radio(phi_form::linear, "&Linear phi function"),
                                       radio(phi_form::quadratic, "&Quadratic phi function")}));

// With s = 5, the second choice leaves out intervals 1 to 4, and the third replaces them by one
// total before the single counts from 5 on. The starting point has no meaning for the first
// choice.
const DialogResource SCH_CHC = options_dialog(
    "Schneidewind Options", 32000,
    group("Treatment of the early intervals",
          {radio(treatment::all_intervals, "Use failure counts from &all intervals"),
           radio(treatment::from_s, "Use failure counts from &interval s to last interval."),
           radio(treatment::cumulative_before_s,
                 "Use &cumulative number of failures from first interval\n"
                 "to interval s - 1, then the individual counts."),
           form({{"&Starting point s", edit(treatment::s, whole_number)}})}));

} // namespace resources
