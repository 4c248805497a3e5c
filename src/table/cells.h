// What the cells of the results table hold. Rows count from 0 at the run's first point.
#pragma once

#include <optional>

#include "table/columns.h"

namespace table {

inline constexpr const char* unavailable = "UNAVAILABLE";

// What the run stored for a cell, valid or not; none where the column has no meaning in that row.
std::optional<double> stored_value(const Table& table, const Column& column, std::size_t row);

enum class Medium { screen, paper };

// The number, or the reason why there is none to trust.
std::string cell_text(const Table& table, const Column& column, std::size_t row, Medium medium);

} // namespace table
