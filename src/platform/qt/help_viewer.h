// The window that shows help topics.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <filesystem>
#include <string>

namespace platform::qt {

// Reads topics as TRELK reads every other file, so that a pipe where a topic should be is refused
// at once rather than waited on.
class HelpBrowser : public QTextBrowser {
public:
    QVariant loadResource(int type, const QUrl& name) override;

    std::string refusal; // why the last topic could not be read, naming it; "" when it could
};

class HelpViewer : public QWidget {
public:
    HelpViewer();

    void show_topic(const std::filesystem::path& topic);

    HelpBrowser* const browser;
    std::string request; // what was last asked for, as "TRELK/1100"

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void topic_changed();
};

} // namespace platform::qt
