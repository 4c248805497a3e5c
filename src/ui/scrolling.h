// Scrolling of windows that show rows of text under fixed headings.
#pragma once

#include "platform/window.h"

namespace ui {

struct TextExtent {
    int rows = 0;
    int columns = 0;      // of the widest row, in average character widths
    int heading_rows = 0; // lines of the window that the rows cannot use
};

// The part of a text that is in view, and where it goes on the canvas.
struct TextView {
    int first_row = 0;
    int end_row = 0; // one past the last row to draw, which may show only in part
    int first_column = 0;
    int visible_columns = 0;
    int heading_rows = 0;
    platform::FontMetrics metrics;

    int x(int column) const { return margin + metrics.average_width * (column - first_column); }
    int line_y(int line) const { return margin + metrics.line_height * line; }
    int row_y(int row) const { return line_y(heading_rows + row - first_row); }

    static constexpr int margin = 3;
};

// For the paint event, once the font is set: fits both scroll bars to the text. An empty extent
// takes them away.
TextView fit_text_view(platform::Window& window, const platform::Canvas& canvas,
                       const TextExtent& extent);

} // namespace ui
