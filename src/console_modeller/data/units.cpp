/*
 * Converts times between units and names them from one table, whose rows are found by the numeric
 * code of the unit. The same codes are what the user types at the prompt, so table, enum and
 * prompt text must agree.
 */
#include "console_modeller/data/units.h"

#include "console_modeller/console/questions.h"

#include <array>

namespace qolmar {
namespace {

struct Unit {
    const char* name;
    double seconds;
};

constexpr double day = 24 * 60 * 60;

// A row's place is its code in `Units`. Row 0 stands for `not_set` and converts as seconds.
constexpr std::array<Unit, 8> unit_table{{{"       ", 1},
                                          {"SECONDS", 1},
                                          {"MINUTES", 60},
                                          {"HOURS  ", 60 * 60},
                                          {"DAYS   ", day},
                                          {"WEEKS  ", 7 * day},
                                          {"MONTHS ", 4 * 7 * day},
                                          {"YEARS  ", 12 * 4 * 7 * day}}};

const Unit& unit(Units units) {
    // `at` throws for a code beyond the table.
    return unit_table.at(static_cast<std::size_t>(units));
}

} // namespace

std::string unit_name(Units units) {
    return unit(units).name;
}

// 90 minutes to hours is 90 / (3600 / 60) = 1.5, and 2 hours to minutes is 2 * (3600 / 60) = 120.
double in_units(double time, Units from, Units to) {
    // Each unit is a whole number of the smaller ones, so this rounds only once.
    return from < to ? time / (unit(to).seconds / unit(from).seconds)
                     : time * (unit(from).seconds / unit(to).seconds);
}

Units ask_units(Console& console, const Records& heading, const std::string& prompt) {
    const Records codes{"     1 SECONDS   3 HOURS     5 WEEKS     7 YEARS",
                        "     2 MINUTES   4 DAYS      6 MONTHS"};
    show(console, heading + codes);
    // The limits keep the cast within the enum and shut out `not_set`.
    return static_cast<Units>(ask_integer(console, {prompt}, {.at_least = 1, .at_most = 7}));
}

} // namespace qolmar
