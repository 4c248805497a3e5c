// Print plot. A plot of the current data goes through a temporary metafile, so that it prints
// exactly as it would once saved.
#include <cstdio>

#include "platform/metafile.h"
#include "platform/scaling.h"
#include "plot/dialogs/plot_dialogs.h"
#include "plot/text/text_display.h"
#include "plot/window/plot_window.h"
#include "resources/plot_dialogs.h"
#include "resources/plot_window.h"
#include "support/files.h"
#include "ui/messages.h"

namespace plot {
namespace {

constexpr const char* scale_section = "PlotScaleFactor";
constexpr const char* scale_key = "ScaleFactor";
constexpr int title_height = 14; // in device units

// The first free one of TRELKPLT.100 to TRELKPLT.999, newly created.
std::optional<std::filesystem::path> create_print_file(const std::filesystem::path& directory) {
    for (int number = 100; number <= 999; ++number) {
        const std::filesystem::path file = directory / support::format("TRELKPLT.%3d", number);
        if (std::FILE* created = std::fopen(file.c_str(), "wx")) {
            std::fclose(created);
            return file;
        }
    }
    return std::nullopt;
}

// The file is gone again before any dialog opens, so no way out of the job can leave it behind.
std::optional<platform::Drawing> through_print_file(const std::string& metafile) {
    std::error_code ignored;
    std::optional<std::filesystem::path> file = create_print_file(".");
    if (!file) {
        file = create_print_file(std::filesystem::temp_directory_path(ignored));
    }
    if (!file) {
        return std::nullopt;
    }
    const std::error_code error = support::replace_file(*file, metafile);
    const support::FileContent content = support::read_regular_file(*file);
    std::filesystem::remove(*file, ignored);
    return error ? std::nullopt : platform::decode_metafile(content.text);
}

std::optional<double> ask_scale_factor(platform::Profile& profile) {
    std::string factor = profile.value(scale_section, scale_key).value_or("");
    if (!ui::run_dialog(resources::PRN_SCALE_FACTOR, SCALEPLOTMSGPROC, factor)) {
        return std::nullopt;
    }
    if (const std::error_code error = profile.write({{scale_section, scale_key, factor}})) {
        platform::show_message(ui::filled(resources::print_scale_not_stored, profile.path().c_str(),
                                          error.message().c_str()));
    }
    return support::parse_real(factor);
}

void print_picture(const platform::Drawing& picture, const std::string& title,
                   const PlotEnvironment& environment) {
    const std::optional<double> factor = ask_scale_factor(environment.profile);
    if (!factor) {
        return;
    }
    printing::print(
        printing::Purpose::plot, environment.printers, [&](const printing::Paper& paper) {
            platform::Canvas page(paper.size);
            printing::draw_centred(page, {.height = title_height * paper.device_unit, .bold = true},
                                   paper.margin, title);
            page.play(platform::scaled(picture, *factor * paper.device_unit,
                                       {paper.margin, 2 * paper.margin}));
            return std::vector<printing::Document>{{page.drawing()}};
        });
}

} // namespace

void print_plot(const PlotSlot& slot, const PlotEnvironment& environment) {
    const PlotWindowState& state = slot.state;
    if (const auto table = shown_table(state, environment, Medium::paper)) {
        const std::string title = window_title(state, environment);
        printing::print(
            printing::Purpose::plot, environment.printers, [&](const printing::Paper& paper) {
                return std::vector<printing::Document>{print_text_display(paper, title, *table)};
            });
    } else if (state.record) {
        print_picture(state.record->drawing,
                      "Plot drawn from file:  " + state.record->file.filename().string(),
                      environment);
    } else if (const auto picture = through_print_file(write_plot_metafile(slot, environment))) {
        print_picture(*picture,
                      display_title(state.view.display_kind) + ":  " +
                          workspace::current_path(environment.data),
                      environment);
    } else {
        platform::show_message(resources::no_temporary_print_file);
    }
}

} // namespace plot
