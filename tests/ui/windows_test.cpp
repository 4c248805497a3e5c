/*
 * A sample window with menus, an accelerator and a scrolled text is opened on a driven desktop,
 * and the tests act on it as a user would. Its events come back to the fixture, which records the
 * commands and the last painted view. Menu state is asked for through a callback, so a test
 * changes the menus by assigning the fixture's state. The last test measures tab stops on a canvas
 * without a window.
 */
#include "ui/windows.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/application.h"
#include "ui/dialogs.h"
#include "ui/scrolling.h"
#include "ui/tabs.h"

namespace {

using namespace platform;
using testing::ElementsAre;

// The accelerator pairs function key 3 with command 1500; the F3 in the item's text is what the
// user reads. The listed_items entry marks where the items of MenuState::listed appear.
const WindowResource sample{
    .name = "PLOT",
    .title = "Sample",
    .menu = {popup("&File", {item(1100, "&Open"), item(1200, "&Save"), item(1500, "E&xit\tF3")}),
             popup("&Edit", {item(2100, "&Type"), separator(),
                             popup("&Programs", {item(2151, "&Notepad"), listed_items()})}),
             popup("&Help", {item(7200, "&Index"), item(7150, "&Keys"), item(7050, "&Help")})},
    .accelerators = {{3, 1500}}};

// Member order matters. The desktop comes first, and the window follows everything its callbacks
// touch, so it is destroyed before them. The user handle is looked up by name and needs the window
// to exist.
struct Windows : testing::Test {
    void procedure(Window& self, const WindowEvent& event) {
        if (event.kind == WindowEvent::Kind::paint) {
            // The font is set before fitting, because the number of rows and columns that fit
            // depends on it.
            event.canvas->set_font(listing_font());
            view = ui::fit_text_view(self, *event.canvas, extent);
        } else if (event.kind == WindowEvent::Kind::command) {
            commands.push_back(event.command);
        } else if (event.kind == WindowEvent::Kind::close) {
            window.reset();
        }
    }

