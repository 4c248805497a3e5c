/*
 * Carries out the portable window calls on a Qt frame, which each Window creates and shows in its
 * constructor and retires in its destructor.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/qt/conversions.h"
#include "platform/qt/frame.h"

namespace platform {

Window::Window(const WindowResource& resource, const Rect& frame, WindowProcedure procedure,
               MenuStateFunction menu_state)
    : frame_(new qt::Frame(*this, resource, frame, std::move(procedure), std::move(menu_state))) {
    frame_->show();
}

Window::~Window() {
    // The window's own procedure may destroy it, possibly while the frame is still delivering an
    // event, so the frame is not deleted directly.
    frame_->retire();
}

void Window::set_title(const std::string& title) {
    // Qt reads a single "[*]" as the place for its own mark of unsaved changes.
    frame_->setWindowTitle(qt::to_qt(title).replace("[*]", "[*][*]"));
}

Size Window::client_size() const {
    return {frame_->client->width(), frame_->client->height()};
}

void Window::repaint() {
    frame_->client->update();
}

void Window::activate() {
    // Clears only the minimized bit, so a maximized window comes back maximized.
    frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    frame_->raise();
    frame_->activateWindow();
}

int Window::fit_scroll_bar(Axis axis, int total, int visible) {
    QScrollBar& bar = frame_->bar(axis);
    const int page = std::max(visible, 1);
    bar.setPageStep(page);
    // With 100 rows of which 30 fit, the range is 0 to 70; with 20 rows it is 0 to 0. Setting the
    // range also pulls the value inside it, so the value is read afterwards.
    bar.setRange(0, std::max(total - page, 0));
    return bar.value();
}

void Window::scroll_to_start() {
    frame_->bar(Axis::horizontal).setValue(0);
    frame_->bar(Axis::vertical).setValue(0);
}

} // namespace platform
