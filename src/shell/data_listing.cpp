#include "shell/data_listing.h"

#include "ui/scrolling.h"
#include "ui/tabs.h"
#include "workspace/listing.h"

namespace shell {
namespace {

using workspace::ListingHeading;

constexpr int heading_rows = 3; // two lines and a gap

// The fields have fixed widths, so no row reaches past the last heading.
int measure_widest_row(const std::vector<ListingHeading>& headings) {
    return headings.back().column + static_cast<int>(headings.back().lines[0].size()) + 1;
}

// One text like the rows, so that the columns agree whatever the width of a character.
std::string heading_line(const std::vector<ListingHeading>& headings, int line) {
    std::string text;
    for (const ListingHeading& heading : headings) {
        text.resize(heading.column, ' ');
        text += heading.lines[line];
    }
    return text;
}

} // namespace

void paint_data_listing(platform::Window& window, platform::Canvas& canvas,
                        const workspace::FailureDataWorkspace& data) {
    canvas.set_font(platform::listing_font());
    if (!data.file_open) {
        ui::fit_text_view(window, canvas, {});
        return;
    }
    const std::vector<workspace::ListingRow> rows = workspace::listing_rows(data.working);
    const std::vector<ListingHeading> headings = workspace::listing_headings(data.working);
    const ui::TextView view = ui::fit_text_view(window, canvas,
                                                {.rows = static_cast<int>(rows.size()),
                                                 .columns = measure_widest_row(headings),
                                                 .heading_rows = heading_rows});
    for (const int line : {0, 1}) {
        canvas.text({view.x(0), view.line_y(line)}, heading_line(headings, line));
    }
    for (int row = view.first_row; row < view.end_row; ++row) {
        const std::string text = workspace::listing_text(data.working, rows[row]);
        canvas.text({view.x(0), view.row_y(row)}, ui::expand_tabs(text, canvas));
    }
}

} // namespace shell
