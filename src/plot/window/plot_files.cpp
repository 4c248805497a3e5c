// Save plot as, and Draw from file.
#include "platform/metafile.h"
#include "plot/render_plot.h"
#include "plot/window/plot_window.h"
#include "resources/file_dialogs.h"
#include "resources/plot_window.h"
#include "support/files.h"
#include "ui/file_dialog.h"
#include "ui/messages.h"

namespace plot {
namespace {

// Says why, when there is none.
std::optional<platform::Drawing> read_plot_file(const std::filesystem::path& file) {
    const std::string name = file.filename();
    const support::FileContent content = support::read_regular_file(file);
    if (content.error) {
        // A missing file has a message of its own; any other failure is shown with the system's
        // reason.
        platform::show_message(content.error == std::errc::no_such_file_or_directory
                                   ? ui::filled(resources::plot_file_missing, name.c_str())
                                   : ui::filled(resources::plot_file_unreadable, name.c_str(),
                                                content.error.message().c_str()));
        return std::nullopt;
    }
    std::optional<platform::Drawing> drawing = platform::decode_metafile(content.text);
    if (!drawing) {
        platform::show_message(ui::filled(resources::not_a_plot_file, name.c_str()));
    }
    return drawing;
}

} // namespace

// Draws the view afresh from the current sources and does not look at state.record or at text
// tables, so callers must deal with those first. The slot's window must be open, as its client
// size becomes the size of the picture.
std::string write_plot_metafile(const PlotSlot& slot, const PlotEnvironment& environment) {
    platform::Canvas canvas(slot.window->client_size());
    render_plot(canvas, slot.state.view, environment.sources());
    return platform::encode_metafile(canvas.drawing());
}

void save_plot_as(const PlotSlot& slot, const PlotEnvironment& environment) {
    const std::optional<std::filesystem::path> file = ui::choose_file(resources::SAVE_PLOT_FILE);
    if (!file || !ui::may_overwrite(*file, resources::cannot_save_plot.caption)) {
        return;
    }
    const std::optional<TextTable> table = shown_table(slot.state, environment, Medium::file);
    // A text display is saved as comma-separated text, anything else as a metafile.
    const std::string content =
        table ? comma_separated(*table) : write_plot_metafile(slot, environment);
    if (const std::error_code error = support::replace_file(*file, content)) {
        platform::show_message(
            ui::filled(resources::cannot_save_plot, file->c_str(), error.message().c_str()));
    }
}

void draw_from_file(PlotWindowState& state) {
    const auto back_to_current_data = [&](ui::Dialog& dialog, const ui::DialogEvent& event) {
        if (event.kind == ui::Event::clicked &&
            event.control == resources::file_dialog::plot_current_data) {
            // Clearing the record is enough to leave the saved plot, because painting, the title
            // and shown_table all test it before they turn to current data.
            state.record.reset();
            dialog.end(true);
        }
    };
    const auto file = ui::choose_file(resources::DRAW_FROM_PLOT, back_to_current_data);
    // Without a chosen file there is nothing to read, and the record stays as the dialog left it.
    if (!file) {
        return;
    }
    // The record is replaced only once the file has been read and decoded, so after a failure the
    // window keeps what it showed. The decoded drawing is stored, and repainting does not need the
    // file again.
    if (std::optional<platform::Drawing> drawing = read_plot_file(*file)) {
        state.record = PlotWindowRecord{*file, std::move(*drawing)};
    }
}

} // namespace plot
