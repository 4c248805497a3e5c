/*
 * Runs the window that shows one result set at a time, with its painting, menu, saving and
 * printing. The set shown is remembered by name, and sets_of rebuilds the list of sets from the
 * sources whenever one is needed, so the window follows results that change or vanish. Commands
 * reach carry_out, which may change the name or open a dialog and then asks for a repaint.
 * Painting turns the name into a Table, draws the visible part and sets the window's title.
 */
#include "table/table_window.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/fonts.h"
#include "printing/printer_dialog.h"
#include "resources/file_dialogs.h"
#include "resources/results_table.h"
#include "support/files.h"
#include "table/cells.h"
#include "table/table_file.h"
#include "table/table_pages.h"
#include "ui/file_dialog.h"
#include "ui/messages.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

namespace table {
namespace {

namespace command = resources::table_command;
using platform::WindowEvent;
using ui::Event;

constexpr platform::Font table_font{.height = 12, .bold = true};
constexpr int heading_rows = 4;

// The result sets in alphabetical order, and which of them the window shows.
struct Sets {
    std::vector<std::string> names;
    std::size_t current = 0;

    std::vector<std::string> all_or_current(bool all) const {
        // There must be at least one name when all is false, since current is 0 even for an empty
        // list.
        return all ? names : std::vector{names[current]};
    }
};

Sets sets_of(const ResultsTable& table, const TableSources& sources) {
    Sets sets;
    if (sources.results) {
        sets.names = execution::build_result_name_list(*sources.results);
    }
    const auto chosen = std::find(sets.names.begin(), sets.names.end(), table.chosen_name);
    // A name that is empty or no longer in the list falls back to the first set.
    sets.current = chosen == sets.names.end() ? 0 : chosen - sets.names.begin();
    return sets;
}

void paint_results_table(platform::Window& window, platform::Canvas& canvas, const Table& table) {
    const ui::TextView view = ui::fit_text_view(
        window, canvas, {table.rows(), column_count * column_width, heading_rows});
    // Starts with the column that the left edge cuts through: scrolled to character 40, the index
    // is 40 / 18 = 2, and that column begins at character 36, left of the edge.
    for (int index = view.first_column / column_width; index < column_count; ++index) {
        const Column& column = table.columns[index];
        const int x = view.x(index * column_width);
        if (x >= canvas.size().width) {
            break;
        }
        for (int line = 0; line < 3; ++line) {
            canvas.text({x, view.line_y(line)}, column.heading[line]);
        }
        for (int row = view.first_row; row < view.end_row; ++row) {
            canvas.text({x, view.row_y(row)}, cell_text(table, column, row, Medium::screen));
        }
    }
}

void paint(ResultsTable& state, const TableSources& sources, platform::Canvas& canvas) {
    canvas.set_font(table_font);
    const Sets sets = sets_of(state, sources);
    if (sets.names.empty()) {
        state.window->set_title(unavailable);
        ui::fit_text_view(*state.window, canvas, {});
        return;
    }
    // Storing the name that was found pins the choice: after a fallback, the same set stays shown
    // even if a new one is later sorted before it.
    state.chosen_name = sets.names[sets.current];
    const Table table = make_table(*sources.results, state.chosen_name);
    state.window->set_title(title(table));
    paint_results_table(*state.window, canvas, table);
}

void SAVETABLMSGPROC(ui::Dialog& dialog, const ui::DialogEvent& event, bool& save_all) {
    if (event.kind == Event::opened) {
        dialog.set_checked(resources::file_dialog::save_all_results);
    } else if (event.kind == Event::accept) {
        // Written only on acceptance, so a dialog closed in another way leaves the caller's value
        // alone.
        save_all = dialog.checked(resources::file_dialog::save_all_results);
    }
}

void write_results_table_file(const std::filesystem::path& path, const TableSources& sources,
                              const std::vector<std::string>& names) {
    std::error_code error;
    try {
        // The cursor object ends with the try block, before any message is shown. After
        // std::bad_alloc, error is still clear, so only one message appears.
        const platform::WaitCursor wait;
        error = support::replace_file(
            path, table_file_text(*sources.results, names, sources.data_file()));
    } catch (const std::bad_alloc&) {
        platform::show_message(
            ui::filled(resources::table_not_saved, resources::table_needs_memory));
    }
    if (error) {
        const std::string reason = path.string() + ":  " + error.message() + ".";
        platform::show_message(ui::filled(resources::table_not_saved, reason.c_str()));
    }
}

void save_as(const ResultsTable& table, const TableSources& sources) {
    bool save_all = true;
    const auto path = ui::choose_file(resources::SAVE_TABLE,
                                      [&](ui::Dialog& dialog, const ui::DialogEvent& event) {
                                          SAVETABLMSGPROC(dialog, event, save_all);
                                      });
    if (!path || !ui::may_overwrite(*path, std::string(column_width, ' '))) {
        return;
    }
    // The sets are listed after the dialogs have closed, so the file holds the results as they are
    // then; if there are none left, nothing is written.
    if (const Sets sets = sets_of(table, sources); !sets.names.empty()) {
        write_results_table_file(*path, sources, sets.all_or_current(save_all));
    }
}

void print_results_table(const ResultsTable& table, const TableSources& sources) {
    printing::print(printing::Purpose::table, sources.printers, [&](const printing::Paper& paper) {
        const bool all = sources.printers.table.results == printing::ResultsToPrint::all;
        std::vector<printing::Document> documents;
        // Printing only the current set needs a set to exist, which is why menu_state grays the
        // command when the list is empty.
        for (const std::string& name : sets_of(table, sources).all_or_current(all)) {
            documents.push_back(
                table_pages(make_table(*sources.results, name), sources.data_file(), paper));
        }
        return documents;
    });
}

void MODLLISTMSGPROC(ui::Dialog& dialog, const ui::DialogEvent& event, const Sets& sets,
                     std::string& chosen_name) {
    switch (event.kind) {
    case Event::opened:
        dialog.set_items(resources::result_set_list, sets.names);
        break;
    case Event::double_clicked:
        dialog.accept();
        break;
    case Event::accept:
        // Accepting with nothing selected keeps the earlier choice.
        if (dialog.selection(resources::result_set_list)) {
            chosen_name = dialog.text(resources::result_set_list);
        }
        break;
    default:
        break;
    }
}

platform::MenuState menu_state(const ResultsTable& table, const TableSources& sources) {
    const Sets sets = sets_of(table, sources);
    platform::MenuState menu;
    menu.gray_unless(!sets.names.empty(),
                     {command::save_as, command::print, command::select_results});
    menu.gray_unless(sources.printers.table.printer.has_value(), {command::print});
    menu.gray_unless(sets.current > 0, {command::previous_model});
    // Adding 1 on the left avoids size() - 1, which for an empty list would wrap round to a huge
    // number and enable the command.
    menu.gray_unless(sets.current + 1 < sets.names.size(), {command::next_model});
    return menu;
}

void carry_out(int chosen, ResultsTable& table, const TableSources& sources) {
    const Sets sets = sets_of(table, sources);
    switch (chosen) {
    case command::save_as:
        save_as(table, sources);
        break;
    case command::print_setup:
        printing::choose_table_printer(sources.printers);
        break;
    case command::print:
        print_results_table(table, sources);
        break;
    case command::select_results:
        ui::run_dialog(resources::MODEL_FOR_TABLE, MODLLISTMSGPROC, sets, table.chosen_name);
        break;
    case command::previous_model:
        // menu_state grays this command at the first set. If it came anyway, current - 1 would
        // wrap round, and at() would throw std::out_of_range instead of reading outside the list.
        // The same holds for the next model at the end of the list.
        table.chosen_name = sets.names.at(sets.current - 1);
        break;
    case command::next_model:
        table.chosen_name = sets.names.at(sets.current + 1);
        break;
    default:
        break;
    }
    // A newly chosen name shows only through this repaint, since the cases above draw nothing
    // themselves.
    refresh_results_table(table);
}

void RSLTTABLWNDPROC(const WindowEvent& event, ResultsTable& table, const TableSources& sources) {
    switch (event.kind) {
    case WindowEvent::Kind::paint:
        paint(table, sources, *event.canvas);
        break;
    case WindowEvent::Kind::command:
        carry_out(event.command, table, sources);
        break;
    case WindowEvent::Kind::close:
        // An empty window pointer is how the functions below know that the table is closed.
        table.window.reset();
        break;
    default:
        break;
    }
}

// Where the window first opens, measured as dialogs are: in the desktop font's average character
// width and line height.
platform::Rect first_frame() {
    const platform::Rect desktop = platform::desktop_area();
    const platform::Size unit = platform::dialog_base_units();
    // Multiplying first keeps the fraction until the one division: a width of 8 gives 254 * 8 / 32
    // = 63. With a line height of 16 and a desktop that starts at 0, 0, the frame runs from 63, 45
    // to 591, 453.
    const int left = desktop.left + 254 * unit.width / 32;
    const int top = desktop.top + 91 * unit.height / 32;
    return {left, top, left + 66 * unit.width, top + 204 * unit.height / 8};
}

} // namespace

void open_results_table(ResultsTable& table, const TableSources& sources) {
    if (!table.window) {
        // A window that is already open is only brought forward and keeps its choice. A new one
        // starts with the first set, as sets_of finds no match for an empty name.
        table.chosen_name.clear();
        // Both callbacks hold table by reference and sources by copy, so table must stay where it
        // is for as long as the window exists.
        table.window = ui::open_window(
            resources::RSLTTABL, first_frame(),
            [&table, sources](platform::Window&, const WindowEvent& event) {
                RSLTTABLWNDPROC(event, table, sources);
            },
            [&table, sources] { return menu_state(table, sources); });
    }
    table.window->activate();
}

void refresh_results_table(ResultsTable& table) {
    // Does nothing while the window is closed, so callers need not check first.
    if (table.window) {
        table.window->repaint();
    }
}

} // namespace table
