/*
 * Sets up the application object and watches the events of its windows. An event filter on the
 * application remembers which frame was last active, for front_window, and turns F1 into a request
 * for help. The style supports this by letting the selection rest on grayed menu items and by
 * making that selection visible.
 */
#include "platform/qt/toolkit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <clocale>

#include "platform/qt/dialog_box.h"
#include "platform/qt/frame.h"
#include "platform/qt/help_viewer.h"

namespace platform::qt {
namespace {

// The desktop's look, made fit for the keyboard: every menu item can be reached for F1.
class KeyboardStyle : public QProxyStyle {
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_Menu_AllowActiveAndDisabled:
        case SH_MenuBar_AltKeyNavigation:
        case SH_UnderlineShortcut:
            return 1;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // A disabled item can be selected only because styleHint allows it, so the tint is laid
        // over whatever the desktop's style has drawn.
        const bool grayed_but_reached =
            option->state.testFlag(State_Selected) && !option->state.testFlag(State_Enabled);
        if (element == CE_MenuItem && grayed_but_reached) {
            QColor tint = option->palette.color(QPalette::Active, QPalette::Highlight);
            // 50 of 255 is about a fifth opaque, so the item's text stays readable underneath.
            tint.setAlpha(50);
            painter->fillRect(option->rect, tint);
        }
    }
};

// Turns F1 in a dialog or a menu into a request for help; true when it did.
bool MAINHOOKPROC(QWidget& receiver, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F1) {
        return false;
    }
    // window() climbs to the top-level widget, so F1 in any field of a dialog finds the dialog
    // itself.
    if (auto* dialog = dynamic_cast<DialogBox*>(receiver.window())) {
        dialog->request_help();
        return true;
    }
    return request_menu_help(receiver);
}

} // namespace

Toolkit::Toolkit(const std::string& program_name)
    : Arguments{program_name}, QApplication(count, values) {
    // QApplication has just given printf and strtod the user's decimal sign.
    std::setlocale(LC_NUMERIC, "C");
    // Closing the last window does not end the event loop by itself.
    setQuitOnLastWindowClosed(false);
    setStyle(new KeyboardStyle);
    // A filter on the application object sees events before their receivers do, whichever widget
    // has the keyboard.
    installEventFilter(this);
}

Toolkit::~Toolkit() {
    // Objects passed to deleteLater would otherwise wait for an event loop that no longer runs.
    // They are deleted here while the application object still exists.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Frame* Toolkit::main_frame() const {
    for (Frame* frame : frames) {
        if (frame->resource.is_main) {
            return frame;
        }
    }
    return nullptr;
}

QWidget* Toolkit::front_window() const {
    if (QWidget* modal = activeModalWidget()) {
        return modal;
    }
    // The QPointer turns null when its frame is deleted, so a closed frame is never returned. A
    // hidden one gives way to the main frame.
    return last_active_ != nullptr && last_active_->isVisible() ? last_active_.data()
                                                                : main_frame();
}

bool Toolkit::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        if (auto* frame = dynamic_cast<Frame*>(receiver)) {
            last_active_ = frame;
        }
    }
    // The type tests come before the casts and make them valid. True stops the key press here;
    // activations are only noted and travel on.
    return event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
           MAINHOOKPROC(*static_cast<QWidget*>(receiver), *static_cast<QKeyEvent*>(event));
}

} // namespace platform::qt
