/*
 * Lays out a finished text table, either in a scrolling window or on numbered pages. Both ways
 * place cell i of a row at column i of the table, so a table needs at least as many columns as its
 * longest row. The window draws just the rows in view, while printing fills copies of a blank page
 * whose font was fitted to the table's width.
 */
#include "plot/text/text_display.h"

#include <algorithm>

#include "ui/scrolling.h"

namespace plot {
namespace {

// Lines of a printed page.
constexpr int title_line = 1;
constexpr int headings_line = 3;
constexpr int weights_line = 4;
constexpr int first_row_line = 6;
constexpr int lines_without_rows = 8;

// A row may have fewer cells than there are columns. An empty one, such as the weights of most
// tables, prints nothing.
void put_row(printing::TextPage& page, int line, const TextTable& table, const TextRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        page.put(line, table.columns.at(i), row[i]);
    }
}

} // namespace

void draw_text_display(platform::Window& window, platform::Canvas& canvas, const TextTable& table) {
    canvas.set_font(platform::listing_font());
    const ui::TextView view = ui::fit_text_view(
        window, canvas,
        {.rows = static_cast<int>(table.rows.size()), .columns = table.width, .heading_rows = 2});
    const auto draw_row = [&](int y, const TextRow& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            canvas.text({view.x(table.columns.at(i)), y}, row[i]);
        }
    };
    draw_row(view.line_y(0), table.headings);
    for (int row = view.first_row; row < view.end_row; ++row) {
        draw_row(view.row_y(row), table.rows.at(row));
    }
}

printing::Document print_text_display(const printing::Paper& paper, const std::string& title,
                                      const TextTable& table) {
    const printing::TextPage blank(paper, printing::font_to_fit(paper, table.width));
    // A page of 60 lines has 52 left for rows; with 2 rows to a set that makes 26 sets. At least
    // one set is taken even on a tiny page, since a step of 0 rows would keep the page loop from
    // ending.
    const int sets_per_page =
        std::max(1, (blank.lines() - lines_without_rows) / table.rows_per_set);
    const int rows_per_page = sets_per_page * table.rows_per_set;
    const int rows = static_cast<int>(table.rows.size());

    printing::Document pages;
    // An empty table still gets one page, with its title and headings.
    for (int first = 0; first < std::max(rows, 1); first += rows_per_page) {
        printing::TextPage page = blank;
        page.centre(title_line, title);
        put_row(page, headings_line, table, table.headings);
        put_row(page, weights_line, table, table.weights);
        for (int row = first; row < std::min(rows, first + rows_per_page); ++row) {
            put_row(page, first_row_line + row - first, table, table.rows.at(row));
        }
        // Placed by the full number of rows, so it stays on the same line on a short last page.
        // The page is not yet in the list, hence the 1 added to its size.
        page.centre(first_row_line + rows_per_page + 1, std::to_string(pages.size() + 1));
        pages.push_back(page.drawing());
    }
    return pages;
}

} // namespace plot
