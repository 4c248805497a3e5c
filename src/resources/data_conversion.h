// The dialogs and messages of Edit > Change data type.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace conversion {
// The dialogs divide these ids: `length` and `unit` belong to the conversion to counts, the other
// two to the conversion to times.
inline constexpr int length = 104;
inline constexpr int random = 105;
inline constexpr int evenly_spaced = 106;
inline constexpr int unit = 110;
} // namespace conversion

extern const DialogResource FREQUENCY_TO_IF_TIMES;
extern const DialogResource INTERFAILURE_TIME_TO_FREQUENCY;

inline const Message counts_not_whole{
    "At least one failure count is not a whole number.  Make sure all failure counts are whole "
    "numbers before proceeding.  You can use the Round filter.",
    "Error"};
// A length of exactly 0 is refused along with negative ones.
inline const Message interval_not_positive{
    "At least one test interval has a length less than or equal to 0.  Change it to a value "
    "greater than 0 before changing the data type or applying models.",
    "Error"};

// Either answer closes the file. Yes and No differ in whether the changes are saved first.
inline const Message save_before_conversion{
    "The current file has been modified.  This file will be closed before doing the conversion.  "
    "Click on YES to save the changes to disk.  Click on NO to lose the changes.",
    "Data type conversion", MessageIcon::question};

// The text may still hold a %d, which is filled in when the message is used. The icon is a warning
// unless the caller passes another, as no_memory_to_convert does.
inline Message conversion_error(std::string text, MessageIcon icon = MessageIcon::warning) {
    return {std::move(text), "Data conversion error", icon};
}

inline const Message bad_conversion_length = conversion_error(
    "The length of a test interval must be a floating point number greater than 0.");
// Applies when every time is 0, for example 0, 0 and 0, which leaves nothing to divide into
// intervals.
inline const Message no_interval_to_convert =
    conversion_error("The times between failures add up to no time, so there would be no test "
                     "interval.  The data are unchanged.");
inline const Message no_failure_to_convert =
    conversion_error("The test intervals hold no failure to convert.  The data are unchanged.");
// The number of intervals grows as the length shrinks: a total time of 1000 gives about 100
// intervals of length 10 but 10000 of length 0.1.
inline const Message too_many_intervals = conversion_error(
    "The conversion would give more than %d test intervals.  Choose a greater length.");
// The number of failures comes from the data and not from a setting, so the text offers no other
// value to try.
inline const Message too_many_failures =
    conversion_error("The conversion would give more than %d failures.  The data are unchanged.");
// A count such as -1 is a whole number, so counts_not_whole does not cover it.
inline const Message negative_count =
    conversion_error("At least one failure count is negative.  You can use the Round filter.");
inline const Message conversion_out_of_range = conversion_error(
    "The conversion would cause floating point overflow.  The data are unchanged.");
inline const Message no_memory_to_convert =
    conversion_error("Unable to allocate global memory to hold results for data conversion.  Exit "
                     "TRELK, close one or more windows, then restart TRELK.",
                     MessageIcon::error);

} // namespace resources
