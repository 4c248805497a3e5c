/*
 * Runs the dialog in which a user types where the axes begin and end. Opening it shows the current
 * record through fill_fields, checking a field refuses a value below 0, and OK has read_fields
 * build a new record. The caller's record is replaced only if the values ascend on both axes, so a
 * refused entry leaves it as it was. Unreadable text travels as NaN, which fails the order test
 * without an error path of its own.
 */
#include <limits>

#include "plot/dialogs/plot_dialogs.h"
#include "resources/plot_dialogs.h"
#include "support/numbers.h"

namespace plot {
namespace {

namespace field = resources::scale_axes;

// Five decimals, unless that would change the value when it is read back.
std::string coordinate_text(float value) {
    // With 0.1 the text "0.10000" reads back as the same float and is kept; 0.000001 would become
    // "0.00000", so it is written as "1e-06" instead.
    const std::string text = support::fixed(value, 5);
    const bool exact = static_cast<float>(support::parse_real(text).value_or(0)) == value;
    return exact ? text : support::format("%.7g", value);
}

void fill_fields(Dialog& dialog, XAxis x_axis, const AxisScalingRecord& scaling) {
    const bool whole = x_axis == XAxis::number;
    // The key filter is set before the early return below, so that it also covers fields left
    // blank.
    if (whole) {
        dialog.filter_keys(field::x_start, ui::NUMERICEDITPROC);
        dialog.filter_keys(field::x_end, ui::NUMERICEDITPROC);
    }
    // A record equal to a default one leaves the fields blank.
    if (x_axis == XAxis::none || scaling == AxisScalingRecord{}) {
        return;
    }
    dialog.set_text(field::x_start,
                    whole ? std::to_string(scaling.x_first) : coordinate_text(scaling.x_start));
    dialog.set_text(field::x_end,
                    whole ? std::to_string(scaling.x_last) : coordinate_text(scaling.x_end));
    dialog.set_text(field::y_start, coordinate_text(scaling.y_start));
    dialog.set_text(field::y_end, coordinate_text(scaling.y_end));
}

// An empty field stands for 0. What is no number compares with nothing, and so is refused.
float coordinate(const Dialog& dialog, int id) {
    if (dialog.text(id).empty()) {
        return 0;
    }
    // NaN is not below 0 either, so the check of a single field lets unreadable text pass, and OK
    // refuses it.
    const std::optional<double> value = ui::real_field(dialog, id);
    return value ? execution::clamp_to_float(*value) : std::numeric_limits<float>::quiet_NaN();
}

std::optional<AxisScalingRecord> read_fields(const Dialog& dialog, XAxis x_axis) {
    // Read as floats even for whole-number axes: further down value_or turns an unreadable entry
    // into 0, and the NaN here is what gets it refused.
    const float x_start = coordinate(dialog, field::x_start);
    const float x_end = coordinate(dialog, field::x_end);
    AxisScalingRecord scaling{.active = true,
                              .y_start = coordinate(dialog, field::y_start),
                              .y_end = coordinate(dialog, field::y_end)};
    if (x_axis == XAxis::number) {
        scaling.x_first = ui::integer_field(dialog, field::x_start).value_or(0);
        scaling.x_last = ui::integer_field(dialog, field::x_end).value_or(0);
    } else {
        scaling.x_start = x_start;
        scaling.x_end = x_end;
    }
    const bool ascending = x_start < x_end && scaling.y_start < scaling.y_end &&
                           (x_axis != XAxis::number || scaling.x_first < scaling.x_last);
    return ascending ? std::optional(scaling) : std::nullopt;
}

} // namespace

void SCALAXESMSGPROC(Dialog& dialog, const DialogEvent& event, XAxis x_axis,
                     AxisScalingRecord& scaling) {
    if (event.kind == ui::Event::opened) {
        fill_fields(dialog, x_axis, scaling);
        dialog.focus(field::x_start);
    } else if (x_axis == XAxis::none) {
        return; // a text display has no axes to check
    } else if (event.kind == ui::Event::check && coordinate(dialog, event.control) < 0) {
        ui::refuse_field(dialog, event.control, resources::negative_coordinate);
    } else if (event.kind == ui::Event::accept) {
        if (const std::optional<AxisScalingRecord> entered = read_fields(dialog, x_axis)) {
            scaling = *entered;
        } else {
            ui::refuse(dialog, resources::axis_ends_before_start);
        }
    }
}

} // namespace plot
