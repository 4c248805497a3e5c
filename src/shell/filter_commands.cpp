/*
 * Carries out the filter commands on the working data. Filters with parameters run inside their
 * dialog, on OK, so that a refusal leaves the dialog open for correction; the others run directly
 * and report through finish_filter. In both cases a refusal is an optional FilterFault, empty on
 * success, and message_for turns it into text. Every successful change ends in data_changed,
 * preceded by a new model range where the number of records may differ. The dialog for time units
 * also serves the opening of files, by way of choose_time_unit.
 */
#include "shell/filter_commands.h"

#include "platform/application.h"
#include "resources/filters.h"
#include "support/numbers.h"
#include "ui/dialogs.h"

namespace shell {
namespace {

using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
using workspace::FailureDataWorkspace;
using workspace::Filter;
using workspace::FilterFault;
using workspace::FilterParameters;
using workspace::FilterRefusal;
using workspace::TimeUnit;

// There is no default case: out_of_range leaves the switch for the return at the end, and so would
// a fault added without a case of its own.
const platform::Message& message_for(FilterFault fault) {
    switch (fault) {
    case FilterFault::overflow:
        return resources::filter_overflow;
    case FilterFault::negative_result:
        return resources::filter_quadrant;
    case FilterFault::power_overflow:
        return resources::filter_power_overflow;
    case FilterFault::negative_base:
        return resources::filter_negative_base;
    case FilterFault::zero_to_zeroth:
        return resources::filter_zero_power;
    case FilterFault::zero_to_negative:
        return resources::filter_zero_to_negative;
    case FilterFault::negative_logarithm:
        return resources::filter_negative_log;
    case FilterFault::exponential_overflow:
        return resources::filter_float_error;
    case FilterFault::exponential_underflow:
        return resources::filter_underflow;
    case FilterFault::no_unit_factor:
        return resources::no_unit_factor;
    case FilterFault::bad_severity_window:
        return resources::bad_severity_window;
    case FilterFault::no_failure_left:
        return resources::no_failure_left;
    case FilterFault::out_of_range:
        break;
    }
    return resources::filter_out_of_range;
}

// The field keeps its text, to be corrected.
void refuse_at(Dialog& dialog, int field, const platform::Message& message) {
    platform::beep();
    ui::refuse(dialog, message);
    dialog.focus(field);
}

// For the filters that run without a dialog of their own to correct. After a refusal data_changed
// is not called.
void finish_filter(Application& app, FilterRefusal refusal) {
    if (refusal) {
        platform::show_message(message_for(*refusal));
    } else {
        data_changed(app);
    }
}

// For a change that can alter the number of records.
void records_changed(Application& app) {
    // Set first, so that the range already fits the records when data_changed runs.
    workspace::set_default_model_range(app.state, app.data.working);
    data_changed(app);
}

using Transform = FilterRefusal (*)(FailureDataWorkspace&, FilterParameters);

// A number too large to hold is infinite here, and the filter reports the overflow.
std::optional<double> parameter_field(Dialog& dialog, int field) {
    const std::string text = dialog.text(field);
    // A view into text, which must therefore outlive it. The scan moves the view past the number,
    // and anything left over refuses the field: "2.5x" leaves "x".
    std::string_view rest = text;
    const std::optional<double> value = support::scan_real(rest);
    if (!value || !rest.empty()) {
        refuse_at(dialog, field, resources::parameter_not_a_number);
        return std::nullopt;
    }
    return value;
}

// The procedure of all four transform dialogs. OK applies the filter.
void XFRMMSGPROC(Dialog& dialog, const DialogEvent& event, FailureDataWorkspace& data,
                 Transform transform, FilterParameters& kept) {
    namespace field = resources::transform;
    if (event.kind == Event::opened) {
        dialog.set_text(field::a, support::fixed(kept.a));
        dialog.set_text(field::b, support::fixed(kept.b));
    } else if (event.kind == Event::accept) {
        const std::optional<double> a = parameter_field(dialog, field::a);
        // The second field is read only if the first was good, so the user gets one message at a
        // time. An empty b thus stands for a fault in either field.
        const std::optional<double> b = a ? parameter_field(dialog, field::b) : std::nullopt;
        if (!b) {
            return;
        }
        // A refusal puts the focus on the first field, whichever parameter caused it. The
        // parameters are kept only after success, so the dialog next opens with the last pair that
        // worked.
        if (const FilterRefusal refusal = transform(data, {*a, *b})) {
            refuse_at(dialog, field::a, message_for(*refusal));
        } else {
            kept = {*a, *b};
        }
    }
}

void run_transform(Application& app, Filter filter, const ui::DialogResource& dialog,
                   Transform transform) {
    // The parameters are passed by reference from the entry of this filter, so each transform
    // remembers its own pair.
    if (ui::run_dialog(dialog, XFRMMSGPROC, app.data, transform, app.filter_parameters[filter])) {
        data_changed(app);
    }
}

// OK applies the filter.
void SELSEVERMSGPROC(Dialog& dialog, const DialogEvent& event, FailureDataWorkspace& data) {
    namespace field = resources::severity;
    if (event.kind == Event::opened) {
        dialog.set_text(field::low, std::to_string(data.working.severities.low));
        dialog.set_text(field::high, std::to_string(data.working.severities.high));
    } else if (event.kind == Event::accept) {
        // A field that yields no integer counts as 0; whether the window is acceptable is left to
        // the filter, which refuses with a fault.
        const workspace::SeverityWindow window{ui::integer_field(dialog, field::low).value_or(0),
                                               ui::integer_field(dialog, field::high).value_or(0)};
        if (const FilterRefusal refusal = workspace::apply_severity_filter(data, window)) {
            refuse_at(dialog, field::low, message_for(*refusal));
        }
    }
}

void CHANGETIMEUNITMSGPROC(Dialog& dialog, const DialogEvent& event, TimeUnit& chosen) {
    // The distance from a unit's value to its button. Adding it gives the button and subtracting
    // it gives the unit, so the buttons must be numbered in the order of TimeUnit, without gaps.
    constexpr int unit_to_button =
        resources::time_units::seconds - static_cast<int>(TimeUnit::seconds);
    switch (event.kind) {
    case Event::opened:
        dialog.set_text(resources::time_units::current, workspace::unit_name(chosen));
        // An unknown unit has no button; none is checked then.
        if (chosen != TimeUnit::unknown) {
            dialog.set_checked(static_cast<int>(chosen) + unit_to_button);
        }
        break;
    case Event::clicked:
        // Every click is taken for a unit button. The choice is stored at once, even if the dialog
        // is cancelled later; choose_time_unit drops it in that case.
        chosen = static_cast<TimeUnit>(event.control - unit_to_button);
        break;
    case Event::accept:
        // Reached when the unit was unknown at the start and no button has been clicked.
        if (chosen == TimeUnit::unknown) {
            ui::refuse(dialog, resources::no_unit_chosen);
        }
        break;
    default:
        break;
    }
}

} // namespace

void scale_data(Application& app) {
    run_transform(app, Filter::scale, resources::SCALXFRM, workspace::apply_scale_filter);
}

void raise_data(Application& app) {
    run_transform(app, Filter::power, resources::POWRXFRM, workspace::apply_power_filter);
}

void take_logarithm(Application& app) {
    run_transform(app, Filter::logarithm, resources::LOGXFRM, workspace::apply_log_filter);
}

void exponentiate_data(Application& app) {
    run_transform(app, Filter::exponential, resources::EXPXFRM, workspace::apply_exp_filter);
}

TimeUnit choose_time_unit(TimeUnit current) {
    // The dialog works on a copy, so that Cancel can return the unit passed in.
    TimeUnit chosen = current;
    const bool accepted =
        ui::run_dialog(resources::CHANGE_TIME_UNITS, CHANGETIMEUNITMSGPROC, chosen);
    return accepted ? chosen : current;
}

void change_time_units(Application& app) {
    const TimeUnit current = app.data.working.unit;
    const TimeUnit chosen = choose_time_unit(current);
    // Covers Cancel as well as choosing the present unit again; neither needs a conversion.
    if (chosen == current) {
        return;
    }
    const std::string key = workspace::conversion_key(current, chosen);
    // The factor comes from the user's profile, under a key made from both units in this order. A
    // missing entry is not reported here: the ratio goes to the filter as an optional, and a
    // refusal comes back through finish_filter.
    const std::optional<double> ratio =
        support::parse_real(app.profile.value("TimeUnitConversions", key).value_or(""));
    finish_filter(app, workspace::apply_time_unit_filter(app.data, app.state, chosen, ratio));
}

void smooth_data(Application& app) {
    finish_filter(app, workspace::apply_hann_filter(app.data));
}

void select_severity(Application& app) {
    // The dialog procedure has already applied the filter when this is true; what remains is to
    // bring range and display up to date.
    if (ui::run_dialog(resources::SELSEVER, SELSEVERMSGPROC, app.data)) {
        records_changed(app);
    }
}

void round_data(Application& app) {
    finish_filter(app, workspace::apply_round_filter(app.data));
}

void undo_last_filter(Application& app) {
    workspace::remove_last_filter(app.data, app.state);
    // The filter taken back may have been a selection by severity, which brings records back, so
    // the model range is set anew whichever filter it was.
    records_changed(app);
}

void undo_all_filters(Application& app) {
    workspace::remove_all_filters(app.data, app.state);
    records_changed(app);
}

} // namespace shell
