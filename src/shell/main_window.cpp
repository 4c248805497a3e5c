/*
 * Opens the main window and routes its events: painting draws the data listing, commands go to
 * run_command, and a second callback asks main_menu_state what to gray. Both callbacks hold the
 * application by reference, so it must outlive the window.
 */
#include "shell/main_window.h"

#include "platform/application.h"
#include "platform/help.h"
#include "resources/main_window.h"
#include "shell/data_listing.h"
#include "shell/main_menu.h"
#include "shell/model_commands.h"
#include "ui/windows.h"

namespace shell {
namespace {

using platform::WindowEvent;

void WNDPROC(Application& app, platform::Window& window, const WindowEvent& event) {
    switch (event.kind) {
    case WindowEvent::Kind::paint:
        paint_data_listing(window, *event.canvas, app.data);
        break;
    case WindowEvent::Kind::command:
        run_command(app, event.command);
        break;
    // Closing the window takes the same path as the Exit command, so the two cannot come to
    // differ.
    case WindowEvent::Kind::close:
        run_command(app, resources::main_command::exit);
        break;
    case WindowEvent::Kind::focus:
        platform::set_help_directory(app.profile.value("HelpDir", "Directory").value_or(""));
        break;
    default:
        break;
    }
}

// A desktop of 1920 by 1080 at the origin gives left 5, top 5, right 640 + 10 = 650 and bottom
// 1075.
platform::Rect left_third_of_screen() {
    constexpr int margin = 5;
    const platform::Rect desktop = platform::desktop_area();
    return {desktop.left + margin, desktop.top + margin,
            desktop.left + desktop.width() / 3 + 2 * margin, desktop.bottom - margin};
}

} // namespace

void open_main_window(Application& app) {
    app.window = ui::open_window(
        resources::main_window(), left_third_of_screen(),
        [&app](platform::Window& window, const WindowEvent& event) { WNDPROC(app, window, event); },
        [&app] { return main_menu_state(app); });
    // Comes after the window is stored, because loading may already show a message about unusable
    // models.
    load_models(app);
}

} // namespace shell
