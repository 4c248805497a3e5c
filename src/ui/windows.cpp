/*
 * Puts a help layer in front of a window's own procedure. Each command is first offered to
 * run_help_command, and those it declines go on to the procedure. F1 in a menu is turned into a
 * context number, which takes the same test before it is looked up in the window's help file.
 */
#include "ui/windows.h"

#include "platform/help.h"
#include "resources/common.h"

namespace ui {
namespace {

using platform::WindowEvent;
namespace help_command = resources::help_command;

// False when the command is not one of the help commands.
bool run_help_command(const std::string& help_file, int command) {
    switch (command) {
    case help_command::popup:
    case help_command::help_for_help:
        platform::show_help_index("WINHELP");
        return true;
    case help_command::extended:
        // The command's own number serves as the context.
        platform::show_help_context(help_file, command);
        return true;
    case help_command::keys:
        platform::show_help_keyword(help_file, "keys");
        return true;
    case help_command::index:
        platform::show_help_index(help_file);
        return true;
    default:
        return false;
    }
}

int popup_context(const std::vector<int>& path) {
    // Position 2 of the menu bar gives 3000, and position 1 within it 3100. Levels below the
    // second do not count, and an empty path makes at() throw.
    const int in_menu_bar = 1000 * (path.at(0) + 1);
    return path.size() == 1 ? in_menu_bar : in_menu_bar + 50 * (path[1] + 1);
}

void show_menu_help(const std::string& help_file, const WindowEvent& event) {
    // Command 0 marks a popup, which is identified by its position instead. F1 on a help command's
    // item has the same effect as choosing that item.
    const int context = event.command != 0 ? event.command : popup_context(event.menu_path);
    if (!run_help_command(help_file, context)) {
        platform::show_help_context(help_file, context);
    }
}

} // namespace

std::unique_ptr<platform::Window> open_window(const platform::WindowResource& resource,
                                              const platform::Rect& frame,
                                              platform::WindowProcedure procedure,
                                              platform::MenuStateFunction menu_state) {
    auto with_help = [help_file = resource.name, own = std::move(procedure)](
                         platform::Window& window, const WindowEvent& event) {
        if (event.kind == WindowEvent::Kind::menu_help) {
            show_menu_help(help_file, event);
        } else if (event.kind != WindowEvent::Kind::command ||
                   !run_help_command(help_file, event.command)) {
            own(window, event);
        }
    };
    return std::make_unique<platform::Window>(resource, frame, with_help, std::move(menu_state));
}

} // namespace ui
