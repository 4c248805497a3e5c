/*
 * Works out which part of a text fits the canvas and sets both scroll bars to match; TextView then
 * turns rows and columns into canvas positions.
 */
#include "ui/scrolling.h"

#include <algorithm>

namespace ui {

TextView fit_text_view(platform::Window& window, const platform::Canvas& canvas,
                       const TextExtent& extent) {
    constexpr int side_margins = 10;
    const platform::FontMetrics metrics = canvas.metrics();
    // A canvas 100 high with lines of 16 and 2 heading rows has 6 - 2 = 4 full rows.
    const int rows = std::max(canvas.size().height / metrics.line_height - extent.heading_rows, 0);
    const int columns = std::max((canvas.size().width - side_margins) / metrics.average_width, 0);
    const int first_row = window.fit_scroll_bar(platform::Axis::vertical, extent.rows, rows);
    return {
        .first_row = first_row,
        .end_row = std::min(first_row + rows + 1, extent.rows),
        .first_column = window.fit_scroll_bar(platform::Axis::horizontal, extent.columns, columns),
        .visible_columns = columns,
        .heading_rows = extent.heading_rows,
        .metrics = metrics,
    };
}

} // namespace ui
