// A seeded monkey at all of TRELK's windows. MONKEY_COMMANDS and MONKEY_SEED make a longer or
// another round.

#include "harness/programs.h"
#include "shell/trelk_fixture.h"
#include "support/numbers.h"
#include "workspace/data_file.h"

#include <random>

namespace shell {
namespace {

using platform::Control;

int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return support::parse_integer(text ? text : "").value_or(usual);
}

struct Monkey : Trelk {
    template <typename T>
    T any_of(const std::vector<T>& choices) {
        return choices[random() % choices.size()];
    }

    void operate(driver::Dialog& dialog, const Control& control, bool asks_for_file) {
        const int id = control.id;
        if (!dialog->enabled(id) || (asks_for_file && id == resources::file_dialog::directories))
            return;
        switch (control.kind) {
        case Control::Kind::edit:
            return dialog.type(id, asks_for_file ? any_of(files) : any_of(numbers));
        case Control::Kind::list_box:
            if (!dialog->items(id).empty())
                dialog.double_click(id, any_of(dialog->items(id)));
            return;
        case Control::Kind::combo_box:
            if (!dialog->items(id).empty())
                dialog.select(id, any_of(dialog->items(id)));
            return;
        case Control::Kind::radio:
        case Control::Kind::colour_button:
        case Control::Kind::button:
            if (control.role == platform::ButtonRole::plain)
                dialog.click(id);
            return;
        default:
            return;
        }
    }

    // Until the dialog takes OK; one that can be cancelled gets three tries.
    void fill_in(driver::Dialog& dialog) {
        const platform::DialogResource resource = dialog.resource();
        const auto controls = platform::numbered_controls(resource.body);
        const bool asks_for_file = std::ranges::any_of(controls, [](const Control* control) {
            return control->id == resources::file_dialog::directories &&
                   control->kind == Control::Kind::list_box;
        });
        for (int attempt = 0; dialog.is_open() && (attempt < 3 || !resource.closable); ++attempt) {
            for (auto steps = random() % 8; steps > 0 && dialog.is_open(); --steps)
                operate(dialog, *any_of(controls), asks_for_file);
            for (const Control* control : controls)
                if (control->role == platform::ButtonRole::ok && dialog.is_open() &&
                    dialog->enabled(control->id))
                    dialog.ok();
        }
        if (dialog.is_open())
            dialog.close();
    }

    // Any command but those that exit, start other programs or print.
    void give_a_command() {
        driver::Window window = random() % 3 == 0 ? main_window() : any_of(desktop.windows());
        const bool is_main = window.resource().is_main;
        int number = any_of(window.enabled_commands());
        if (is_main && random() % 4 == 0 && window.enabled(command::run_models))
            number = command::run_models;
        const bool starts_or_exits = number < command::open || number == command::exit ||
                                     number == command::notepad || number == command::escape_to_dos;
        if (!(is_main && starts_or_exits) && !window.item_text(number).starts_with("&Print"))
            window.choose(number);
        if (!is_main && random() % 30 == 0 && window.is_open())
            window.close();
    }

    std::mt19937 random{static_cast<unsigned>(setting("MONKEY_SEED", 1))};
    const std::vector<std::string> data_files{"simulated-times.dat", "simulated-counts.dat"};
    const std::vector<std::string> files{data_files[0], data_files[1], "other", "missing/file"};
    const std::vector<std::string> numbers{"0",  "1",  "2",   "3",  "9",
                                           "25", "70", "0.5", "-1", "1e38"};
};

TEST_F(Monkey, NeitherCrashesNorSavesDataThatCannotBeLoaded) {
    desktop.on_unexpected([&](driver::Dialog& dialog) { fill_in(dialog); },
                          [&](const platform::Message&, const std::vector<Answer>& answers) {
                              return any_of(answers);
                          });
    for (int count = 0; count < setting("MONKEY_COMMANDS", 300); ++count) {
        if (count % 100 == 0) {
            start();
            for (const std::string& name : data_files)
                std::filesystem::copy_file(harness::source_path("examples/" + name), name,
                                           std::filesystem::copy_options::overwrite_existing);
            open(any_of(data_files));
        }
        const auto saved_at = app->data.file_time;
        give_a_command();
        if (app->data.file_time != saved_at && !app->data.path.empty()) {
            ASSERT_TRUE(std::holds_alternative<workspace::FailureDataWorkspace>(
                workspace::load_data_file(app->data.path)));
        }
    }
}

} // namespace
} // namespace shell
