// Menus as data, and the state that grays and checks their items.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    enum class Kind { command, heading, popup, separator, listed_items };

    Kind kind = Kind::command;
    int command = 0;
    std::string text = {}; // "&" marks the mnemonic; what follows a tab is shown at the right
    std::vector<MenuItem> items = {};
};

using Menu = std::vector<MenuItem>;

inline MenuItem item(int command, std::string text) {
    return {MenuItem::Kind::command, command, std::move(text)};
}

// An item in bold that titles those below it. It sends its command like any other.
inline MenuItem menu_heading(int command, std::string text) {
    return {MenuItem::Kind::heading, command, std::move(text)};
}

inline MenuItem popup(std::string text, Menu items) {
    return {MenuItem::Kind::popup, 0, std::move(text), std::move(items)};
}

inline MenuItem separator() {
    return {MenuItem::Kind::separator};
}

// Stands for MenuState::listed.
inline MenuItem listed_items() {
    return {MenuItem::Kind::listed_items};
}

// Every command is enabled and unchecked unless it is named here.
struct MenuState {
    std::set<int> grayed;
    std::set<int> checked;
    Menu listed; // the items that are known only at run time

    void gray_unless(bool available, std::initializer_list<int> commands) {
        if (!available) {
            grayed.insert(commands);
        }
    }
};

// A function key that sends a command, unless that is grayed.
struct Accelerator {
    int function_key = 0; // 3 is F3
    int command = 0;
};

} // namespace platform
