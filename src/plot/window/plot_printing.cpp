// Print plot. A plot of the current data goes through a temporary metafile, so that it prints
// exactly as it would once saved.
#include <cerrno>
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

namespace fs = std::filesystem;

// The temporary metafile as it was read back, or why it could not be written or read.
struct PrintFile {
    fs::path path;
    std::error_code error; // file_exists when every name was taken
    std::optional<platform::Drawing> picture;
};

// The first free one of TRELKPLT.100 to TRELKPLT.999, newly created.
PrintFile create_print_file(const fs::path& directory) {
    for (int number = 100; number <= 999; ++number) {
        PrintFile file{directory / support::format("TRELKPLT.%3d", number)};
        if (std::FILE* created = std::fopen(file.path.c_str(), "wx")) {
            std::fclose(created);
            return file;
        }
        if (errno != EEXIST) {
            file.error = {errno, std::generic_category()};
            return file;
        }
    }
    return {.error = std::make_error_code(std::errc::file_exists)};
}

// The file is gone again before any dialog opens, so no way out of the job can leave it behind.
PrintFile print_file_in(const fs::path& directory, const std::string& metafile) {
    PrintFile file = create_print_file(directory);
    if (file.error) {
        return file;
    }
    file.error = support::replace_file(file.path, metafile);
    const support::FileContent content = support::read_regular_file(file.path);
    std::error_code ignored;
    fs::remove(file.path, ignored);
    if (!file.error) {
        file.error = content.error;
    }
    if (!file.error) {
        file.picture = platform::decode_metafile(content.text);
        file.error = file.picture ? std::error_code{} : std::make_error_code(std::errc::io_error);
    }
    return file;
}

// In the current directory, else in the temporary one. The current directory's reason for a
// failure is told, unless it was only that every name there was taken.
PrintFile through_print_file(const std::string& metafile) {
    std::error_code unknown;
    const PrintFile here = print_file_in(fs::current_path(unknown), metafile);
    if (!here.error) {
        return here;
    }
    const fs::path temporary = fs::temp_directory_path(unknown);
    if (unknown) {
        return here;
    }
    PrintFile there = print_file_in(temporary, metafile);
    return !there.error || here.error == std::errc::file_exists ? there : here;
}

void refuse_print_file(const PrintFile& file) {
    if (file.error == std::errc::file_exists) {
        platform::show_message(resources::no_temporary_print_file);
    } else {
        platform::show_message(ui::filled(resources::print_file_not_written, file.path.c_str(),
                                          file.error.message().c_str()));
    }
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
    } else if (const PrintFile file = through_print_file(write_plot_metafile(slot, environment));
               file.picture) {
        print_picture(*file.picture,
                      display_title(state.view.display_kind) + ":  " +
                          workspace::current_path(environment.data),
                      environment);
    } else {
        refuse_print_file(file);
    }
}

} // namespace plot
