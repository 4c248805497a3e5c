/*
 * Turns widget signals and focus changes into events for the dialog's procedure. The constructor
 * lays out the controls and connects them; start sends the opened event and shows the window, and
 * finish hides it and releases whoever waits. Input passes through send_from_user, pressed or
 * try_to_finish to send, which calls the procedure. A field that was left is remembered in
 * left_field_ and checked before the next user event is sent. events_in_progress_ holds back most
 * input while the procedure runs.
 */
#include "platform/qt/dialog_box.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "platform/qt/controls.h"
#include "platform/qt/conversions.h"
#include "platform/qt/toolkit.h"

namespace platform::qt {

using Event = DialogEvent::Kind;

// The controls are laid out from the member resource, not from the parameter, because the placed
// controls point into the description they were built from. The member must therefore be declared
// before controls_.
DialogBox::DialogBox(Dialog& owner, const DialogResource& dialog_resource,
                     DialogProcedure procedure)
    : dialog(owner), resource(dialog_resource), procedure_(std::move(procedure)),
      controls_(lay_out(*this, resource.body)) {
    setWindowTitle(to_qt(resource.caption));
    for (const PlacedControl& control : controls_) {
        listen_to(control);
    }
    connect(&toolkit(), &QApplication::focusChanged, this,
            [this](QWidget* /*before*/, QWidget* now) { focus_moved(now); });

    // The layout gives the dialog a fixed size taken from its contents, so the caption's width has
    // to enter as a strut. The cast relies on the QVBoxLayout that lay_out installs.
    static_cast<QBoxLayout*>(layout())->addStrut(width_for_caption(*this));
    // Settles the size now, before the dialog is first shown.
    layout()->activate();
}

// The widgets outlive the members, and still signal while they are taken down.
DialogBox::~DialogBox() {
    disconnect(&toolkit(), nullptr, this, nullptr);
    for (const PlacedControl& control : controls_) {
        disconnect(control.widget, nullptr, this, nullptr);
    }
}

void DialogBox::listen_to(const PlacedControl& placed_control) {
    const Control& control = *placed_control.control;
    // The lambdas may hold a reference to the control, as it lies in resource and lives as long as
    // the box. Most of the signals below come from the user alone; itemSelectionChanged also
    // follows changes by code, so Dialog blocks signals there.
    const auto sends = [this, &control](Event kind) {
        return [this, kind, &control] { send_from_user(kind, control.id); };
    };
    if (auto* field = find<QLineEdit>(control.id)) {
        connect(field, &QLineEdit::textEdited, this, sends(Event::changed));
    } else if (auto* list = find<QListWidget>(control.id)) {
        connect(list, &QListWidget::itemSelectionChanged, this, sends(Event::changed));
        connect(list, &QListWidget::doubleClicked, this, sends(Event::double_clicked));
    } else if (auto* combo = find<QComboBox>(control.id)) {
        connect(combo, &QComboBox::activated, this, sends(Event::changed));
    } else if (auto* button = find<QAbstractButton>(control.id)) {
        connect(button, &QAbstractButton::clicked, this, [this, &control] { pressed(control); });
    }
    // A push button was already connected as a QAbstractButton above, so this test stands outside
    // the chain.
    if (auto* button = find<QPushButton>(control.id)) {
        // With an OK button, Enter can press a default button. Without one no button may become
        // the default, and keyPressEvent takes over.
        button->setAutoDefault(button_with(ButtonRole::ok) != nullptr);
        button->setDefault(control.role == ButtonRole::ok);
    }
}

// Returns the first control with this id. Controls with id 0 are not in the list.
const PlacedControl& DialogBox::placed(int id) const {
    for (const PlacedControl& candidate : controls_) {
        if (candidate.control->id == id) {
            return candidate;
        }
    }
    throw std::out_of_range(resource.caption + " has no control " + std::to_string(id));
}

const PlacedControl* DialogBox::button_with(ButtonRole role) const {
    for (const PlacedControl& candidate : controls_) {
        if (candidate.control->role == role) {
            return &candidate;
        }
    }
    return nullptr;
}

const PlacedControl* DialogBox::control_of(const QWidget* widget) const {
    for (const PlacedControl& candidate : controls_) {
        if (candidate.widget == widget) {
            return &candidate;
        }
    }
    return nullptr;
}

void DialogBox::start(Modality modality) {
    // Must be set before the event, as send drops everything while the dialog is closed. The
    // procedure may already end the dialog in its answer, hence the test after it.
    is_open = true;
    send(Event::opened);
    if (!is_open) {
        return;
    }
    // A focus that the procedure chose during the opened event is kept, unless that control is
    // disabled.
    if (focused_ == nullptr || !focused_->widget->isEnabled()) {
        focus_first_control();
    }
    setModal(modality == Modality::modal);

    // It stays above the window in use without being its child, which would go when that goes.
    if (const QWidget* front = toolkit().front_window()) {
        // Forces the native window into being; until then windowHandle() is null.
        winId();
        windowHandle()->setTransientParent(front->windowHandle());
    }
    show();
}

void DialogBox::wait_for_end() {
    // If the dialog has ended already, its quit is past and exec would wait for another.
    if (is_open) {
        loop_.exec(QEventLoop::DialogExec);
    }
}

void DialogBox::finish(bool with_ok) {
    is_open = false;
    // The result is stored before the loop is released, because Dialog::run reads it as soon as
    // the wait returns.
    was_accepted = with_ok;
    hide();
    loop_.quit();
}

void DialogBox::try_to_finish(bool with_ok) {
    const PlacedControl* button = button_with(with_ok ? ButtonRole::ok : ButtonRole::cancel);
    // Drops a pending check, so a check still in the queue finds 0 and does nothing.
    left_field_ = 0;
    send(with_ok ? Event::accept : Event::cancel, button != nullptr ? button->control->id : 0);
    // The procedure may have ended the dialog itself, and its result must not be overwritten.
    if (is_open && !kept_open) {
        finish(with_ok);
    }
}

void DialogBox::request_help() {
    send(Event::help);
}

void DialogBox::send(Event kind, int id) {
    if (!is_open) {
        return;
    }
    // Cleared for each event, so afterwards it holds the answer to this one.
    kept_open = false;
    // A counter and not a flag, since a radio button or a help request can send an event while
    // another is in progress.
    ++events_in_progress_;
    procedure_(dialog, {kind, id});
    --events_in_progress_;
}

// Ignores what happens while the procedure runs, such as signals caused by its own changes. If the
// procedure refuses the field left before, the event is dropped.
void DialogBox::send_from_user(Event kind, int id) {
    if (events_in_progress_ == 0 && check_left_field()) {
        send(kind, id);
    }
}

void DialogBox::pressed(const Control& button) {
    if (button.kind == Control::Kind::radio) {
        // Its mark has moved already, so the procedure must learn of it whatever the check says.
        send(Event::clicked, button.id);
    } else if (button.role == ButtonRole::plain) {
        // A mnemonic presses the button and leaves the focus where it is.
        if (focused_ != nullptr && focused_->control->kind == Control::Kind::edit) {
            // No focus change will report this field, so it is noted here and send_from_user
            // checks it before the click goes out.
            left_field_ = focused_->control->id;
        }
        send_from_user(Event::clicked, button.id);
    } else if (button.role == ButtonRole::help) {
        request_help();
    } else if (events_in_progress_ == 0) {
        try_to_finish(button.role == ButtonRole::ok);
    }
}

// Esc and the close box.
void DialogBox::reject() {
    // A dialog that is not closable ignores the request, and so does one whose procedure is still
    // at work.
    if (resource.closable && events_in_progress_ == 0) {
        try_to_finish(false);
    }
}

// Without an OK button, Enter presses the button that has the focus and no other.
void DialogBox::keyPressEvent(QKeyEvent* event) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button != nullptr && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
    } else {
        QDialog::keyPressEvent(event);
    }
}

