/*
 * Turns what happens to a top-level widget into WindowEvents for the window's procedure. Input
 * goes through post_event into the queue and from there to send, which drops it if the window is
 * retired or the request overtaken. Painting calls send directly and replays the drawing that the
 * procedure has made. The constructor adds the frame to the toolkit's list, where accelerators are
 * looked up, and retire takes it out again.
 */
#include "platform/qt/frame.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "platform/application.h"
#include "platform/qt/conversions.h"
#include "platform/qt/painting.h"
#include "platform/qt/toolkit.h"

namespace platform::qt {
namespace {

using Kind = WindowEvent::Kind;

struct ScrollKey {
    int key;
    Axis axis;
    QScrollBar::SliderAction action;
};

constexpr ScrollKey scroll_keys[] = {
    {Qt::Key_Up, Axis::vertical, QScrollBar::SliderSingleStepSub},
    {Qt::Key_Down, Axis::vertical, QScrollBar::SliderSingleStepAdd},
    {Qt::Key_PageUp, Axis::vertical, QScrollBar::SliderPageStepSub},
    {Qt::Key_PageDown, Axis::vertical, QScrollBar::SliderPageStepAdd},
    {Qt::Key_Home, Axis::vertical, QScrollBar::SliderToMinimum},
    {Qt::Key_End, Axis::vertical, QScrollBar::SliderToMaximum},
    {Qt::Key_Left, Axis::horizontal, QScrollBar::SliderSingleStepSub},
    {Qt::Key_Right, Axis::horizontal, QScrollBar::SliderSingleStepAdd},
};

// A window that would reach past an edge of the desktop ends at that edge, so that none of its
// borders, bars or buttons is out of reach.
Rect within_desktop(const Rect& place) {
    const Rect desktop = desktop_area();
    // The window is cut, not moved: a place from 1500 to 2300 on a desktop that ends at 1920
    // becomes 420 wide.
    return {std::max(place.left, desktop.left), std::max(place.top, desktop.top),
            std::min(place.right, desktop.right), std::min(place.bottom, desktop.bottom)};
}

// The frames are searched in the order of the toolkit's list, whichever has the focus, and the
// first match wins. Qt numbers the function keys in sequence, so function_key 3 matches Key_F1 +
// 2, which is F3.
void run_accelerator(int key) {
    for (Frame* frame : toolkit().frames) {
        for (const Accelerator& accelerator : frame->resource.accelerators) {
            if (key == Qt::Key_F1 + accelerator.function_key - 1) {
                frame->post_command(accelerator.command);
                return;
            }
        }
    }
}

} // namespace

Frame::Frame(Window& window, const WindowResource& window_resource, const Rect& place,
             WindowProcedure procedure, MenuStateFunction menu_state)
    : resource(window_resource), menu_bar(new QMenuBar(this)), client(new QWidget(this)),
      window_(&window), procedure_(std::move(procedure)), menu_state_(std::move(menu_state)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    setWindowTitle(to_qt(resource.title));
    setWindowIcon(to_icon(resource.icon));
    if (resource.is_main) {
        QApplication::setWindowIcon(windowIcon());
    }
    arrange();
    fill_menu_bar(*menu_bar, *this);
    const Rect kept = within_desktop(place);
    move(kept.left, kept.top);
    resize(kept.width(), kept.height());
    setFocus();
    toolkit().frames.push_back(this);
}

void Frame::arrange() {
    // Keeps the bar inside the window even on a desktop that has one shared menu bar.
    menu_bar->setNativeMenuBar(false);
    // Qt need not erase the background first, because paint_client fills the whole client.
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    // The client is a plain QWidget, so the frame paints it by catching its paint events in
    // eventFilter.
    client->installEventFilter(this);
    for (QScrollBar* scroll_bar : {horizontal_, vertical_}) {
        scroll_bar->setRange(0, 0);
        // A dragged slider reports its value when it is let go, which saves a repaint for each
        // step of the drag.
        scroll_bar->setTracking(false);
        scroll_bar->hide();
        connect(scroll_bar, &QScrollBar::valueChanged, client, [this] { client->update(); });
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->setMenuBar(menu_bar);
    grid->addWidget(client, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

// The procedure may retire its own window while send is still running, so deletion waits for the
// event loop. Until then the null window_ makes send drop queued events and menu_state return an
// empty state.
void Frame::retire() {
    window_ = nullptr;
    std::erase(toolkit().frames, this);
    hide();
    deleteLater();
}

MenuState Frame::menu_state() const {
    return window_ != nullptr && menu_state_ ? menu_state_() : MenuState{};
}

void Frame::post_event(const WindowEvent& event) {
    // The frame may be deleted before its turn in the queue comes; the QPointer is null then and
    // the event is dropped.
    post([frame = QPointer<Frame>(this), event] {
        if (frame) {
            frame->send(event);
        }
    });
}

void Frame::post_command(int command) {
    post_event({.kind = Kind::command, .command = command});
}

// While a request waited in the queue, an earlier one may have grayed it or opened a dialog.
bool Frame::is_overtaken(const WindowEvent& event) const {
    // An overtaken request is dropped, not kept for later. An open modal dialog stops commands and
    // closing, but not the other kinds of event.
    const bool blocked = QApplication::activeModalWidget() != nullptr;
    if (event.kind == Kind::command) {
        return blocked || menu_state().grayed.contains(event.command);
    }
    return event.kind == Kind::close && blocked;
}

void Frame::send(const WindowEvent& event) {
    if (window_ != nullptr && !is_overtaken(event)) {
        const WindowProcedure procedure = procedure_; // a copy outlives the window
        procedure(*window_, event);
    }
}

void Frame::show_needed_bars() {
    for (QScrollBar* scroll_bar : {horizontal_, vertical_}) {
        scroll_bar->setVisible(scroll_bar->maximum() > 0);
    }
}

void Frame::paint_client() {
    Canvas canvas({client->width(), client->height()});
    // Paint cannot be queued, because the canvas lives no longer than this call.
    send({.kind = Kind::paint, .canvas = &canvas});
    drawing = canvas.drawing();

    QPainter painter(client);
    painter.fillRect(client->rect(), Qt::white);
    play(painter, drawing);

    // The layout must not change in the middle of a paint.
    QMetaObject::invokeMethod(
        this,
        [this] {
            show_needed_bars();
            make_room_for_borders();
        },
        Qt::QueuedConnection);
}

// How much the title bar and the borders take is known only once the window is on the screen.
void Frame::make_room_for_borders() {
    // The place given to the constructor is the outer size, while resize sets the inner one. With
    // borders of 4 at the sides and below and a title bar of 30, 800 by 600 shrinks to 792 by 566.
    // Doing this again would make the window smaller with every paint.
    if (!std::exchange(painted_before_, true)) {
        resize(size().shrunkBy(windowHandle()->frameMargins()));
    }
}

bool Frame::eventFilter(QObject* /*client*/, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return false;
    }
    paint_client();
    return true;
}

void Frame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        post_event({.kind = Kind::focus});
    }
    QWidget::changeEvent(event);
}

void Frame::closeEvent(QCloseEvent* event) {
    // The widget stays open; what becomes of the window is up to the procedure when it gets the
    // queued event.
    event->ignore();
    post_event({.kind = Kind::close});
}

void Frame::keyPressEvent(QKeyEvent* event) {
    // Arrow keys on the keypad carry KeypadModifier, so that one is let through, while Shift, Ctrl
    // or Alt ends the matter here.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return;
    }
    for (const ScrollKey& scroll_key : scroll_keys) {
        if (event->key() == scroll_key.key) {
            bar(scroll_key.axis).triggerAction(scroll_key.action);
        }
    }
    run_accelerator(event->key());
}

void Frame::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    // The bar of the larger turn gets the event, and the vertical one when both are equal.
    bar(qAbs(turn.x()) > qAbs(turn.y()) ? Axis::horizontal : Axis::vertical).event(event);
}

} // namespace platform::qt
