/*
 * Builds Qt menus from MenuItems. The entries of the bar are made once, but what a popup of the
 * bar holds is deleted and built anew each time it opens, so that it shows the frame's current
 * state. Choosing an entry posts its command to the frame, while request_menu_help posts the
 * command and path of the highlighted one.
 */
#include "platform/qt/menus.h"

#include <QApplication>
#include <QMenuBar>

#include "platform/qt/conversions.h"
#include "platform/qt/frame.h"

namespace platform::qt {
namespace {

using Kind = MenuItem::Kind;

MenuEntry& append(QWidget& menu, Frame& frame, const MenuItem& item, std::vector<int> path) {
    // The position counts the entries already there, separators included: the second entry in the
    // third popup of the bar has the path {2, 1}.
    path.push_back(static_cast<int>(menu.actions().size()));
    auto* entry = new MenuEntry(menu, frame, item, std::move(path));
    menu.addAction(entry);
    return *entry;
}

void fill(const MenuEntry& popup, const Menu& items, const MenuState& state) {
    for (const MenuItem& item : items) {
        if (item.kind == Kind::listed_items) {
            // The listed items take the place of this item, which gets no entry or position
            // itself.
            fill(popup, state.listed, state);
            continue;
        }
        MenuEntry& entry = append(*popup.menu(), popup.frame, item, popup.path);
        if (item.kind == Kind::popup) {
            fill(entry, item.items, state);
            continue;
        }
        entry.setEnabled(!state.grayed.contains(item.command));
        // A click flips the mark of a checkable entry, but that does not last, as the popup is
        // refilled before it is seen again.
        entry.setCheckable(state.checked.contains(item.command));
        entry.setChecked(entry.isCheckable());
    }
}

void refill(const MenuEntry& popup, const Menu& items) {
    // Submenus are children of the popup, and clear() removes just the entries, so without this
    // they would pile up with each opening.
    qDeleteAll(popup.menu()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    popup.menu()->clear();
    fill(popup, items, popup.frame.menu_state());
}

QAction* highlighted(QWidget& widget) {
    if (auto* menu = qobject_cast<QMenu*>(&widget)) {
        // With nothing highlighted in an open menu, the entry that opened it is meant.
        return menu->activeAction() != nullptr ? menu->activeAction() : menu->menuAction();
    }
    auto* bar = qobject_cast<QMenuBar*>(&widget);
    return bar != nullptr ? bar->activeAction() : nullptr;
}

} // namespace

MenuEntry::MenuEntry(QWidget& menu, Frame& owner, const MenuItem& item, std::vector<int> place)
    : QAction(to_qt(item.text), &menu), frame(owner), command(item.command),
      path(std::move(place)) {
    setSeparator(item.kind == Kind::separator);
    if (item.kind == Kind::heading) {
        QFont bold;
        bold.setBold(true);
        setFont(bold);
    }
    if (item.kind == Kind::popup) {
        setMenu(new QMenu(&menu));
    } else {
        connect(this, &QAction::triggered, [this] { frame.post_command(command); });
    }
}

void fill_menu_bar(QWidget& bar, Frame& frame) {
    for (const MenuItem& item : frame.resource.menu) {
        const MenuEntry& popup = append(bar, frame, item, {});
        if (item.kind == Kind::popup) {
            // The references stay good: the entry belongs to the bar and the item to the frame's
            // constant resource.
            QObject::connect(popup.menu(), &QMenu::aboutToShow,
                             [&popup, &item] { refill(popup, item.items); });
        }
    }
}

bool request_menu_help(QWidget& menu) {
    const auto* entry = dynamic_cast<MenuEntry*>(highlighted(menu));
    if (entry == nullptr) {
        return false;
    }
    entry->frame.post_event({.kind = WindowEvent::Kind::menu_help,
                             .command = entry->command,
                             .menu_path = entry->path});
    while (QWidget* open = QApplication::activePopupWidget()) {
        open->close();
    }
    // The entry is still there, since closing a menu deletes nothing; its next opening does.
    entry->frame.setFocus();
    return true;
}

} // namespace platform::qt
