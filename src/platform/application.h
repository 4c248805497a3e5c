// The connection to the desktop, and the message loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing.h"

namespace platform {

namespace qt {
class Toolkit;
}

// One must exist while windows, dialogs or fonts are in use.
class Application {
public:
    // The name titles message boxes that have no caption of their own.
    explicit Application(const std::string& name);
    ~Application();

private:
    std::unique_ptr<qt::Toolkit> toolkit_;
};

// Delivers events until quit() is called.
void run_message_loop();
void quit();

// Delivers the events that are waiting and returns: long work calls it between steps.
void pump_messages();

// Runs an action from the message loop, once the current event has been handled.
void post(std::function<void()> action);

// The part of the screen that windows may cover.
Rect desktop_area();

void beep();

// Shows the hourglass while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
