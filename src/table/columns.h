// The 22 columns of the results table, for the screen, for paper and for the table file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "execution/finished_results.h"

namespace table {

inline constexpr int column_count = 22;
inline constexpr int column_width = 18; // in characters

enum class Content {
    point_number,
    observation,
    interval_length,
    next_step,
    model_estimate,
    elapsed_time,
    reliability,
    cumulative_failures,
    intensity,
    residual,
    convergence,
    lower_bound,
    parameter,
    upper_bound,
    likelihood,
    u,
    y,
};

struct Column {
    Content content = Content::point_number;
    std::array<std::string, 3> heading; // its lines, any of which may be empty
    int parameter = 0;                  // which of the three, in a parameter's or bound's column
};

// One result set, ready to be read cell by cell. It has a row for each point of the run.
struct Table {
    const execution::FinishedResults& results;
    const execution::ResultSet& set;
    std::vector<Column> columns;
    std::vector<double> elapsed_times;

    int rows() const { return static_cast<int>(results.snapshot().points()); }
};

// The results must hold a set of this name, and outlive the table.
Table make_table(const execution::FinishedResults& results, const std::string& name);

// "Geometric Model Results", or "... Model Partial Results" when something failed.
std::string title(const Table& table);

} // namespace table
