/*
 * Builds the dialogs that ask for a filter's parameters or for a new time unit. The four
 * transforms come from one builder and differ only in heading, label of A and help context, so the
 * same two field identifiers serve all of them. The severity and time unit dialogs are laid out
 * directly, each as a column that ends in the OK, Cancel and Help buttons.
 */
#include "resources/filters.h"

namespace resources {
namespace {

DialogResource transform_dialog(std::string formula, std::string a_label, int help_context) {
    constexpr EditOptions number{.keys = Keys::real, .required = true, .max_length = 49};
    return {.caption = "Transform Failure Data",
            .help_context = help_context,
            .body = column({heading(std::move(formula)),
                            form({{std::move(a_label), edit(transform::a, number)},
                                  {"Offset &B", edit(transform::b, number)}}),
                            ok_cancel_help()})};
}

constexpr EditOptions severity_limit{.keys = Keys::digits, .required = true, .width = 4};

Control unit_buttons() {
    std::vector<Control> units;
    // Identifiers are handed out by counting up from seconds: 110 for Seconds, 111 for Minutes, on
    // to 116 for Years. The order of the names therefore fixes each unit's identifier, and a name
    // inserted in the middle would renumber those after it.
    int id = time_units::seconds;
    for (const char* name :
         {"&Seconds", "&Minutes", "&Hours", "&Days", "&Weeks", "M&onths", "&Years"}) {
        units.push_back(radio(id++, name));
    }
    return group("New time units", {grid(4, std::move(units))});
}

} // namespace

const DialogResource SCALXFRM =
    transform_dialog("Scaling and Offset Transform - (X(i) * A ) + B", "Scaling Factor &A", 15000);
const DialogResource POWRXFRM =
    transform_dialog("Power Transform - (X(i) + B) ^ A", "Exponent &A", 16000);
const DialogResource LOGXFRM =
    transform_dialog("LogarithmicTransform - ln((X(i) * A) + B)", "Scale factor &A", 17000);
const DialogResource EXPXFRM =
    transform_dialog("Exponential Transform - exp((X(i) * A) + B)", "Scale factor &A", 18000);

const DialogResource SELSEVER{
    .caption = "Subset Failure Data",
    .help_context = 26000,
    .body = column({heading("Select Observed Errors by Severity"),
                    form({{"&Lower severity limit", edit(severity::low, severity_limit)},
                          {"&Upper severity limit", edit(severity::high, severity_limit)}}),
                    ok_cancel_help()})};

const DialogResource CHANGE_TIME_UNITS{
    .caption = "Change Time Units",
    .help_context = 34000,
    .body = column({paragraph("Change the units in which times between failures or test interval "
                              "lengths are expressed"),
                    form({{"Current time units:", value(time_units::current)}}), unit_buttons(),
                    ok_cancel_help()})};

} // namespace resources
