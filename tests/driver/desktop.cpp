/*
 * Drives the application's real Qt windows on an offscreen screen, as a user would. A Desktop
 * starts the application once per process and installs an event filter that notices each dialog as
 * it is shown and answers it from a timer, so a call that opens a dialog and waits for it can
 * return. Expectations are queued beforehand and used up from the front; any left when the Desktop
 * goes are failures. Counters and flags live in the shared toolkit, so each Desktop resets them at
 * its start.
 */
#include <QAbstractButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <gtest/gtest.h>

#include "driver/handle.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/frame.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/message_box.h"
#include "platform/qt/toolkit.h"

namespace driver {

using platform::Answer;
using platform::qt::DialogBox;
using platform::qt::MessageBox;
using platform::qt::toolkit;

namespace {

// A fixed size and 96 dots per inch keep the geometry the same on every machine.
constexpr const char* screen_configuration = R"({"windowFrameMargins": false, "screens": [
    {"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// The offscreen screen complains of every window call that it has no use for.
void log_unless_offscreen_remark(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR")) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

struct Expectation {
    std::string text; // a dialog's caption, or part of a message
    // Whether this is empty is how a dialog is told from a message when an expectation is taken,
    // so a dialog needs a step even if it does little.
    DialogStep step;  // none for a message
    Answer answer = Answer::ok;
};

} // namespace

void start_application() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Must outlive the making of the application, which reads it by name; the file is removed at
    // the end of this function. The flush puts the text on disk, and the environment must be set
    // before Qt loads its platform plugin.
    QTemporaryFile configuration;
    configuration.open();
    configuration.write(screen_configuration);
    configuration.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toUtf8());
    qInstallMessageHandler(log_unless_offscreen_remark);

    // Never destroyed: at exit, parts of Qt would be gone before it.
    [[maybe_unused]] static const auto* volatile application = new platform::Application("TRELK");
}

// One event can cause another: a command a repaint, that a scroll bar, and that a repaint again.
void deliver_events() {
    constexpr int longest_chain = 8;
    for (int round = 0; round < longest_chain; ++round) {
        QCoreApplication::processEvents();
    }
    // processEvents leaves objects given to deleteLater alone when no event loop is running, so
    // closed windows would linger without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void activate(QWidget& window) {
    // A modal dialog would keep a user from this window, so the test may not reach past it either.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != &window) {
        throw std::logic_error("\"" + modal->windowTitle().toStdString() + "\" is in the way");
    }
    if (QApplication::activeWindow() != &window) {
        window.activateWindow();
        deliver_events();
    }
}

void press_key(QWidget& window, const std::string& key) {
    constexpr int mnemonic_click_ms = 150; // Qt shows the button pressed before it clicks
    const QKeyCombination keys = QKeySequence(QString::fromStdString(key))[0];
    activate(window);
    // Sent to the native window rather than to a widget, so that Qt itself finds the shortcut or
    // the widget with the focus. The window must have been shown, or it has no handle.
    QTest::keyClick(window.windowHandle(), keys.key(), keys.keyboardModifiers());
    if (keys.keyboardModifiers().testFlag(Qt::AltModifier)) {
        QTest::qWait(mnemonic_click_ms);
    }
    deliver_events();
}

// Sees each dialog and message appear, and deals with it from inside its own event loop.
class Desktop::Script : public QObject {
public:
    void expect(Expectation expectation) {
        // Puts the new expectation before the last for_later_ ones. If B is still expected while
        // the step for A runs, for_later_ is 1, and C and then D added by that step give C, D, B.
        expected.insert(expected.end() - static_cast<long>(for_later_), std::move(expectation));
    }

