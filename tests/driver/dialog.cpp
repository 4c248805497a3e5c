/*
 * Acts on a live dialog box as a user would, and reads its state back. Each call finds the box
 * again through the handle, which throws once the dialog has closed. Typing, clicking and
 * selecting go through reach, which moves the focus first, so that the field being left can react,
 * and they leave the control alone if the focus did not arrive. They deliver the waiting events
 * before returning, so a test can check the consequences at once.
 */
#include <QComboBox>
#include <QTest>

#include "driver/handle.h"
#include "platform/qt/controls.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_box.h"

namespace driver {

using platform::ButtonRole;
using platform::qt::DialogBox;

namespace {

// Moves the focus to a control as a click would. Null when the field that this leaves refused.
template <typename Widget>
Widget* reach(const Handle& handle, int id) {
    auto& box = handle.as<DialogBox>();
    auto& widget = box.get<Widget>(id);
    if (!widget.isEnabled()) {
        throw std::logic_error("control " + std::to_string(id) + " is disabled");
    }
    activate(box);
    widget.setFocus(Qt::MouseFocusReason);
    deliver_events();
    // Delivering the events may have closed the dialog or sent the focus back, so the handle is
    // asked first: the box may no longer exist when is_open() is false.
    return handle.is_open() && box.focusWidget() == &widget ? &widget : nullptr;
}

int row_of(const Dialog& dialog, int list, const std::string& text) {
    const std::vector<std::string> rows = dialog->items(list);
    const auto found = std::find(rows.begin(), rows.end(), text);
    if (found == rows.end()) {
        throw std::out_of_range("list " + std::to_string(list) + " has no row \"" + text + "\"");
    }
    return static_cast<int>(found - rows.begin());
}

int button_with(const Handle& handle, ButtonRole role) {
    const platform::qt::PlacedControl* button = handle.as<DialogBox>().button_with(role);
    if (button == nullptr) {
        throw std::out_of_range("the dialog has no such button");
    }
    return button->control->id;
}

void send_key(QWidget& field, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &event);
}

} // namespace

bool Dialog::is_open() const {
    return handle_->is_open();
}

const platform::DialogResource& Dialog::resource() const {
    return handle_->as<DialogBox>().resource;
}

const platform::Dialog* Dialog::operator->() const {
    return &handle_->as<DialogBox>().dialog;
}

// 0 when the focus is on nothing that the box has placed as a control.
int Dialog::focused() const {
    const auto& box = handle_->as<DialogBox>();
    const platform::qt::PlacedControl* placed = box.control_of(box.focusWidget());
    return placed != nullptr ? placed->control->id : 0;
}

platform::Colour Dialog::colour(int sample) const {
    return handle_->as<DialogBox>().get<platform::qt::Swatch>(sample).colour;
}

platform::Rect Dialog::frame() const {
    return platform::qt::from_qt(handle_->as<DialogBox>().frameGeometry());
}

void Dialog::type(int field, const std::string& text) {
    auto* edit = reach<QLineEdit>(*handle_, field);
    if (edit == nullptr) {
        return;
    }
    // With everything selected, the first key replaces the old text: "15" becomes "2", not "152".
    // An empty text sends no characters, so Delete has to clear the selection.
    edit->selectAll();
    if (text.empty()) {
        send_key(*edit, Qt::Key_Delete);
    }
    // Goes by whole code points, so that a character outside the basic plane arrives as one key
    // with both its surrogates.
    for (const char32_t character : QString::fromStdString(text).toUcs4()) {
        send_key(*edit, Qt::Key_unknown, QString::fromUcs4(&character, 1));
    }
    deliver_events();
}

void Dialog::click(int button) {
    if (auto* reached = reach<QAbstractButton>(*handle_, button)) {
        reached->click();
        deliver_events();
    }
}

void Dialog::select(int list, const std::string& row) {
    QWidget* widget = reach<QWidget>(*handle_, list);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(row_of(*this, list, row));
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user.
        Q_EMIT combo->activated(combo->currentIndex());
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        box->setCurrentRow(row_of(*this, list, row), QItemSelectionModel::ClearAndSelect);
    }
    deliver_events();
}

void Dialog::double_click(int list, const std::string& row) {
    select(list, row);
    // Reached again, because the handlers that select ran may have moved the focus; if they closed
    // the dialog, this throws.
    if (auto* box = reach<QListWidget>(*handle_, list)) {
        Q_EMIT box->doubleClicked(box->currentIndex());
        deliver_events();
    }
}

void Dialog::press(const std::string& key) {
    press_key(handle_->as<DialogBox>(), key);
}

void Dialog::ok() {
    // Found by role, so the test needs no id. A disabled button still throws, in reach.
    click(button_with(*handle_, ButtonRole::ok));
}

void Dialog::cancel() {
    click(button_with(*handle_, ButtonRole::cancel));
}

void Dialog::help() {
    click(button_with(*handle_, ButtonRole::help));
}

void Dialog::close() {
    handle_->as<DialogBox>().close();
    deliver_events();
}

void Dialog::save_picture(const std::string& png_path) const {
    handle_->as<DialogBox>().grab().save(QString::fromStdString(png_path));
}

} // namespace driver
