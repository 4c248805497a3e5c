/*
 * Builds the widgets of a dialog from the tree of controls that describes it. Builder walks the
 * tree depth first: build creates a widget, and the container methods call build again for their
 * children. Every control with an id is recorded on the way, and the order of these records
 * becomes the tab order. The records point into the tree, which must outlive them.
 */
#include "platform/qt/dialog_layout.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/controls.h"
#include "platform/qt/conversions.h"
#include "platform/qt/painting.h"

namespace platform::qt {
namespace {

using Kind = Control::Kind;

constexpr int paragraph_width = 46; // characters

// Looks at the control itself and then at everything below it.
bool holds(const Control& control, Kind kind) {
    return control.kind == kind ||
           std::any_of(control.children.begin(), control.children.end(),
                       [kind](const Control& child) { return holds(child, kind); });
}

// A column without children also counts, since all_of is true for an empty range.
bool is_button_column(const Control& control) {
    return control.kind == Kind::column &&
           std::all_of(control.children.begin(), control.children.end(),
                       [](const Control& child) { return child.kind == Kind::button; });
}

// A button or a short field keeps its natural width.
Qt::Alignment alignment_of(const QWidget& widget) {
    const bool is_narrow = widget.sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ||
                           qobject_cast<const QPushButton*>(&widget) != nullptr;
    return is_narrow ? Qt::AlignLeft : Qt::Alignment();
}

// Tab stops once per group, at the marked button; the others still take the focus by a click.
// While nothing is marked, every button is a stop.
void let_tab_stop_at_the_mark(const QButtonGroup& radios) {
    for (QAbstractButton* radio : radios.buttons()) {
        const bool is_stop = radio->isChecked() || radios.checkedButton() == nullptr;
        radio->setFocusPolicy(is_stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// Holds what must carry over from one control to the next during the walk: the button group for
// new radio buttons, the label still waiting for its control, and the records so far. Spacing
// follows the font: a height of 16 gives a gap of 8, a margin of 14 and a row spacing of 12.
class Builder {
public:
    explicit Builder(QWidget& dialog)
        : dialog_(dialog), gap_(dialog.fontMetrics().height() / 2),
          radios_(new QButtonGroup(&dialog)) {}

    std::vector<PlacedControl> fill(const Control& body) {
        auto* layout = new QVBoxLayout(&dialog_);
        const int margin = gap_ * 7 / 4;
        layout->setContentsMargins(margin, margin, margin, margin);
        // The dialog keeps the size of its contents, and the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(build(body));
        return placed_;
    }

private:
    QWidget* build(const Control& control) {
        QWidget* widget = create(control);
        // A control without an id is not recorded, cannot be looked up later and leaves a waiting
        // label waiting. The children of a container are recorded before it, as create has already
        // built them.
        if (control.id != 0) {
            placed_.push_back({&control, widget});
            if (waiting_label_ != nullptr && widget->focusPolicy() != Qt::NoFocus) {
                // The label is let go as it gets its buddy, so later controls do not take it over.
                std::exchange(waiting_label_, nullptr)->setBuddy(widget);
            }
        }
        return widget;
    }

    // Widgets start without a parent. Adding them to a layout hands them to the widget that holds
    // it, so each result has to be added to one.
    QWidget* create(const Control& control) {
        switch (control.kind) {
        case Kind::column:
            return column(control, new QWidget);
        case Kind::row:
            return row(control);
        case Kind::form:
        case Kind::grid:
            return grid(control);
        case Kind::group:
            return group(control);
        case Kind::buttons:
            return buttons(control);
        case Kind::label:
        case Kind::heading:
        case Kind::paragraph:
            return label(control);
        case Kind::value:
            return new Value(control.edit.width);
        case Kind::picture:
            return picture(control.drawing);
        case Kind::edit:
            return new Field(control.edit);
        case Kind::list_box:
            return new ListBox(control.list);
        case Kind::combo_box:
            return combo_box(control.list);
        case Kind::radio:
            return radio(control);
        case Kind::button:
            return new QPushButton(to_qt(control.text));
        case Kind::colour_button:
        case Kind::colour_sample:
            return new Swatch(control.colour, control.kind == Kind::colour_button);
        }
        return nullptr;
    }

    template <typename Layout>
    Layout* layout_of(QWidget* holder) const {
        auto* layout = new Layout(holder);
        // A group box keeps its own margins, which leave room for its frame and title.
        if (qobject_cast<QGroupBox*>(holder) == nullptr) {
            layout->setContentsMargins({});
        }
        layout->setSpacing(gap_);
        return layout;
    }

    // Spare height goes to a list, or else below the controls; around them, if all are buttons.
    QWidget* column(const Control& control, QWidget* holder) {
        auto* layout = layout_of<QVBoxLayout>(holder);
        const bool centred = is_button_column(control);
        // This stretch and the one after the loop share the spare height, which puts a column of
        // buttons in the middle.
        if (centred) {
            layout->addStretch();
        }
        for (const Control& child : control.children) {
            QWidget* widget = build(child);
            layout->addWidget(widget, holds(child, Kind::list_box) ? 1 : 0,
                              centred ? Qt::Alignment() : alignment_of(*widget));
        }
        if (!holds(control, Kind::list_box)) {
            layout->addStretch();
        }
        return holder;
    }

    // Spare width goes to lists and boxes, or else to the right of the controls.
    QWidget* row(const Control& control) {
        auto* holder = new QWidget;
        auto* layout = layout_of<QHBoxLayout>(holder);
        layout->setSpacing(gap_ * 3 / 2);
        for (const Control& child : control.children) {
            const bool grows = holds(child, Kind::list_box) || holds(child, Kind::group) ||
                               holds(child, Kind::paragraph) || holds(child, Kind::combo_box);
            layout->addWidget(build(child), grows ? 1 : 0);
        }
        // With a factor of 0 it takes the spare width only when no child above grows.
        layout->addStretch(0);
        return holder;
    }

    QWidget* grid(const Control& control) {
        auto* holder = new QWidget;
        auto* layout = layout_of<QGridLayout>(holder);
        // Swatches draw their own border, so they stand side by side without a gap.
        if (holds(control, Kind::colour_button)) {
            layout->setSpacing(0);
        }
        int cell = 0;
        for (const Control& child : control.children) {
            QWidget* widget = build(child);
            // Cells fill row by row: with 2 columns, cell 5 lands in row 2, column 1, counted from
            // 0. The number of columns must not be 0.
            layout->addWidget(widget, cell / control.columns, cell % control.columns,
                              alignment_of(*widget));
            ++cell;
        }
        // In a form the second column takes the spare width. In a grid an empty column past the
        // last one does, so the cells stay together on the left.
        layout->setColumnStretch(control.kind == Kind::form ? 1 : control.columns, 1);
        return holder;
    }

    QWidget* group(const Control& control) {
        // Radio buttons built inside join a group of their own. The outer one is put back
        // afterwards, so a mark in here does not clear one outside.
        QButtonGroup* outer_radios = std::exchange(radios_, new QButtonGroup(&dialog_));
        QWidget* holder = control.text.empty() ? new QWidget : new QGroupBox(to_qt(control.text));
        column(control, holder);
        radios_ = outer_radios;
        return holder;
    }

    QWidget* buttons(const Control& control) {
        auto* holder = new QWidget;
        auto* layout = layout_of<QHBoxLayout>(holder);
        layout->setContentsMargins(0, gap_, 0, 0);
        // The stretch in front pushes the buttons to the right edge.
        layout->addStretch();
        for (const Control& child : control.children) {
            layout->addWidget(build(child));
        }
        return holder;
    }

    // A label's mnemonic leads to the next control that takes the focus.
    QWidget* label(const Control& control) {
        auto* text = new QLabel(to_qt(control.text));
        text->setTextFormat(Qt::PlainText);
        if (control.kind == Kind::heading) {
            QFont bold;
            bold.setBold(true);
            text->setFont(bold);
        } else if (control.kind == Kind::paragraph) {
            // A short paragraph keeps its natural width and a long one wraps at 46 characters. The
            // width has to be measured before word wrap is on, because wrapping changes the size
            // hint.
            text->setMinimumWidth(
                std::min(text->sizeHint().width(), characters(*text, paragraph_width)));
            text->setWordWrap(true);
        } else if (waiting_label_ == nullptr || !waiting_label_->text().contains('&')) {
            // A waiting label with a mnemonic is not displaced by a later label; one without gives
            // way. Headings and paragraphs do not wait for a control.
            waiting_label_ = text;
        }
        return text;
    }

    QWidget* picture(const Drawing& drawing) const {
        auto* holder = new QLabel;
        // Passing the pixel ratio keeps the picture sharp on screens with a higher density.
        holder->setPixmap(to_icon(drawing).pixmap(QSize(64, 64), dialog_.devicePixelRatio()));
        holder->setAlignment(Qt::AlignTop);
        return holder;
    }

    static QWidget* combo_box(const ListOptions& options) {
        auto* box = new QComboBox;
        // The width comes from the description and not from the items, so filling the box later
        // does not change the dialog's size.
        box->setMinimumContentsLength(options.width);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return box;
    }

    QWidget* radio(const Control& control) {
        auto* button = new QRadioButton(to_qt(control.text));
        radios_->addButton(button);
        // The group is captured by value as it is now, since radios_ points to another one once
        // the walk enters or leaves a group.
        QObject::connect(button, &QRadioButton::toggled,
                         [group = radios_] { let_tab_stop_at_the_mark(*group); });
        return button;
    }

    QWidget& dialog_;
    int gap_;
    QButtonGroup* radios_;
    QLabel* waiting_label_ = nullptr;
    std::vector<PlacedControl> placed_;
};

} // namespace

// Links each control that can take the focus to the one before it, in the order of the
// description. Those that take none, such as labels and read-only fields, are skipped, so the
// chain runs past them.
std::vector<PlacedControl> lay_out(QWidget& dialog, const Control& body) {
    std::vector<PlacedControl> placed = Builder(dialog).fill(body);
    QWidget* previous = nullptr;
    for (const PlacedControl& next : placed) {
        if (next.widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next.widget);
        }
        previous = next.widget;
    }
    return placed;
}

} // namespace platform::qt
