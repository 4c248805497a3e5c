// Plots made of printable characters, for any console and for the history file.
#pragma once

#include "console_modeller/console/console.h"

#include <span>

namespace qolmar {

struct CharacterPlot {
    std::span<const double> data;        // drawn as *
    std::span<const double> predicted{}; // none or as many; drawn as P, or $ on a data point
    std::optional<std::string> title{};  // a plot without one has no x label either
    std::string x_label{};
    std::string y_label{};
    std::string units{};
};

// Values against their numbers, in sections of 50 for as long as the user wants to see more.
// Values that are not finite are left out.
void character_plot(Console& console, const CharacterPlot& plot);

// The same without any labels, and with a pause at the end.
void scatter_plot(Console& console, std::span<const double> values);

// Ascending values between 0 and 1, drawn as `symbol`, and the diagonal that they should follow.
void u_y_plot(Console& console, std::span<const double> values, char symbol);

} // namespace qolmar
