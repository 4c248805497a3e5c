// The widget behind a Window.
#pragma once

#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include "platform/qt/menus.h"
#include "platform/window.h"

namespace platform::qt {

class Frame : public QWidget {
public:
    Frame(Window& window, const WindowResource& window_resource, const Rect& place,
          WindowProcedure procedure, MenuStateFunction menu_state);

    // Leaves the screen at once, and memory when no event of its own is being handled.
    void retire();

    MenuState menu_state() const;

    // Events other than paint are queued, so that no widget's code is on the stack while the
    // procedure opens dialogs or destroys windows.
    void post_event(const WindowEvent& event);
    void post_command(int command);

    QScrollBar& bar(Axis axis) const { return axis == Axis::vertical ? *vertical_ : *horizontal_; }

    const WindowResource resource;
    QMenuBar* const menu_bar;
    QWidget* const client;
    Drawing drawing; // as last painted

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void arrange();
    bool is_overtaken(const WindowEvent& event) const;
    void send(const WindowEvent& event);
    void paint_client();
    void show_needed_bars();
    void make_room_for_borders();

    Window* window_; // null once retired
    WindowProcedure procedure_;
    MenuStateFunction menu_state_;
    QScrollBar* const horizontal_;
    QScrollBar* const vertical_;
    bool painted_before_ = false;
};

} // namespace platform::qt
