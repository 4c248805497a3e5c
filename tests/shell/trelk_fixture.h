// The whole of TRELK, offscreen, with a configuration and a current directory of its own.
#pragma once

#include "driver/driver.h"
#include "harness/scratch_directory.h"
#include "resources/file_dialogs.h"
#include "resources/main_window.h"
#include "resources/model_selection.h"
#include "shell/main_window.h"

#include <gmock/gmock.h>

namespace shell {

namespace command = resources::main_command;
using platform::Answer;

struct Trelk : testing::Test {
    Trelk() {
        std::filesystem::current_path(directory.path);
        start();
    }
    ~Trelk() override { std::filesystem::current_path(usual_directory); }

    // Ends the program, if it is running, and starts it.
    void start() {
        app.reset();
        app.emplace(configuration.path);
        open_main_window(*app);
        desktop.settle();
    }

    driver::Window main_window() const { return desktop.window("TRELK"); }
    driver::Window plot_window(std::size_t index = 0) const {
        return desktop.window("PLOT", index);
    }

    void choose(int number) { main_window().choose(number); }
    bool enabled(int number) const { return main_window().enabled(number); }

    // A dialog in which these fields are filled and OK is pressed.
    void expect_form(const std::string& caption, const std::map<int, std::string>& fields) {
        desktop.expect_dialog(caption, [fields](driver::Dialog& dialog) {
            for (const auto& [field, text] : fields) {
                dialog.type(field, text);
            }
            dialog.ok();
        });
    }
    void expect_cancelled(const std::string& caption) {
        desktop.expect_dialog(caption, [](driver::Dialog& dialog) { dialog.cancel(); });
    }
    void expect_file_dialog(const std::string& caption, const std::filesystem::path& file) {
        expect_form(caption, {{resources::file_dialog::name, file.string()}});
    }

    void open(const std::filesystem::path& file) {
        expect_file_dialog("Open", file);
        choose(command::open);
    }
    void open_text(const std::string& text) { open(directory.write("data.dat", text)); }

    // The selection dialog, in which these models are added and "Run models" is pressed.
    void expect_selection(const std::vector<std::string>& models) {
        desktop.expect_dialog("Select and Execute Models", [models](driver::Dialog& dialog) {
            for (const std::string& model : models) {
                dialog.double_click(resources::model_lists::available, model);
            }
            dialog.ok();
        });
    }
    // For models without options.
    void run_models(const std::vector<std::string>& models) {
        expect_selection(models);
        choose(command::run_models);
    }

    // The working times, or the intervals' totals.
    std::vector<float> values() const {
        std::vector<float> found;
        for (const workspace::FailureTimeRecord& failure : app->data.working.times) {
            found.push_back(failure.time);
        }
        for (const workspace::FailureCountRecord& interval : app->data.working.counts) {
            found.push_back(interval.failures[0]);
        }
        return found;
    }

    // What a refused command must leave as it found it: data, windows and enabled commands.
    struct Scene {
        std::vector<float> values;
        std::string path;
        std::vector<std::string> titles;
        std::vector<int> enabled;
        bool operator==(const Scene&) const = default;
    };
    Scene scene() const {
        Scene now{
            values(), workspace::current_path(app->data), {}, main_window().enabled_commands()};
        for (const driver::Window& window : desktop.windows()) {
            now.titles.push_back(window.title());
        }
        return now;
    }

    const std::filesystem::path usual_directory = std::filesystem::current_path();
    harness::ScratchDirectory directory;
    harness::ScratchDirectory configuration;
    driver::Desktop desktop;
    std::optional<Application> app;
};

} // namespace shell
