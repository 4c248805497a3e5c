// What the driver's parts share. Tests do not include this.
#pragma once

#include <QPointer>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "driver/driver.h"

namespace driver {

struct Handle {
    QPointer<QWidget> widget;

    bool is_open() const { return widget && widget->isVisible(); }

    template <typename Widget>
    Widget& as() const {
        if (!is_open()) {
            throw std::logic_error("the window or dialog has closed");
        }
        return dynamic_cast<Widget&>(*widget);
    }
};

inline std::shared_ptr<Handle> handle_of(QWidget* widget) {
    return std::make_shared<Handle>(Handle{widget});
}

void deliver_events();

// Gives a window the keyboard, as a click on its title bar would.
void activate(QWidget& window);

void press_key(QWidget& window, const std::string& key);

} // namespace driver
