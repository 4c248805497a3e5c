/*
 * Turns the working failure data into printed pages. The range chosen for the data printer is
 * resolved to first and last observation, the listing rows outside it are dropped, and the rest
 * are laid out on copies of one page that already bears title and headings. Failure times and
 * failure counts have different columns, so headings, cells, column width and font all depend on
 * workspace::holds_counts and must be changed together. Lines and columns are counted in
 * characters from 0.
 */
#include "shell/data_printing.h"

#include <algorithm>

#include "support/numbers.h"
#include "workspace/listing.h"

namespace shell {
namespace {

using printing::TextPage;
using support::exponential;
using workspace::FailureData;
using workspace::ListingRow;
using Fields = std::vector<std::string>;

constexpr int title_line = 1;
constexpr int first_heading_line = 3;
constexpr int first_row_line = 6;
constexpr int lines_without_rows = 8;

// In characters.
constexpr int times_column_width = 16;
constexpr int counts_column_width = 21;
// Six full columns, and 8 characters for "Severity" in the seventh: 134 in all.
constexpr int counts_line_width = 6 * counts_column_width + 8;

std::array<Fields, 2> headings(const FailureData& data) {
    const std::string unit = workspace::unit_name(data.unit);
    if (!workspace::holds_counts(data)) {
        return {Fields{"Failure", unit + " Since", "Severity"}, Fields{"Number", "Last Failure"}};
    }
    return {Fields{"Test Inter-", "Number of", unit + " in a", "Program Frac-", "Last Interval",
                   " Fraction of ", "Severity"},
            Fields{"val Number", "Failures", "Test Interval", "tion Tested", " to Include  ",
                   "cum. failures"}};
}

Fields fields(const FailureData& data, ListingRow row) {
    if (!workspace::holds_counts(data)) {
        const workspace::FailureTimeRecord& failure = data.times[row.record];
        return {std::to_string(failure.number), exponential(failure.time),
                std::to_string(failure.severity)};
    }
    const workspace::FailureCountRecord& interval = data.counts[row.record];
    return {std::to_string(interval.number),
            exponential(interval.failures[row.severity]),
            exponential(interval.length),
            exponential(interval.fraction_tested),
            std::to_string(interval.last_interval_to_include),
            exponential(interval.fraction_of_cumulative_failures),
            row.severity == 0 ? "N/A" : std::to_string(row.severity)};
}

// The column advances by a fixed width whatever the length of the text, which keeps rows under
// their headings. A line may have fewer texts than there are columns; the rest stays blank, as in
// the second heading line.
void put_line(TextPage& page, int line, const FailureData& data, const Fields& texts) {
    int column = 0;
    for (const std::string& text : texts) {
        page.put(line, column, text);
        column += workspace::holds_counts(data) ? counts_column_width : times_column_width;
    }
}

TextPage headed_page(const FailureData& data, const std::string& title,
                     const printing::Paper& paper) {
    TextPage page(paper, workspace::holds_counts(data)
                             ? printing::font_to_fit(paper, counts_line_width)
                             : paper.font);
    page.centre(title_line, title);
    int line = first_heading_line;
    for (const Fields& heading : headings(data)) {
        put_line(page, line++, data, heading);
    }
    return page;
}

std::pair<int, int> range_to_print(const printing::PrinterChoice& choice, const FailureData& data,
                                   const workspace::ModelRange& modelled) {
    switch (choice.observations) {
    case printing::ObservationRange::selected:
        return {choice.first_observation, choice.last_observation};
    case printing::ObservationRange::modelling_range:
        return {modelled.first, modelled.last};
    case printing::ObservationRange::all:
        // Leaves the switch for the full range below.
        break;
    }
    return {1, workspace::record_count(data)};
}

} // namespace

printing::Document data_pages(const FailureData& data, const std::string& title, int first,
                              int last, const printing::Paper& paper) {
    std::vector<ListingRow> rows = workspace::listing_rows(data);
    // Observations count from 1 and records from 0: first 3 and last 5 keep the records 2, 3 and
    // 4. A range without rows gives a document without pages.
    std::erase_if(rows,
                  [&](ListingRow row) { return row.record < first - 1 || row.record >= last; });

    const TextPage headed = headed_page(data, title, paper);
    // At least one row, since with 0 the loop below would not advance, and a negative number would
    // become huge as std::size_t.
    const std::size_t rows_per_page = std::max(1, headed.lines() - lines_without_rows);
    printing::Document pages;
    for (std::size_t top = 0; top < rows.size(); top += rows_per_page) {
        TextPage page = headed;
        int line = first_row_line;
        for (std::size_t row = top; row < std::min(top + rows_per_page, rows.size()); ++row) {
            put_line(page, line++, data, fields(data, rows[row]));
        }
        // The page is not yet in the document, hence the 1 added to its size.
        page.centre(page.lines() - 1, std::to_string(pages.size() + 1));
        pages.push_back(page.drawing());
    }
    return pages;
}

bool print_data_text(const workspace::FailureDataWorkspace& data,
                     const workspace::WorkspaceState& state, const printing::Printers& printers) {
    return printing::print(printing::Purpose::data, printers, [&](const printing::Paper& paper) {
        const auto [first, last] = range_to_print(printers.data, data.working, state.range);
        return std::vector<printing::Document>{
            data_pages(data.working, workspace::current_path(data), first, last, paper)};
    });
}

} // namespace shell