    std::deque<Expectation> expected;
    DialogStep other_dialogs;
    MessageStep other_messages;
    std::vector<platform::Message> messages;
    std::vector<platform::Rect> message_frames;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(receiver) != nullptr) {
            const QPointer shown = static_cast<QDialog*>(receiver);
            // At the Show event the dialog is not yet up and its event loop may not have begun, so
            // the work waits for the next round of events. The dialog can be deleted in between,
            // which the QPointer turns into null.
            QTimer::singleShot(0, this, [this, shown] { meet(shown); });
        }
        return false;
    }

    void meet(QDialog* shown) {
        if (shown == nullptr || !shown->isVisible()) {
            return;
        }
        if (auto* message = dynamic_cast<MessageBox*>(shown)) {
            answer(*message);
        } else if (auto* dialog = dynamic_cast<DialogBox*>(shown)) {
            fill(*dialog);
        } else {
            dismiss(*shown);
        }
    }

    std::optional<Expectation> take(bool is_dialog, const std::string& text) {
        // Only the front of the queue is looked at, so order matters: one that does not match
        // stays there, and the dialog or message counts as unexpected.
        if (expected.empty() || static_cast<bool>(expected.front().step) != is_dialog) {
            return std::nullopt;
        }
        const std::string& wanted = expected.front().text;
        if (is_dialog ? text != wanted : text.find(wanted) == std::string::npos) {
            return std::nullopt;
        }
        Expectation next = std::move(expected.front());
        expected.pop_front();
        // A running step can use up expectations made before it. With B alone left and for_later_
        // at 1, taking B must bring it to 0, or the next insertion would be placed before the
        // beginning.
        for_later_ = std::min(for_later_, expected.size());
        return next;
    }

    void answer(MessageBox& box) {
        messages.push_back(box.message);
        message_frames.push_back(platform::qt::from_qt(box.frameGeometry()));
        std::vector<Answer> offered;
        for (const auto& [choice, button] : box.answers) {
            offered.push_back(choice);
        }
        // The last answer on offer serves when nothing better is known: a message must be closed
        // even after a failure, or the program would wait on it for good. The box must offer at
        // least one.
        Answer given = offered.back();
        if (const std::optional<Expectation> next = take(false, box.message.text)) {
            given = next->answer;
        } else if (other_messages) {
            given = other_messages(box.message, offered);
        } else {
            ADD_FAILURE() << "unexpected message: " << box.message.text;
        }
        if (!box.answers.contains(given)) {
            ADD_FAILURE() << "the answer is not on offer for: " << box.message.text;
            given = offered.back();
        }
        box.answers[given]->click();
    }

    void fill(DialogBox& box) {
        const std::string caption = box.resource.caption;
        // Asked before the step runs, as the step may close the dialog. Only a dialog that the
        // program waits for has to be ended here; others may stay open for the test to use later.
        const bool must_end = box.is_waited_for();
        if (const std::optional<Expectation> next = take(true, caption)) {
            run(next->step, box);
        } else if (other_dialogs) {
            run(other_dialogs, box);
        } else if (must_end) {
            ADD_FAILURE() << "unexpected dialog: " << caption;
            box.finish(false);
        }
        if (must_end && box.is_open) {
            ADD_FAILURE() << "the dialog was left open: " << caption;
            box.finish(false);
        }
    }

    // What the step expects comes before what was expected after its dialog.
    void run(const DialogStep& step, DialogBox& box) {
        // Everything queued at this moment becomes for later. The outer value is kept because
        // steps nest, when a step opens a further dialog, and it is cut to what is left once the
        // step is over.
        const std::size_t outer = std::exchange(for_later_, expected.size());
        try {
            Dialog dialog(handle_of(&box));
            step(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        for_later_ = std::min(outer, expected.size());
    }

    // One of the toolkit's own, such as the printer set-up, is accepted as it stands if expected.
    void dismiss(QDialog& dialog) {
        const std::string caption = dialog.windowTitle().toStdString();
        // The step of such an expectation is not run, as there is no DialogBox to hand to it.
        if (take(true, caption)) {
            dialog.accept();
            return;
        }
        // A handler for other dialogs excuses this one but is not called; the dialog is cancelled.
        EXPECT_TRUE(other_dialogs) << "unexpected dialog: " << caption;
        dialog.reject();
    }

    std::size_t for_later_ = 0; // how many expectations were made before the running step
};

Desktop::Desktop() {
    start_application();
    script_ = std::make_unique<Script>();
    // The toolkit exists only once the application has been started, so the order of these lines
    // matters.
    toolkit().installEventFilter(script_.get());
    toolkit().beeps = 0;
    toolkit().quit_requested = false;
}

Desktop::~Desktop() {
    // Lets dialogs that are still on their way appear and be dealt with before the leftovers are
    // counted.
    settle();
    for (const Expectation& missing : script_->expected) {
        ADD_FAILURE() << "expected, but never shown: " << missing.text;
    }
    platform::close_help();
    platform::set_help_directory({});
}

std::vector<Window> Desktop::windows(const std::string& name) const {
    // Windows opened or closed by events still waiting are counted correctly only after delivery.
    // An empty name matches every frame.
    deliver_events();
    std::vector<Window> found;
    for (platform::qt::Frame* frame : toolkit().frames) {
        if (name.empty() || frame->resource.name == name) {
            found.emplace_back(handle_of(frame));
        }
    }
    return found;
}

// The index counts only windows of that name, from 0, and one out of range throws.
Window Desktop::window(const std::string& name, std::size_t index) const {
    const std::vector<Window> found = windows(name);
    if (index >= found.size()) {
        throw std::out_of_range("no such window: " + name);
    }
    return found[index];
}

void Desktop::expect_dialog(const std::string& caption, DialogStep step) {
    script_->expect({.text = caption, .step = std::move(step)});
}

void Desktop::expect_message(const std::string& part_of_text, Answer answer) {
    script_->expect({.text = part_of_text, .answer = answer});
}

// Replaces both handlers; an empty one makes the unexpected a failure again.
void Desktop::on_unexpected(DialogStep dialog_step, MessageStep message_step) {
    script_->other_dialogs = std::move(dialog_step);
    script_->other_messages = std::move(message_step);
}

std::optional<Dialog> Desktop::dialog(const std::string& caption) const {
    // Looks only at dialogs still open, so a closed one that Qt has not yet deleted is passed
    // over. No events are delivered first.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* box = dynamic_cast<DialogBox*>(widget);
        if (box != nullptr && box->is_open && box->resource.caption == caption) {
            return Dialog(handle_of(widget));
        }
    }
    return std::nullopt;
}

const std::vector<platform::Message>& Desktop::messages() const {
    return script_->messages;
}

const std::vector<platform::Rect>& Desktop::message_frames() const {
    return script_->message_frames;
}

int Desktop::beeps() const {
    return toolkit().beeps;
}

std::string Desktop::help_shown() const {
    const auto& viewer = toolkit().help_viewer;
    return viewer && viewer->isVisible() ? viewer->request : "";
}

std::string Desktop::help_topic() const {
    const auto& viewer = toolkit().help_viewer;
    // The page the browser is on, whereas help_shown gives the request that the viewer holds. Both
    // are empty while the viewer is hidden, but help_text is not.
    return viewer && viewer->isVisible() ? viewer->browser->source().fileName().toStdString() : "";
}

std::string Desktop::help_text() const {
    const auto& viewer = toolkit().help_viewer;
    return viewer ? viewer->browser->toPlainText().toStdString() : "";
}

bool Desktop::has_quit() const {
    return toolkit().quit_requested;
}

void Desktop::settle() {
    deliver_events();
}

} // namespace driver