// A field is left only for another control of the dialog: a message box or the help viewer takes
// the focus without leaving it. The check waits until Qt has finished moving the focus.
void DialogBox::focus_moved(QWidget* now) {
    const PlacedControl* reached = control_of(now);
    if (reached == nullptr || reached == focused_) {
        return;
    }
    // From here on the reached control counts as focused, even while the focus is in another
    // window. Coming back to it is then no move.
    const PlacedControl* left = std::exchange(focused_, reached);
    if (left != nullptr && left->control->kind == Control::Kind::edit &&
        reached->control->role == ButtonRole::plain && events_in_progress_ == 0) {
        // Moving to a control whose role is not plain, such as OK or Cancel, notes no field for
        // checking.
        left_field_ = left->control->id;
        QMetaObject::invokeMethod(
            this, [this] { check_left_field(); }, Qt::QueuedConnection);
    }
}

// False when the procedure refused the field.
bool DialogBox::check_left_field() {
    // Taken out before the event is sent, so the queued call and a following click cannot both
    // check the same field.
    const int field = std::exchange(left_field_, 0);
    if (field == 0 || !placed(field).widget->isEnabled()) {
        return true;
    }
    send(Event::check, field);
    // The procedure refuses by calling keep_open during the check.
    return !kept_open;
}

void DialogBox::give_focus(QWidget& widget) {
    // Set before the focus moves, so that focus_moved sees no change and does not check the field
    // being left.
    focused_ = control_of(&widget);
    widget.setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
        field->selectAll();
    }
}

void DialogBox::focus_first_control() {
    for (const PlacedControl& candidate : controls_) {
        if (candidate.widget->isEnabled() && candidate.widget->focusPolicy() != Qt::NoFocus) {
            const auto* radio = qobject_cast<QRadioButton*>(candidate.widget);
            // In a radio group the focus goes to the marked button, even if another one comes
            // first.
            QWidget* marked = radio != nullptr ? radio->group()->checkedButton() : nullptr;
            give_focus(marked != nullptr ? *marked : *candidate.widget);
            return;
        }
    }
}

} // namespace platform::qt
