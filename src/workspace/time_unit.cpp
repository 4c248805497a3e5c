/*
 * Turns units into names and back through one table, whose order must follow the enumerators: they
 * start at 1, so a unit stands at its value minus 1.
 */
#include "workspace/time_unit.h"

#include <algorithm>
#include <array>

namespace workspace {
namespace {

constexpr std::array<std::string_view, 8> names{"Seconds", "Minutes", "Hours", "Days",
                                                "Weeks",   "Months",  "Years", "Unknown"};

} // namespace

std::string unit_name(TimeUnit unit) {
    // Throws std::out_of_range for a value outside the enumerators.
    return std::string(names.at(static_cast<std::size_t>(unit) - 1));
}

TimeUnit unit_named(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? TimeUnit::unknown
                                : static_cast<TimeUnit>(found - names.begin() + 1);
}

std::string conversion_key(TimeUnit one, TimeUnit other) {
    // The order of the arguments does not matter.
    return unit_name(std::max(one, other)) + "To" + unit_name(std::min(one, other));
}

} // namespace workspace