    driver::Desktop desktop;
    MenuState state{.grayed = {1200}, .checked = {2100}, .listed = {item(2, "QOLMAR")}};
    ui::TextExtent extent;
    ui::TextView view;
    std::vector<int> commands;
    std::unique_ptr<Window> window =
        ui::open_window(sample, {0, 0, 400, 300}, std::bind_front(&Windows::procedure, this),
                        [this] { return state; });
    driver::Window user = desktop.window("PLOT");
};

TEST_F(Windows, MenusAndAcceleratorsFollowTheState) {
    EXPECT_THAT(user.enabled_commands(), ElementsAre(1100, 1500, 2100, 2151, 2, 7200, 7150, 7050));
    EXPECT_TRUE(user.checked(2100));
    user.choose(2);
    user.press("F3");

    // The whole state is replaced, so 1200 is enabled again, the check mark is gone and the listed
    // item 2 disappears. The second F3 then adds no command, as 1500 is grayed.
    state = {.grayed = {1500}};
    EXPECT_THAT(user.enabled_commands(), ElementsAre(1100, 1200, 2100, 2151, 7200, 7150, 7050));
    EXPECT_FALSE(user.checked(2100));
    user.press("F3");
    EXPECT_THAT(commands, ElementsAre(2, 1500));
}

TEST_F(Windows, AnAcceleratorReachesItsWindowFromAnother) {
    const Window other({.name = "RSLTTABL"}, {400, 0, 800, 300}, [](auto&, auto&) {}, {});
    desktop.window("RSLTTABL").press("F3");
    EXPECT_THAT(commands, ElementsAre(1500));
}

TEST_F(Windows, ACommandThatArrivesBehindADialogIsDropped) {
    user.press("Up"); // makes the window active, so that choosing delivers nothing early
    std::unique_ptr<Dialog> dialog;
    // The posted call opens the modal dialog before the chosen command arrives. The pointer lives
    // outside the lambda so that the dialog stays open until the test ends.
    post([&] { dialog = ui::open_dialog({.caption = "First"}, Modality::modal); });
    user.choose(1100);
    EXPECT_THAT(commands, ElementsAre());
}

TEST_F(Windows, F1ExplainsInsteadOfRunning) {
    const std::pair<int, const char*> items[] = {{1100, "PLOT/1100"},  {1200, "PLOT/1200"},
                                                 {2151, "PLOT/2151"},  {7150, "PLOT/keys"},
                                                 {7200, "PLOT/index"}, {7050, "WINHELP/index"}};
    for (const auto& [command, topic] : items) {
        user.help_on_item(command);
        EXPECT_EQ(desktop.help_shown(), topic);
    }
    // A popup is addressed by zero-based positions from the menu bar down, and separators count:
    // {1, 2} is Edit, then its third entry, Programs.
    user.help_on_popup({2});
    EXPECT_EQ(desktop.help_shown(), "PLOT/3000");
    user.help_on_popup({1, 2});
    EXPECT_EQ(desktop.help_shown(), "PLOT/2150");

    // The keys item shows help by itself, so its command does not reach the procedure and 1100 is
    // the sole one recorded.
    user.choose(7150);
    EXPECT_EQ(desktop.help_shown(), "PLOT/keys");
    user.choose(1100);
    EXPECT_THAT(commands, ElementsAre(1100));
}

TEST_F(Windows, ItsOwnProcedureMayDestroyIt) {
    // The procedure resets the owning pointer while the close event is still being handled, so the
    // window must not touch itself after that call.
    user.close();
    EXPECT_TRUE(desktop.windows().empty());
}

TEST_F(Windows, ScrollingStopsWhereTheLastPageFillsTheWindow) {
    const FontMetrics metrics = font_metrics(listing_font());
    extent = {.rows = 40, .columns = 52, .heading_rows = 3};
    // Three of the 33 lines hold the heading, which leaves 30 rows a page and 40 - 30 = 10 as the
    // last first row. Across, 52 - 50 columns leave 2.
    user.resize({50 * metrics.average_width + 10, 33 * metrics.line_height});
    EXPECT_EQ(user.scroll_maximum(Axis::vertical), 10);
    EXPECT_EQ(user.scroll_maximum(Axis::horizontal), 2);

    // The steps build on one another: PgDown from row 1 would reach 31 but stops at 10, and Down
    // there stays.
    const std::pair<const char*, int> steps[] = {{"Up", 0},    {"Down", 1}, {"PgDown", 10},
                                                 {"Down", 10}, {"Up", 9},   {"PgUp", 0}};
    for (const auto& [key, first_row] : steps) {
        user.press(key);
        EXPECT_EQ(view.first_row, first_row) << key;
    }
    // Two notches move six rows from the top, three a notch.
    user.turn_wheel(2);
    user.press("Right");
    EXPECT_EQ(view.first_row, 6);
    EXPECT_EQ(view.x(0), 3 - metrics.average_width);

    extent.rows = 12;
    // The view is computed while painting, so the new extent shows after a repaint has been
    // settled. Twelve rows fit on one page, which pulls the first row from 6 back to 0.
    window->repaint();
    desktop.settle();
    EXPECT_EQ(view.first_row, 0);
    EXPECT_EQ(view.end_row, 12);
}

TEST(Tabs, LeadToTheNextStopUnlessTheTextIsAtOne) {
    driver::start_application();
    Canvas canvas({});
    canvas.set_font(listing_font());
    // The stops seen here lie at columns 7, 15 and 23. In the second text the tabs at columns 0
    // and 7 add nothing, and the one after the 8 adds seven blanks to reach 15.
    EXPECT_EQ(ui::expand_tabs("  1\t9.000000e+000\t  1", canvas), "  1    9.000000e+000     1");
    EXPECT_EQ(ui::expand_tabs("\t1234567\t8\t9", canvas), "12345678       9");
    EXPECT_EQ(ui::next_tab_stop(152), 151);
}

} // namespace
