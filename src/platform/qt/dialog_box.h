// The widget behind a Dialog: it turns what the user does into dialog events.
#pragma once

#include <QDialog>
#include <QEventLoop>
#include <stdexcept>

#include "platform/dialog.h"
#include "platform/qt/dialog_layout.h"

namespace platform::qt {

class DialogBox : public QDialog {
public:
    DialogBox(Dialog& owner, const DialogResource& dialog_resource, DialogProcedure procedure);
    ~DialogBox() override;

    const PlacedControl& placed(int id) const;

    // The widget of a control if it is of that type, else null.
    template <typename Widget>
    Widget* find(int id) const {
        return dynamic_cast<Widget*>(placed(id).widget);
    }

    template <typename Widget>
    Widget& get(int id) const {
        Widget* widget = find<Widget>(id);
        if (widget == nullptr) {
            throw std::out_of_range("control " + std::to_string(id) + " is of another kind");
        }
        return *widget;
    }

    // Null when the dialog has no such button, or the widget is no control of it.
    const PlacedControl* button_with(ButtonRole role) const;
    const PlacedControl* control_of(const QWidget* widget) const;

    void start(Modality modality);
    void wait_for_end();
    bool is_waited_for() const { return loop_.isRunning(); }
    void finish(bool with_ok);

    // Sends accept or cancel, and ends the dialog unless the procedure keeps it open.
    void try_to_finish(bool with_ok);
    void request_help();
    void give_focus(QWidget& widget);

    Dialog& dialog;
    const DialogResource resource;
    bool is_open = false;
    bool was_accepted = false;
    bool kept_open = false;

private:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

    void listen_to(const PlacedControl& placed_control);
    void send(DialogEvent::Kind kind, int id = 0);
    void send_from_user(DialogEvent::Kind kind, int id);
    void pressed(const Control& button);
    void focus_moved(QWidget* now);
    bool check_left_field();
    void focus_first_control();

    DialogProcedure procedure_;
    std::vector<PlacedControl> controls_;
    QEventLoop loop_;
    int events_in_progress_ = 0;
    const PlacedControl* focused_ = nullptr;
    int left_field_ = 0; // left by the user and not checked yet
};

} // namespace platform::qt
