// F1 in TRELK's own menus and dialogs brings up the topic that explains them.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "resources/filters.h"
#include "resources/main_window.h"
#include "resources/plot_dialogs.h"
#include "resources/plot_window.h"
#include "resources/results_table.h"
#include "ui/dialogs.h"
#include "ui/windows.h"

namespace {

using namespace platform;

struct ContextHelp : testing::Test {
    // The windows need no behaviour of their own, so their procedure is empty. The one listed item
    // gives the menu the item 2 that a case below asks about.
    std::unique_ptr<Window> open(const WindowResource& resource) {
        return ui::open_window(
            resource, {0, 0, 600, 400}, [](auto&, auto&) {},
            [] { return MenuState{.listed = {item(2, "QOLMAR")}}; });
    }

    // The desktop is declared first, so it exists before the windows open and outlives them.
    driver::Desktop desktop;
    std::unique_ptr<Window> main = open(resources::main_window());
    std::unique_ptr<Window> plot = open(resources::plot_window());
    std::unique_ptr<Window> table = open(resources::RSLTTABL);
};

struct Asked {
    const char* window;
    // The path leads down from the menu bar with one position for each level, so {3, 1} names a
    // popup inside another.
    std::vector<int> popup; // empty for the item
    int item;
    // The request is the help file and the context number; the topic is the Markdown file found
    // for it. One topic may serve several contexts, which its name lists: 1250 leads to the file
    // that starts with 1200-1250-1500.
    const char* request;
    const char* topic;
};

TEST_F(ContextHelp, F1InAnOpenMenuShowsTheTopicOfTheItemOrPopup) {
    const Asked cases[] = {
        {"TRELK", {}, 1250, "TRELK/1250", "1200-1250-1500-11000-save.md"},
        {"TRELK", {3, 1}, 0, "TRELK/4100", "4100-combinations.md"},
        {"TRELK",
         {},
         2,
         "TRELK/2",
         "2..65-2150-2151-2300-5000-5050-5100-27000-28000-applications.md"},
        {"PLOT", {2, 5}, 0, "PLOT/3300", "3300-reliability.md"},
        {"PLOT", {}, 3500, "PLOT/3500", "3500-model-bias.md"},
        {"RSLTTABL", {2}, 0, "RSLTTABL/3000", "3000-7050-7150-7200-help-menu.md"},
    };
    for (const Asked& asked : cases) {
        driver::Window window = desktop.window(asked.window);
        if (asked.popup.empty()) {
            window.help_on_item(asked.item);
        } else {
            window.help_on_popup(asked.popup);
        }
        EXPECT_EQ(desktop.help_shown(), asked.request);
        EXPECT_EQ(desktop.help_topic(), asked.topic) << asked.request;
    }
}

TEST_F(ContextHelp, F1OrHelpInADialogShowsItsTopicAndLeavesItOpen) {
    // The checks stand inside the step because the dialog is open only while run_dialog() runs.
    // The step must also close it, or run_dialog() would not return; cancelling makes the result
    // false.
    desktop.expect_dialog("Subset Failure Data", [&](driver::Dialog& dialog) {
        dialog.press("F1");
        EXPECT_EQ(desktop.help_shown(), "TRELK/26000");
        EXPECT_EQ(desktop.help_topic(), "3425-3450-26000-severity.md");
        // Asking for help must not count as an answer to the dialog.
        EXPECT_TRUE(dialog.is_open());
        dialog.cancel();
    });
    EXPECT_FALSE(ui::run_dialog(resources::SELSEVER, [](auto&, auto&) {}));

    desktop.expect_dialog("Reliability", [&](driver::Dialog& dialog) {
        dialog.help();
        EXPECT_EQ(desktop.help_shown(), "PLOT/33000");
        EXPECT_EQ(desktop.help_topic(), "33000-reliability-interval.md");
        dialog.cancel();
    });
    EXPECT_FALSE(ui::run_dialog(resources::RELIABILITY, [](auto&, auto&) {}));
}

} // namespace
