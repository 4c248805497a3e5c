// Drives the real windows and dialogs offscreen, as a user would.
//
// A command that opens a dialog returns only when the dialog has closed, so a test first says what
// it expects, in order, and then gives the command:
//
//     driver::Desktop desktop;
//     ... open the windows ...
//     desktop.expect_dialog("Subset Failure Data", [&](driver::Dialog& dialog) {
//         dialog.type(severity::low, "0");
//         desktop.expect_message("Severity limits");   // one expected from within comes next
//         dialog.ok();
//         dialog.type(severity::low, "2");
//         dialog.ok();
//     });
//     desktop.window("TRELK").choose(3450);
//
// The test fails on a modal dialog or message that was not expected, on one that was expected and
// has not come by the end, on a step that leaves its dialog open, and on using what is disabled.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace driver {

// Makes the offscreen Application, with a screen of 1280 x 1024, unless it exists. Tests that only
// measure text need no more than this.
void start_application();

struct Handle; // the toolkit's side of a window or dialog

class Dialog {
public:
    explicit Dialog(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

    bool is_open() const;
    const platform::DialogResource& resource() const;

    // For reading the controls: dialog->text(id), ->items(id), ->enabled(id), ->checked(id).
    const platform::Dialog* operator->() const;
    platform::Rect frame() const;
    int focused() const;
    platform::Colour colour(int sample) const;

    // Goes to a field, which leaves the one before, and types over its text key by key.
    void type(int field, const std::string& text);
    void click(int button); // of any kind
    void select(int list, const std::string& row);
    void double_click(int list, const std::string& row);

    // A key as the user names it: "Tab", "Return", "Esc", "F1", "Alt+S".
    void press(const std::string& key);

    void ok();
    void cancel();
    void help();
    void close(); // by the close box

    void save_picture(const std::string& png_path) const;

private:
    std::shared_ptr<Handle> handle_;
};

class Window {
public:
    explicit Window(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

    bool is_open() const;
    const platform::WindowResource& resource() const;
    std::string title() const;
    platform::Rect frame() const;

    // The menu as it would show now.
    std::vector<int> enabled_commands() const;
    bool enabled(int command) const;
    bool checked(int command) const;
    std::string item_text(int command) const; // "" when there is no such item

    void choose(int command);

    // F1 on an item, or on the popup at the given positions from the menu bar down.
    void help_on_item(int command);
    void help_on_popup(const std::vector<int>& path);

    // A key as the user names it: "F3", "Down", "PgDown", "End", "Right".
    void press(const std::string& key);
    void turn_wheel(int notches_down);
    int scroll_position(platform::Axis axis) const;
    int scroll_maximum(platform::Axis axis) const;

    void resize(platform::Size client);
    void close(); // by the close box

    // What the window last painted, once the repaints that it asked for are done.
    platform::Drawing drawing() const;
    std::vector<std::string> texts() const;
    bool shows(const std::string& part_of_a_text) const;

    void save_picture(const std::string& png_path) const;

private:
    std::shared_ptr<Handle> handle_;
};

using DialogStep = std::function<void(Dialog&)>;
using MessageStep =
    std::function<platform::Answer(const platform::Message&, const std::vector<platform::Answer>&)>;

// One for each test, made before any window.
class Desktop {
public:
    Desktop();
    ~Desktop();

    // The open windows of a class ("TRELK", "PLOT", "RSLTTABL") or of all, oldest first.
    std::vector<Window> windows(const std::string& name = {}) const;
    Window window(const std::string& name, std::size_t index = 0) const; // throws when missing

    // The step runs when the dialog has appeared, and must end it. Dialogs shown beside running
    // work need not be expected; if one is, its step runs at the first pump and may leave it open.
    void expect_dialog(const std::string& caption, DialogStep step);
    void expect_message(const std::string& part_of_text,
                        platform::Answer answer = platform::Answer::ok);

    // Lets whatever was not expected be handled instead of failing the test. The message step is
    // given the answers on offer.
    void on_unexpected(DialogStep dialog_step, MessageStep message_step);

    // A dialog that is showing now, such as a progress dialog.
    std::optional<Dialog> dialog(const std::string& caption) const;

    // Every message box so far, and where each was on the screen.
    const std::vector<platform::Message>& messages() const;
    const std::vector<platform::Rect>& message_frames() const;
    int beeps() const;

    // What the help viewer was last asked for, as "TRELK/1100", "PLOT/keys" or "WINHELP/index",
    // whether or not there is such a topic; "" when it is closed.
    std::string help_shown() const;

    // The file name of the topic that the viewer shows, such as "1000-1100-10000-open.md"; "" when
    // it is closed.
    std::string help_topic() const;
    // What the viewer shows, as plain text.
    std::string help_text() const;

    // Whether platform::quit() has been called.
    bool has_quit() const;

    // Delivers waiting events. Every action above ends with this.
    void settle();

private:
    class Script;
    std::unique_ptr<Script> script_;
};

} // namespace driver
