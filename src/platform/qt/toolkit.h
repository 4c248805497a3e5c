// Qt's application object, with what the program's windows have to know of each other.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::qt {

class Frame;
class HelpViewer;

// QApplication keeps references to its arguments, so they must exist before it.
struct Arguments {
    std::string name;
    int count = 1;
    char* values[2] = {name.data(), nullptr};
};

class Toolkit : private Arguments, public QApplication {
public:
    explicit Toolkit(const std::string& program_name);
    ~Toolkit() override;

    Frame* main_frame() const;

    // What a new dialog or message belongs to; null before the first window.
    QWidget* front_window() const;

    std::vector<Frame*> frames; // the open ones, oldest first
    std::unique_ptr<HelpViewer> help_viewer;
    std::filesystem::path preferred_help_directory;
    QEventLoop message_loop;
    bool quit_requested = false;
    int beeps = 0;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    QPointer<QWidget> last_active_; // none is active between one dialog and the next
};

inline Toolkit& toolkit() {
    return *static_cast<Toolkit*>(QCoreApplication::instance());
}

} // namespace platform::qt
