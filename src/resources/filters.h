// The dialogs and messages of the Filters menu.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace transform {
// The four transform dialogs use this pair alike, whether A is a factor or an exponent.
inline constexpr int a = 110;
inline constexpr int b = 112;
} // namespace transform

namespace severity {
// The value equals transform::a and time_units::seconds. That causes no clash because the three
// stand in different dialogs; an identifier has to be unique only within its own dialog.
inline constexpr int low = 110;
inline constexpr int high = 111;
} // namespace severity

namespace time_units {
inline constexpr int seconds = 110; // the other units follow in their order
// Stands clear of the seven radio buttons, which take 110 to 116.
inline constexpr int current = 121;
} // namespace time_units

extern const DialogResource SCALXFRM;
extern const DialogResource POWRXFRM;
extern const DialogResource LOGXFRM;
extern const DialogResource EXPXFRM;
extern const DialogResource SELSEVER;
extern const DialogResource CHANGE_TIME_UNITS;

// Gives a text the caption and icon shared by the filter messages. Messages that need another
// caption or icon are initialized directly instead.
inline Message filter_error(std::string text) {
    return {std::move(text), "Filter error", MessageIcon::information};
}

inline const Message parameter_not_a_number =
    filter_error("Enter a number, such as 2, -0.5 or 1.5e3.");
// Speaks of a scale factor, so it suits the transforms that multiply by A; filter_power_overflow
// words the same trouble for an exponent.
inline const Message filter_overflow =
    filter_error("Chosen values cause floating point overflow.  Choose new values for Scale Factor "
                 "A, Offset B, or both.");
// A scaling with A = 1 and B = -3 turns an observation of 2 into -1, which is such a move.
inline const Message filter_quadrant =
    filter_error("Chosen values move data out of first quadrant.  Choose new values for Scale "
                 "Factor A, Offset B, or both.");
inline const Message filter_power_overflow =
    filter_error("Chosen values cause floating point overflow.  Choose new values for Exponent A, "
                 "Offset B, or both.");
// Only B is named because the base is X(i) + B: with B = -3, an observation of 2 gives the base
// -1, whatever the exponent.
inline const Message filter_negative_base = filter_error(
    "Chosen values require exponentiation of a negative number.  Choose a new value for Offset B.");
// An observation of 5 with B = -5 and A = 0 is such a case. With A = -1 the same observation falls
// under filter_zero_to_negative.
inline const Message filter_zero_power =
    filter_error("For at least one observation, the value of that observation plus the offset is "
                 "0.  The exponent is 0.  Cannot raise 0 to the 0th power.");
inline const Message filter_zero_to_negative =
    filter_error("For at least one observation, the value of that observation plus the offset is "
                 "0.  The exponent is negative.  Cannot raise 0 to a negative power.");
inline const Message filter_negative_log =
    filter_error("Chosen values require taking the log of a negative number.  Choose new values "
                 "for Scale Factor A, Offset B, or both.");
inline const Message filter_float_error =
    filter_error("Chosen values cause floating point error.  Choose new values for Exponent A, "
                 "Offset B, or both.");
inline const Message filter_underflow =
    filter_error("Chosen values cause exponentiation underflow.  Choose new values for Exponent A, "
                 "Offset B, or both.");
inline const Message filter_out_of_range =
    filter_error("This filter would cause floating point overflow.  The data are unchanged.");
// Equal limits are allowed by this rule: 3 and 3 selects a single severity, while 5 and 3 is
// refused.
inline const Message bad_severity_window = filter_error(
    "Severity limits must be from 1 to 9, and the lower limit must not exceed the upper limit.");
inline const Message no_failure_left =
    filter_error("No failure has a severity within these limits.  Choose other limits.");
inline const Message no_memory_to_filter{
    "Unable to allocate global memory for filter buffer (fbuf).  Exit TRELK, close one or more "
    "windows, then restart TRELK.",
    "Filter error", MessageIcon::error};

inline const Message no_unit_chosen{"To change time units, click on one of the radio buttons "
                                    "before clicking on the OK pushbutton.",
                                    "Time unit conversion error"};
// The two units are the present one and the one chosen, so a factor is needed for the pair and not
// for each unit alone.
inline const Message no_unit_factor{
    "The [TimeUnitConversions] section of TRELK.INI has no factor greater than 0 for these two "
    "units.  The data are unchanged.",
    "Time unit conversion error"};

} // namespace resources
