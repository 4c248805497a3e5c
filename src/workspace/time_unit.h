#pragma once

#include <string>
#include <string_view>

namespace workspace {

// From the smallest to the largest.
enum class TimeUnit { seconds = 1, minutes, hours, days, weeks, months, years, unknown };

// "Seconds" to "Years", and "Unknown": in data files and on the screen alike.
std::string unit_name(TimeUnit unit);

// The unit with exactly this name; any other word is the unknown unit.
TimeUnit unit_named(std::string_view name);

// The [TimeUnitConversions] key that relates two units, larger first: "HoursToMinutes".
std::string conversion_key(TimeUnit one, TimeUnit other);

} // namespace workspace
