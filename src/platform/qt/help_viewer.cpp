/*
 * Shows help topics, which are Markdown files, in one window that the toolkit owns. A context
 * number, a keyword or the index is turned into a path, and show falls back to index.md if there
 * is no such file. Setting the browser's source reads the file through loadResource; the
 * sourceChanged signal then runs topic_changed, which puts up any refusal, loosens the layout and
 * sets the title. Closing the window hides it with its history, and close_help destroys it.
 */
#include "platform/qt/help_viewer.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextTable>
#include <QWindow>

#include "platform/help.h"
#include "platform/locations.h"
#include "platform/qt/controls.h"
#include "platform/qt/conversions.h"
#include "platform/qt/toolkit.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace platform::qt {
namespace {

// Qt sets Markdown tightly: give headings and table cells some air.
void loosen(QTextDocument& document, int line) {
    document.setDocumentMargin(line);
    // The first block is passed over, as the document margin already gives it room above.
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(line);
            QTextCursor(block).setBlockFormat(format);
        }
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorder(0.5);
            format.setCellSpacing(0);
            format.setBorderBrush(Qt::lightGray);
            // With a line of 16 pixels, cells get a padding of 4 and the table a margin of 8 above
            // and below.
            format.setCellPadding(line / 4.0);
            format.setTopMargin(line / 2.0);
            format.setBottomMargin(line / 2.0);
            table->setFormat(format);
        }
    }
}

} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) {
        return QTextBrowser::loadResource(type, name);
    }
    const fs::path file = name.toLocalFile().toStdString();
    const support::FileContent content = support::read_regular_file(file);
    const bool is_topic =
        type == QTextDocument::MarkdownResource || type == QTextDocument::HtmlResource;
    // A picture that cannot be read is simply left out of the page, whereas a topic needs a
    // message in its place.
    if (content.error && !is_topic) {
        return {};
    }
    if (content.error) {
        refusal =
            "Cannot show the help in " + file.string() + ":  " + content.error.message() + ".";
        // The browser would read this text as Markdown, so topic_changed sets it once more as
        // plain text, which leaves characters such as * and _ in the path as they are.
        return to_qt(refusal);
    }
    return QByteArray::fromStdString(content.text);
}

HelpViewer::HelpViewer() : browser(new HelpBrowser) {
    auto* back = new QPushButton("&Back");
    auto* index = new QPushButton("&Index");
    auto* leave = new QPushButton("&Close");
    // There is no history yet; from here on backwardAvailable switches the button.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(index, &QPushButton::clicked, this,
            [this] { browser->setSource(browser->source().resolved(QUrl("index.md"))); });
    connect(leave, &QPushButton::clicked, this, &QWidget::close);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] { topic_changed(); });

    auto* button_row = new QHBoxLayout;
    button_row->addWidget(back);
    button_row->addWidget(index);
    button_row->addStretch();
    button_row->addWidget(leave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(button_row);
    layout->addWidget(browser);
    for (QWidget* button : {back, index, leave}) {
        // The focus stays in the text after a click, so the arrow keys go on scrolling it.
        button->setFocusPolicy(Qt::NoFocus);
    }

    // At the right, clear of the dialogs over the main window.
    const QRect desktop = screen()->availableGeometry();
    resize(std::min(characters(*this, 84), desktop.width() / 2), desktop.height() * 3 / 4);
    move(desktop.right() - width() - 20, desktop.top() + 40);
}

void HelpViewer::show_topic(const fs::path& topic) {
    browser->setSource(QUrl::fromLocalFile(to_qt(fs::absolute(topic).string())));
    // A viewer that was closed may still belong to the dialog it joined in event, so it is
    // detached before it is shown again. Before the first show there is no native window and
    // nothing to detach.
    if (!isVisible() && windowHandle() != nullptr) {
        windowHandle()->setTransientParent(nullptr);
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpViewer::topic_changed() {
    // The refusal has to go in first: setPlainText replaces the contents that loosen formats and
    // that the title is taken from. Clearing it keeps it from covering the next topic.
    if (!browser->refusal.empty()) {
        browser->setPlainText(to_qt(browser->refusal));
        browser->refusal.clear();
    }
    loosen(*browser->document(), fontMetrics().height());
    setWindowTitle(QCoreApplication::applicationName() +
                   " Help: " + browser->document()->begin().text());
}

// A modal dialog blocks every window but those that belong to it, so the viewer joins it.
bool HelpViewer::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        // Joining waits until Qt has finished blocking windows. Should the dialog be gone by then,
        // modalWindow is null and the viewer stands alone.
        QMetaObject::invokeMethod(
            this, [this] { windowHandle()->setTransientParent(QGuiApplication::modalWindow()); },
            Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
    }
}

} // namespace platform::qt

namespace platform {
namespace {

using qt::toolkit;

// The preferred directory counts only if it has a folder for this help file; otherwise the general
// one is used. With the error code, a failed check means "not there" instead of an exception.
fs::path folder_of(const std::string& help_file) {
    const fs::path& preferred = toolkit().preferred_help_directory;
    std::error_code ignored;
    const bool is_there = !preferred.empty() && fs::is_directory(preferred / help_file, ignored);
    return (is_there ? preferred : help_directory()) / help_file;
}

void show(const std::string& help_file, const std::string& name, const fs::path& topic) {
    std::unique_ptr<qt::HelpViewer>& viewer = toolkit().help_viewer;
    if (!viewer) {
        viewer = std::make_unique<qt::HelpViewer>();
    }
    std::error_code ignored;
    // An unknown context arrives as an empty path, which does not exist and so leads to the index
    // as well.
    const fs::path shown = fs::exists(topic, ignored) ? topic : folder_of(help_file) / "index.md";
    viewer->request = help_file + "/" + name;
    viewer->show_topic(shown);
    // If the index is missing too, this message must come after show_topic, whose own text it
    // replaces.
    if (!fs::exists(shown, ignored)) {
        viewer->browser->setPlainText(qt::to_qt("Cannot find the help in " + shown.string()));
    }
}

} // namespace

void show_help_context(const std::string& help_file, int context) {
    show(help_file, std::to_string(context),
         find_help_topic(folder_of(help_file), context).value_or(fs::path()));
}

void show_help_keyword(const std::string& help_file, const std::string& keyword) {
    show(help_file, keyword, folder_of(help_file) / (keyword + ".md"));
}

void show_help_index(const std::string& help_file) {
    show_help_keyword(help_file, "index");
}

void close_help() {
    toolkit().help_viewer.reset();
}

void set_help_directory(const fs::path& directory) {
    // A topic already on show stays; the next request looks here first.
    toolkit().preferred_help_directory = directory;
}

} // namespace platform
