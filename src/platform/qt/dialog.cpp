/*
 * Carries out the public dialog calls on the DialogBox that each Dialog owns. Controls are looked
 * up by id: find gives null for a control of another type, so one method can serve several kinds,
 * while get throws. Both throw for an id the dialog does not have. Texts pass through the
 * conversions that keep odd bytes, and changes made here are kept from reaching the procedure as
 * if the user had made them.
 */
#include "platform/dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

#include "platform/application.h"
#include "platform/qt/controls.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/frame.h"
#include "platform/qt/toolkit.h"

namespace platform {

// The box keeps a reference to this object and passes it to the procedure with every event.
Dialog::Dialog(const DialogResource& resource, DialogProcedure procedure)
    : box_(std::make_unique<qt::DialogBox>(*this, resource, std::move(procedure))) {}

Dialog::~Dialog() = default;

void Dialog::show(Modality modality) {
    box_->start(modality);
}

// Blocks in a nested event loop until the dialog ends. If the procedure ends it while it handles
// the opened event, the wait returns at once.
bool Dialog::run() {
    box_->start(Modality::modal);
    box_->wait_for_end();
    return box_->was_accepted;
}

void Dialog::end(bool accepted) {
    box_->finish(accepted);
}

bool Dialog::is_open() const {
    return box_->is_open;
}

void Dialog::keep_open() {
    // This answers the event in progress: the box clears the mark before it sends the next one.
    box_->kept_open = true;
}

bool Dialog::kept_open() const {
    return box_->kept_open;
}

// Takes the same path as the OK button, so the procedure gets an accept event and may keep the
// dialog open. end() closes it without asking.
void Dialog::accept() {
    box_->try_to_finish(true);
}

// A field or label gives its text; a list or combo box gives the text of its selected row, or an
// empty string when no row is selected.
std::string Dialog::text(int id) const {
    if (const auto* field = box_->find<QLineEdit>(id)) {
        return qt::from_qt(field->text());
    }
    if (const auto* value = box_->find<QLabel>(id)) {
        return qt::from_qt(value->text());
    }
    const std::optional<int> row = selection(id);
    return row ? items(id).at(*row) : "";
}

void Dialog::set_text(int id, const std::string& text) {
    if (auto* field = box_->find<QLineEdit>(id)) {
        // setText does not emit textEdited, the signal the box listens to, so the procedure gets
        // no changed event.
        field->setText(qt::to_qt_keeping_bytes(text));
    } else {
        box_->get<QLabel>(id).setText(qt::to_qt_keeping_bytes(text));
    }
}

void Dialog::filter_keys(int id, KeyFilter filter) {
    box_->get<qt::Field>(id).filter = filter;
}

bool Dialog::enabled(int id) const {
    return box_->get<QWidget>(id).isEnabled();
}

void Dialog::enable(int id, bool enabled) {
    box_->get<QWidget>(id).setEnabled(enabled);
}

void Dialog::focus(int id) {
    box_->give_focus(box_->get<QWidget>(id));
}

bool Dialog::checked(int id) const {
    return box_->get<QRadioButton>(id).isChecked();
}

void Dialog::set_checked(int id, bool checked) {
    auto& radio = box_->get<QRadioButton>(id);
    // An exclusive group does not let go of its mark.
    radio.group()->setExclusive(checked);
    // This emits toggled, which updates the tab stops of the group, but not clicked, which would
    // reach the procedure.
    radio.setChecked(checked);
    // Must be restored, or the next click could leave two marks in the group.
    radio.group()->setExclusive(true);
}

std::vector<std::string> Dialog::items(int id) const {
    const auto* combo = box_->find<QComboBox>(id);
    // Both kinds keep their rows in an item model, so one loop can read either.
    const QAbstractItemModel& rows = *(combo ? combo->model() : box_->get<QListWidget>(id).model());
    std::vector<std::string> texts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        texts.push_back(qt::from_qt(rows.index(row, 0).data().toString()));
    }
    return texts;
}

void Dialog::set_items(int id, const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) {
        texts.append(qt::to_qt_keeping_bytes(item));
    }
    // Sorting comes before the rows are added, so row numbers in selection() and select() refer to
    // the sorted order, not to that of the argument.
    if (box_->placed(id).control->list.sorted) {
        texts.sort(Qt::CaseInsensitive);
    }
    // While this lives, the widget's signals are held back and the procedure hears nothing of the
    // refill.
    const QSignalBlocker silence(box_->get<QWidget>(id));
    if (auto* combo = box_->find<QComboBox>(id)) {
        combo->clear();
        combo->addItems(texts);
        // Adding rows to an empty combo box selects the first, so the selection is taken away
        // again.
        combo->setCurrentIndex(-1);
    } else {
        box_->get<QListWidget>(id).clear();
        box_->get<QListWidget>(id).addItems(texts);
    }
}

std::optional<int> Dialog::selection(int id) const {
    if (const auto* combo = box_->find<QComboBox>(id)) {
        return combo->currentIndex() >= 0 ? std::optional(combo->currentIndex()) : std::nullopt;
    }
    // The selection is asked for rather than the current row, since a list can have its cursor on
    // a row that is not selected.
    const QModelIndexList rows = box_->get<QListWidget>(id).selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional(rows.front().row());
}

void Dialog::select(int id, std::optional<int> row) {
    const QSignalBlocker silence(box_->get<QWidget>(id));
    if (auto* combo = box_->find<QComboBox>(id)) {
        combo->setCurrentIndex(row.value_or(-1));
    } else if (row) {
        box_->get<QListWidget>(id).setCurrentRow(*row, QItemSelectionModel::ClearAndSelect);
    } else {
        // The cursor stays on its row, and the next arrow key in a ListBox selects that row.
        box_->get<QListWidget>(id).clearSelection();
    }
}

void Dialog::set_colour(int id, Colour colour) {
    auto& swatch = box_->get<qt::Swatch>(id);
    swatch.colour = colour;
    // The colour is a plain member, so the repaint has to be requested here.
    swatch.update();
}

Size Dialog::size() const {
    return {box_->frameSize().width(), box_->frameSize().height()};
}

void Dialog::move(Point top_left) {
    box_->move(top_left.x, top_left.y);
}

Rect main_client_area() {
    const qt::Frame* main = qt::toolkit().main_frame();
    if (main == nullptr) {
        return desktop_area();
    }
    // The rectangle is in screen coordinates, with right and bottom just past the area: a client
    // of 800 by 600 at (100, 50) gives 100, 50, 900, 650.
    return qt::from_qt(QRect(main->client->mapToGlobal(QPoint(0, 0)), main->client->size()));
}

} // namespace platform
