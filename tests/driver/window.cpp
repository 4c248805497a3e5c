/*
 * Works a main window through its menus, keys, wheel and close box, and reads back its menu state,
 * scroll bars and last drawing. Menu questions and commands walk the whole menu tree afresh,
 * letting each popup update itself first, so the answers fit the window's present state. Actions
 * go to the live frame, which the handle refuses to give once the window has closed.
 */
#include <QTest>
#include <QWheelEvent>

#include "driver/handle.h"
#include "platform/qt/conversions.h"
#include "platform/qt/frame.h"

namespace driver {

using platform::qt::Frame;
using platform::qt::MenuEntry;

namespace {

// Depth first, with a popup ahead of its own items. The cast relies on each action that is not a
// separator being a MenuEntry.
void collect(const QWidget& menu, std::vector<MenuEntry*>& entries) {
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            entries.push_back(static_cast<MenuEntry*>(action));
        }
        if (action->menu() != nullptr) {
            // Must come before the popup's actions are read, since its handlers may enable, check
            // or replace them.
            Q_EMIT action->menu()->aboutToShow();
            collect(*action->menu(), entries);
        }
    }
}

// Every item and popup, as the menus would show them now. Valid until the next call.
std::vector<MenuEntry*> menu_entries(const Handle& handle) {
    std::vector<MenuEntry*> entries;
    collect(*handle.as<Frame>().menu_bar, entries);
    return entries;
}

// Null when no entry has the command; the first in menu order if several do.
MenuEntry* find_item(const Handle& handle, int command) {
    for (MenuEntry* entry : menu_entries(handle)) {
        if (entry->command == command) {
            return entry;
        }
    }
    return nullptr;
}

MenuEntry& item(const Handle& handle, int command) {
    MenuEntry* entry = find_item(handle, command);
    if (entry == nullptr) {
        throw std::out_of_range("no menu item " + std::to_string(command));
    }
    return *entry;
}

// Opens the menus down to the entry at the path, and presses F1 there.
void press_f1_at(Frame& frame, std::vector<int> path) {
    activate(frame);
    // The path needs at least one position, and the first must lead to a popup. Positions count
    // separators too. For {1, 2}, the bar's entry 1 is made active, then entry 2 of its popup, and
    // that popup gets the key. For {1} the loop does not run, and F1 goes to the popup with no
    // item active.
    QAction* entry = frame.menu_bar->actions().at(path.front());
    frame.menu_bar->setActiveAction(entry);
    QMenu* menu = entry->menu();
    menu->setActiveAction(nullptr);
    for (std::size_t level = 1; level < path.size(); ++level) {
        menu = entry->menu();
        entry = menu->actions().at(path[level]);
        menu->setActiveAction(entry);
    }
    QTest::keyClick(menu, Qt::Key_F1);
    deliver_events();
}

} // namespace

bool Window::is_open() const {
    return handle_->is_open();
}

const platform::WindowResource& Window::resource() const {
    return handle_->as<Frame>().resource;
}

std::string Window::title() const {
    deliver_events();
    return handle_->as<Frame>().windowTitle().toStdString();
}

platform::Rect Window::frame() const {
    return platform::qt::from_qt(handle_->as<Frame>().frameGeometry());
}

std::vector<int> Window::enabled_commands() const {
    std::vector<int> commands;
    for (const MenuEntry* entry : menu_entries(*handle_)) {
        // Entries with command 0 are not commands that a test could choose, so they are passed
        // over.
        if (entry->command != 0 && entry->isEnabled()) {
            commands.push_back(entry->command);
        }
    }
    return commands;
}

bool Window::enabled(int command) const {
    return item(*handle_, command).isEnabled();
}

bool Window::checked(int command) const {
    return item(*handle_, command).isChecked();
}

std::string Window::item_text(int command) const {
    const MenuEntry* entry = find_item(*handle_, command);
    return entry != nullptr ? entry->text().toStdString() : "";
}

void Window::choose(int command) {
    activate(handle_->as<Frame>());
    // Looked up after the window is activated, and used at once, as the entry is valid only until
    // the menus are walked again.
    MenuEntry& entry = item(*handle_, command);
    if (!entry.isEnabled()) {
        throw std::logic_error("command " + std::to_string(command) + " is grayed");
    }
    entry.trigger();
    deliver_events();
}

void Window::help_on_item(int command) {
    // Only the path of the item is used, so this does not refuse a grayed one.
    press_f1_at(handle_->as<Frame>(), item(*handle_, command).path);
}

void Window::help_on_popup(const std::vector<int>& path) {
    press_f1_at(handle_->as<Frame>(), path);
}

void Window::press(const std::string& key) {
    press_key(handle_->as<Frame>(), key);
}

void Window::turn_wheel(int notches_down) {
    // Qt counts 120 for one notch of a common wheel, and a negative y turns it towards the user.
    // Two notches down give -240; a negative count turns the wheel up.
    constexpr int notch = 120;
    QWheelEvent event({}, {}, {}, QPoint(0, -notch * notches_down), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&handle_->as<Frame>(), &event);
    deliver_events();
}

int Window::scroll_position(platform::Axis axis) const {
    return handle_->as<Frame>().bar(axis).value();
}

int Window::scroll_maximum(platform::Axis axis) const {
    return handle_->as<Frame>().bar(axis).maximum();
}

// A scroll bar that comes or goes changes the client area, so one try may not be enough.
void Window::resize(platform::Size client) {
    auto& window = handle_->as<Frame>();
    for (int tries = 0; tries < 3; ++tries) {
        // Adds what the client area lacks to the outer size. With a window 800 wide, a client of
        // 780 and 640 wanted, the window becomes 660. If a scroll bar then takes 16 from the
        // client, the next pass adds 16; once the client fits, a pass changes nothing.
        window.resize(window.size() + QSize(client.width, client.height) - window.client->size());
        deliver_events();
    }
}

void Window::close() {
    activate(handle_->as<Frame>());
    handle_->as<Frame>().close();
    deliver_events();
}

platform::Drawing Window::drawing() const {
    deliver_events();
    return handle_->as<Frame>().drawing;
}

std::vector<std::string> Window::texts() const {
    std::vector<std::string> found;
    for (const platform::Text& text : platform::calls_of<platform::Text>(drawing())) {
        found.push_back(text.text);
    }
    return found;
}

// Looks in one drawn text at a time, so a phrase that was painted in two pieces is not found.
bool Window::shows(const std::string& part_of_a_text) const {
    const std::vector<std::string> all = texts();
    return std::any_of(all.begin(), all.end(), [&](const std::string& text) {
        return text.find(part_of_a_text) != std::string::npos;
    });
}

void Window::save_picture(const std::string& png_path) const {
    handle_->as<Frame>().grab().save(QString::fromStdString(png_path));
}

} // namespace driver
