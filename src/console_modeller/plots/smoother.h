// Tukey's resistant smoother "3RSSH, twice" (Exploratory Data Analysis, 1977, chapters 7 and 16).
#pragma once

#include <span>
#include <vector>

namespace qolmar {

// Neither function takes a shorter series.
inline constexpr std::size_t fewest_to_smooth = 7;

// Repeated running medians of three, two rounds of splitting, then hanning.
std::vector<double> smooth_3rssh(std::vector<double> values);

// That smooth, plus the smooth of what it left over.
std::vector<double> smooth_twice(std::span<const double> values);

} // namespace qolmar
