/*
 * Puts Qt's event loop, posted actions, the beep and the wait cursor behind plain functions that
 * share the state held by toolkit().
 */
#include "platform/application.h"

#include <QScreen>

#include "platform/qt/conversions.h"
#include "platform/qt/toolkit.h"

namespace platform {

using qt::toolkit;

Application::Application(const std::string& name) : toolkit_(std::make_unique<qt::Toolkit>(name)) {}

Application::~Application() = default;

void run_message_loop() {
    // A quit may come before the loop starts. The flag remembers it, and exec is then skipped.
    if (!toolkit().quit_requested) {
        toolkit().message_loop.exec();
    }
}

void quit() {
    toolkit().quit_requested = true;
    toolkit().message_loop.quit();
}

void pump_messages() {
    QCoreApplication::processEvents();
}

void post(std::function<void()> action) {
    // The queued connection makes the action run later from the event loop, even if the caller is
    // on the toolkit's own thread.
    QMetaObject::invokeMethod(&toolkit(), std::move(action), Qt::QueuedConnection);
}

Rect desktop_area() {
    return qt::from_qt(QGuiApplication::primaryScreen()->availableGeometry());
}

void beep() {
    ++toolkit().beeps;
    QApplication::beep();
}

WaitCursor::WaitCursor() {
    // Override cursors form a stack, so nested objects are fine: each destructor takes off one
    // entry.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration through offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif
