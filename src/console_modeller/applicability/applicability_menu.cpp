/*
 * Leads from a chosen data series to the analyses that suit its kind. The range is settled here,
 * before any model is fitted, and is passed on unchanged, so the analyses can count on at least
 * two fits.
 */
#include "console_modeller/applicability/applicability_menu.h"

#include "console_modeller/applicability/analysis.h"
#include "console_modeller/applicability/count_analyses.h"
#include "console_modeller/applicability/time_analyses.h"
#include "console_modeller/console/questions.h"

namespace qolmar {
namespace {

models::PrefixRange choose_analysis_range(Console& console, std::size_t size) {
    // The second half of the data: 10 observations give 5 to 9, which is 5 fits. The size must not
    // be zero, or the end would wrap around.
    const models::PrefixRange usual{.start = size / 2, .end = size - 1};
    const bool wants_other =
        ask_yes(console, {" ",
                          "   THE ANALYSIS OF THE DATA SET OF SIZE" + integer_field(size) +
                              " WILL (BY DEFAULT) OCCUR",
                          "   BETWEEN ELEMENTS" + integer_field(usual.start) + " AND" +
                              integer_field(usual.end) + ". ENTER ONE TO USE A DIFFERENT RANGE",
                          "   OR ZERO TO USE THIS RANGE OF" + integer_field(fit_count(usual)) +
                              " ELEMENTS."});
    // A starting index must lie above 1 and below the size. With two observations no whole number
    // does, so the question for it could never be answered and the usual range stands.
    const bool has_other = size > 2;
    if (!wants_other || !has_other) {
        return usual;
    }

    const auto limit = static_cast<double>(size);
    const int start = ask_integer(console, {"    ENTER STARTING INDEX, GREATER THAN 1."},
                                  {.above = 1, .below = limit});
    // The start is allowed as the end too, which gives a range of one fit; the menu turns that
    // down afterwards.
    const int end =
        ask_integer(console, {"    ENTER ENDING INDEX, LESS THAN" + integer_field(size) + "."},
                    {.at_least = static_cast<double>(start), .below = limit});
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
}

} // namespace

void applicability_menu(Console& console, ConsoleDataStore& store) {
    const Series& data = choose_series(console, store, {" "});
    if (!has_enough(console, data, 2)) {
        return;
    }
    const models::PrefixRange range = choose_analysis_range(console, observations(data).size());
    // Reached by the usual range as well: two observations give 1 to 1, a single fit, while three
    // give 1 to 2, which is enough.
    if (fit_count(range) < 2) {
        show(console, {" **ANALYSIS CANNOT BE MADE; RANGE MUST BE AT LEAST TWO."});
    } else if (data.kind == Kind::intervals) {
        offer_count_analyses(console, data, range);
    } else {
        offer_time_analyses(console, observations(data), range);
    }
}

} // namespace qolmar
