/*
 * Lays out one dialog for each direction of the conversion: going to interfailure times asks for a
 * method, and going to failure counts asks for an interval length.
 */
#include "resources/data_conversion.h"

namespace resources {

const DialogResource FREQUENCY_TO_IF_TIMES{
    .caption = "Change Failure Data Type",
    .help_context = 11100,
    .body = column({heading("Convert Failure Frequency Data to Interfailure Times"),
                    group("Specify Conversion Method",
                          {radio(conversion::random, "&Random interfailure times"),
                           radio(conversion::evenly_spaced, "&Evenly spaced interfailure times")}),
                    ok_cancel_help()})};

const DialogResource INTERFAILURE_TIME_TO_FREQUENCY{
    .caption = "Change Failure Data Type",
    .help_context = 11200,
    .body = column({heading("Convert Interfailure Time Data to Failure Frequency Data"),
                    labelled("Specify the desired &length of the testing intervals.",
                             row({edit(conversion::length, {.keys = Keys::real, .max_length = 63}),
                                  value(conversion::unit)})),
                    ok_cancel_help()})};

} // namespace resources
