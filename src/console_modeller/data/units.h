// The units of times between failures.
#pragma once

#include "console_modeller/console/console.h"

namespace qolmar {

// The values are the codes of prompts and data files.
enum class Units { not_set, seconds, minutes, hours, days, weeks, months, years };

// Seven characters.
std::string unit_name(Units units);

// A month is four weeks, and a year twelve such months.
double in_units(double time, Units from, Units to);

// Lists the codes between the `heading` and the `prompt`.
Units ask_units(Console& console, const Records& heading, const std::string& prompt);

} // namespace qolmar
