// Qt's menus, filled from a Menu and its state.
#pragma once

#include <QAction>
#include <QMenu>
#include <vector>

#include "platform/menu.h"

namespace platform::qt {

class Frame;

// An item or a popup, which knows its place for F1.
class MenuEntry : public QAction {
public:
    MenuEntry(QWidget& menu, Frame& owner, const MenuItem& item, std::vector<int> place);

    Frame& frame;
    const int command;
    const std::vector<int> path;
};

// Each popup of the bar takes the frame's menu state when it opens.
void fill_menu_bar(QWidget& bar, Frame& frame);

// Closes the menus and asks for help on what was highlighted; false when `menu` is none of ours.
bool request_menu_help(QWidget& menu);

} // namespace platform::qt
