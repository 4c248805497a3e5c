// The controls of dialogs where Qt's own do not suffice.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/dialog.h"

namespace platform::qt {

// The width of so many average characters in the widget's font.
int characters(const QWidget& widget, int count);

// How wide a window must be for its title bar to show the whole caption between its buttons.
int width_for_caption(const QWidget& window);

class Field : public QLineEdit {
public:
    explicit Field(const EditOptions& options);

    KeyFilter filter = nullptr;

private:
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;

    int width_;
};

class ListBox : public QListWidget {
public:
    explicit ListBox(const ListOptions& options);

private:
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;

    ListOptions options_;
};

// A line of text that gives up its middle when it is too long, instead of widening the dialog.
class Value : public QLabel {
public:
    explicit Value(int width);

private:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    int width_;
};

// A patch of colour: a button, or just a sample.
class Swatch : public QAbstractButton {
public:
    Swatch(Colour shown, bool is_button);

    Colour colour;

private:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;
};

} // namespace platform::qt
