// The window that shows help topics.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <filesystem>
#include <string>

namespace platform::qt {

class HelpViewer : public QWidget {
public:
    HelpViewer();

    void show_topic(const std::filesystem::path& topic);

    QTextBrowser* const browser;
    std::string request; // what was last asked for, as "TRELK/1100"

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void topic_changed();
};

} // namespace platform::qt
