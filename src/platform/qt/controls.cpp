/*
 * Gives the dialog controls their sizes, keys and looks. Widths are configured in characters, and
 * characters() turns them into pixels of the widget's own font, so the sizeHint methods follow the
 * font. The layout reads the size and focus policies set in the constructors to align controls and
 * to choose tab stops. Key handlers deal with their special cases first and leave the rest to Qt's
 * base class.
 */
#include "platform/qt/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/qt/conversions.h"
#include "platform/qt/painting.h"

namespace platform::qt {

int characters(const QWidget& widget, int count) {
    return widget.fontMetrics().horizontalAdvance(QString(count, '0'));
}

// Title bars often have a bolder font than the window, and beside the caption they hold the
// window's icon and three buttons, with space around each.
int width_for_caption(const QWidget& window) {
    // A caption 160 pixels wide counts as 160 * 9 / 8 = 180, and 14 digit widths are added to
    // that.
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 9 / 8 +
           characters(window, 14);
}

Field::Field(const EditOptions& options) : width_(options.width) {
    constexpr int wide = 24; // from this many characters on, a field takes spare room
    // A width of 23 stays fixed and is aligned to the left by the layout; 24 keeps Qt's expanding
    // policy.
    if (options.width < wide) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Zero sets no limit of its own and leaves Qt's default in force.
    if (options.max_length > 0) {
        setMaxLength(options.max_length);
    }
    if (options.read_only) {
        setReadOnly(true);
        // Without focus the field is no tab stop, gets no label's mnemonic and is passed over when
        // a dialog looks for its first control.
        setFocusPolicy(Qt::NoFocus);
    }
}

// Asks the filter about the typed character together with the text that would remain beside it. A
// refused key beeps and goes no further. Shortcuts and unprintable keys such as Backspace skip the
// filter. selectionStart() is -1 when nothing is marked, hence the lower bound of 0; removing a
// length of 0 then changes nothing.
void Field::keyPressEvent(QKeyEvent* event) {
    const QList<uint> typed = event->text().toUcs4();
    const bool is_shortcut = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (filter != nullptr && !is_shortcut && !typed.isEmpty() && QChar::isPrint(typed.front())) {
        // The marked text is about to be replaced, so it does not count.
        const QString kept = text().remove(std::max(selectionStart(), 0), selectionLength());
        if (!filter(typed.front(), from_qt(kept))) {
            beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

QSize Field::sizeHint() const {
    return {characters(*this, width_ + 2), QLineEdit::sizeHint().height()};
}

ListBox::ListBox(const ListOptions& options) : options_(options) {
    if (options.fixed_pitch) {
        setFont(to_qt(listing_font()));
    }
    setTextElideMode(Qt::ElideNone);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool has_selection = !selectedItems().isEmpty();
    // The first arrow key marks the row with the cursor, or row 0 when currentRow() is -1. Later
    // arrow keys move on as usual.
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && !has_selection) {
        // Qt would pass over the row that has the cursor.
        setCurrentRow(std::max(currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && options_.takes_enter &&
               has_selection) {
        // Enter is reported as a double click, so whoever listens for one handles both.
        Q_EMIT doubleClicked(currentIndex());
    } else {
        QListWidget::keyPressEvent(event);
    }
}

QSize ListBox::sizeHint() const {
    const int border = 2 * frameWidth();
    // With 10 rows, a font height of 16 and a frame of 1, the height is 10 * (16 + 2) + 2 = 182.
    return {characters(*this, options_.width + 1) + verticalScrollBar()->sizeHint().width() +
                border,
            options_.rows * (fontMetrics().height() + 2) + border};
}

Value::Value(int width) : width_(width) {
    setTextFormat(Qt::PlainText);
}

void Value::paintEvent(QPaintEvent* /*event*/) {
    // The text is shortened only while painting, so text() still returns all of it to
    // Dialog::text.
    QPainter(this).drawText(rect(), Qt::AlignVCenter,
                            fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

QSize Value::sizeHint() const {
    return {characters(*this, width_ + 1), fontMetrics().height()};
}

Swatch::Swatch(Colour shown, bool is_button) : colour(shown) {
    setFocusPolicy(is_button ? Qt::StrongFocus : Qt::NoFocus);
    // Clicks on a mere sample pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !is_button);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Swatch::paintEvent(QPaintEvent* /*event*/) {
    const auto inside = [this](int depth) { return rect().adjusted(depth, depth, -depth, -depth); };
    QPainter painter(this);
    // Each fill covers the middle of the one before and leaves a ring of it. Focus shows as a ring
    // 2 pixels wide, then comes a gap of 1 and an outline of 1, which grows to 2 while the button
    // is down.
    if (hasFocus()) {
        painter.fillRect(rect(), palette().highlight());
        painter.fillRect(inside(2), palette().window());
    }
    painter.fillRect(inside(3), palette().windowText());
    painter.fillRect(inside(isDown() ? 5 : 4), to_qt(colour));
}

QSize Swatch::sizeHint() const {
    return {characters(*this, 5), fontMetrics().height() + 10};
}

} // namespace platform::qt
