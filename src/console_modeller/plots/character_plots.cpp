/*
 * Draws plots by setting characters in a fixed grid of text and printing its rows from the top
 * down. A character plot first derives one scale from all its finite values, so that every section
 * can be compared with the others, and then draws and shows the sections one by one. The u-y plot
 * shares the grid and the mapping to cells, but squeezes its whole series into one picture with
 * both axes running from 0 to 1.
 */
#include "console_modeller/plots/character_plots.h"

#include "console_modeller/console/questions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qolmar {
namespace {

constexpr std::size_t rows = 15;
constexpr std::size_t section_columns = 50;
constexpr std::size_t u_y_columns = 60;

// From the bottom row up.
using Grid = std::array<std::string, rows>;

Grid blank_grid(std::size_t columns) {
    Grid grid;
    grid.fill(blanks(columns));
    return grid;
}

// The row or column, of `cells`, at a share of the way along its axis. Always inside the grid.
template <typename Real>
std::size_t cell_at(Real share, std::size_t cells) {
    // A share that is not a number fails the comparison and becomes 0, so the conversion to an
    // index below stays defined.
    const Real inside = share > 0 ? std::min<Real>(share, 1) : 0;
    // Shares are rounded down to a cell: of 15 cells, 0.5 gives 7, the middle one, 0.99 gives 13,
    // and only 1 reaches 14.
    return static_cast<std::size_t>(inside * static_cast<Real>(cells - 1) + 1) - 1;
}

void overlay(char& cell, char symbol) {
    // Any mark already in the cell counts as a clash, so the order of drawing matters: the first
    // mark is assigned, the second overlaid.
    cell = cell == ' ' ? symbol : '$';
}

void pause(Console& console) {
    ask_integer(console, {" ", "    ENTER ONE TO CONTINUE THE PROCESSING."});
}

struct Scale {
    double bottom = 0;
    double top = 0;
};

// Whole numbers that enclose both curves.
Scale scale_of(const CharacterPlot& plot) {
    std::vector<double> values(plot.data.begin(), plot.data.end());
    values.insert(values.end(), plot.predicted.begin(), plot.predicted.end());
    std::erase_if(values, [](double value) { return !std::isfinite(value); });
    // With nothing finite left there is no least or most to take, so an arbitrary scale is
    // returned before minmax is called.
    if (values.empty()) {
        return {-1, 1};
    }
    const auto [least, most] = std::ranges::minmax(values);
    // Equal values would otherwise give a scale of no height when they are whole, and row_of
    // divides by the height. If all are 3, the scale is 2 to 4 and they land in the middle row.
    const double margin = least == most ? 1 : 0;
    return {std::floor(least - margin), std::ceil(most + margin)};
}

std::size_t row_of(double value, Scale scale) {
    // The halves keep the differences from overflowing.
    return cell_at((value / 2 - scale.bottom / 2) / (scale.top / 2 - scale.bottom / 2), rows);
}

Grid draw_section(const CharacterPlot& plot, Scale scale, std::size_t first) {
    Grid grid = blank_grid(section_columns);
    // The last section may be short: 120 values give sections of 50, 50 and 20. The same index
    // reads both curves, so a prediction must have as many values as the data.
    for (std::size_t i = first; i < std::min(first + section_columns, plot.data.size()); ++i) {
        if (std::isfinite(plot.data[i])) {
            grid[row_of(plot.data[i], scale)][i - first] = '*';
        }
        if (!plot.predicted.empty() && std::isfinite(plot.predicted[i])) {
            overlay(grid[row_of(plot.predicted[i], scale)][i - first], 'P');
        }
    }
    return grid;
}

Records section_records(const CharacterPlot& plot, Scale scale, std::size_t first) {
    std::array<std::string, rows> labels;
    labels[rows - 1] = " " + long_real(scale.top);
    labels[rows / 2] = blanks(4) + plot.y_label;
    labels[rows / 2 - 1] = blanks(4) + plot.units;
    labels[0] = " " + long_real(scale.bottom);

    Records records{" "};
    if (plot.title) {
        records += {blanks(28) + *plot.title, ""};
    }
    records += {" "};

    const Grid grid = draw_section(plot, scale, first);
    // The grid's row 0 is the bottom, so printing starts at row 14. Testing before the decrement
    // lets the unsigned counter stop after row 0 without wrapping round.
    for (std::size_t row = rows; row-- > 0;) {
        records += {text_field(labels[row], 16) + " !" + grid[row]};
    }

    std::string ticks = blanks(8);
    // Each number ends under its tick mark, and the first column of the grid is one to the right
    // of the axis, so value 10 stands right above the tick for 10.
    for (std::size_t tick = first; tick <= first + section_columns; tick += 10) {
        ticks += integer_field(tick, 10);
    }
    records += {blanks(17) + "+---------+---------+---------+---------+---------+", ticks, " "};
    if (plot.title) {
        records += {blanks(38) + text_field(plot.x_label, 10)};
    }
    return records + Records{" "};
}

} // namespace

void character_plot(Console& console, const CharacterPlot& plot) {
    const Records next_section{
        " ", "    ENTER ONE TO VIEW THE NEXT SECTION; ELSE ZERO TO EXIT PLOTTER."};
    const Scale scale = scale_of(plot);
    for (std::size_t first = 0; first < plot.data.size(); first += section_columns) {
        if (first > 0 && !ask_yes(console, next_section)) {
            return;
        }
        show(console, section_records(plot, scale, first));
    }
    // Only a plot without a title waits here. Leaving early at the question above skips the pause.
    if (!plot.title) {
        pause(console);
    }
}

void scatter_plot(Console& console, std::span<const double> values) {
    character_plot(console, {.data = values});
}

void u_y_plot(Console& console, std::span<const double> values, char symbol) {
    // Rounded up so that no more than 60 values are drawn: 60 values give a step of 1, 61 give 2.
    // No values give a step of 0, but then the loop below doesn't run.
    const std::size_t step = (values.size() + u_y_columns - 1) / u_y_columns;
    Grid grid = blank_grid(u_y_columns);
    for (std::size_t i = 0; i < values.size(); i += step) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(values.size());
        const std::size_t column = cell_at(share, u_y_columns);
        // The diagonal goes in first, so a value that falls on it shows as $. Both coordinates use
        // the same share: the second of four values is marked halfway along each axis.
        grid[cell_at(share, rows)][column] = '*';
        overlay(grid[cell_at(values[i], rows)][column], symbol);
    }

    Records records;
    for (std::size_t row = rows; row-- > 0;) {
        records += {(row == rows - 1 ? "   1 !" : "     !") + grid[row]};
    }
    records += {"   0 +---------+---------+---------+---------+---------+---------+",
                "     0                   1/NS WITH A STEP OF" + integer_field(step, 2) +
                    "                   1"};
    show(console, records);
    pause(console);
    show(console, {" "});
}

} // namespace qolmar
