// Top-level windows: a menu bar over a white client area, with scroll bars when they are needed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/menu.h"

namespace platform {

namespace qt {
class Frame;
}

struct WindowResource {
    std::string name; // of the window class, and of its help file
    std::string title;
    Drawing icon;
    Menu menu;
    std::vector<Accelerator> accelerators = {}; // they work from every window of the program
    bool is_main = false;                       // dialogs centre themselves over the main window
};

struct WindowEvent {
    enum class Kind {
        paint,     // draw the whole client area on `canvas`; show no message here, post() it
        command,   // `command` was chosen from the menu or by its accelerator
        close,     // the user asks to close the window; it stays until it is destroyed
        focus,     // the window has become the active one
        menu_help, // F1 on the item `command`, or on the popup at `menu_path` when that is 0
    };

    Kind kind = Kind::paint;
    int command = 0;
    Canvas* canvas = nullptr;
    std::vector<int> menu_path = {}; // positions from the menu bar down; separators count
};

class Window;
using WindowProcedure = std::function<void(Window&, const WindowEvent&)>;

// Asked whenever a menu opens or an accelerator is pressed, so that nothing has to be refreshed.
using MenuStateFunction = std::function<MenuState()>;

enum class Axis { horizontal, vertical };

// The window is on the screen as long as this object lives. Its own procedure may destroy it. No
// event arrives before the constructor has returned.
class Window {
public:
    // `frame` is its place on the screen, title bar and borders included; what of it lies beyond
    // the desktop's edges is cut off.
    Window(const WindowResource& resource, const Rect& frame, WindowProcedure procedure,
           MenuStateFunction menu_state);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void set_title(const std::string& title);
    Size client_size() const;

    // Asks for a paint event.
    void repaint();

    // Brings the window to the front and gives it the keyboard.
    void activate();

    // Sets a bar for `total` rows or columns of which `visible` fit, and returns the first one to
    // show. Meant for the paint event: bars, wheel and arrow keys then scroll and repaint by
    // themselves. A bar with nothing to scroll is hidden.
    int fit_scroll_bar(Axis axis, int total, int visible);

    // Back to the first row and column.
    void scroll_to_start();

private:
    qt::Frame* frame_;
};

} // namespace platform
