/*
 * Asks what to predict: a number of failures for data of times, or a number and length of
 * intervals for failure counts. For counts, the radio buttons name the source of the length, and
 * chosen_length works it out anew whenever it is shown, checked or accepted. The length field is
 * input for a typed length and mere display for an average. Settings are written on accept, after
 * the length has been found usable.
 */
#include "execution/dialogs/run_settings.h"

#include "resources/run_settings.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <cfloat>

namespace execution {
namespace {

using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
using workspace::FailureData;
using workspace::IntervalChoice;
using workspace::WorkspaceState;
namespace field = resources::prediction;

void check_count(Dialog& dialog, const workspace::ModelRange& range) {
    // The limit grows with the range. The integer division gives 2666, so a range from 1 to 100
    // allows 99 + 2666 - 1 = 2764 predictions.
    const int most = range.last - range.first + 8000 / 3 - 1;
    // Empty or unreadable text becomes 0 and is refused as too few. Reading a real number lets a
    // count too large for an int still be compared with the limit.
    const double count = ui::real_field(dialog, field::count).value_or(0);
    if (count <= 0) {
        ui::refuse_field(dialog, field::count, resources::too_few_predictions);
    } else if (count > most) {
        ui::refuse_field(dialog, field::count, ui::filled(resources::too_many_predictions, most));
    }
}

void IF_PREDMSGPROC(Dialog& dialog, const DialogEvent& event, WorkspaceState& state) {
    if (event.kind == Event::opened) {
        dialog.set_text(field::count, std::to_string(state.times_to_predict));
    }
    if (event.kind == Event::check) {
        check_count(dialog, state.range);
    }
    if (event.kind == Event::accept) {
        state.times_to_predict = *ui::integer_field(dialog, field::count);
    }
}

// The ids of the radio buttons double as the values of IntervalChoice, here and in
// show_count_prediction, so the two must stay in step.
IntervalChoice length_source(const Dialog& dialog) {
    return IntervalChoice{ui::chosen_radio(dialog, {field::user_defined, field::average_of_all,
                                                    field::average_of_modelling_range,
                                                    field::average_of_particular_range})};
}

// Takes the plain mean over points first to last, both included and counted from 1. For points 2
// to 4 with lengths 1, 2 and 6 it is 9 / 3 = 3. None if the range is empty, reversed or outside
// the data.
std::optional<float> mean_length(const FailureData& data, int first, int last) {
    if (first < 1 || first > last || last > record_count(data)) {
        return std::nullopt;
    }
    // The sum is kept as a double and rounded to float once, at the end, so that rounding does not
    // build up over the points.
    double total = 0;
    for (int point = first; point <= last; ++point) {
        // Points count from 1, the vector from 0.
        total += data.counts[point - 1].length;
    }
    return static_cast<float>(total / (last - first + 1));
}

// An average is taken from the data, never from the field's six decimals: Schneidewind's model
// needs it exactly equal to the lengths of the intervals.
std::optional<float> chosen_length(const Dialog& dialog, const WorkspaceState& state,
                                   const FailureData& data) {
    switch (length_source(dialog)) {
    case IntervalChoice::overall_average:
        return mean_length(data, 1, record_count(data));
    case IntervalChoice::model_range_average:
        return mean_length(data, state.range.first, state.range.last);
    case IntervalChoice::particular_range_average:
        // An unreadable end becomes 0, which mean_length rejects as out of range, so a half-typed
        // range gives no length.
        return mean_length(data, ui::integer_field(dialog, field::first).value_or(0),
                           ui::integer_field(dialog, field::last).value_or(0));
    case IntervalChoice::user_defined:
        break;
    }
    const double typed = ui::real_field(dialog, field::length).value_or(0);
    // Keeps the cast below within the range of normal positive floats; empty or unreadable text
    // arrives here as 0 and gives none.
    if (typed < FLT_MIN || typed > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(typed);
}

void enable_fields(Dialog& dialog) {
    const IntervalChoice source = length_source(dialog);
    dialog.enable(field::length, source == IntervalChoice::user_defined);
    dialog.enable(field::first, source == IntervalChoice::particular_range_average);
    dialog.enable(field::last, source == IntervalChoice::particular_range_average);
}

void show_count_prediction(Dialog& dialog, const workspace::CountPrediction& prediction) {
    // The radio button must be set before enable_fields runs, as that reads the choice back from
    // the dialog.
    dialog.set_checked(static_cast<int>(prediction.choice));
    dialog.set_text(field::count, std::to_string(prediction.intervals));
    dialog.set_text(field::length, support::fixed(prediction.interval_length));
    dialog.set_text(field::first, std::to_string(prediction.particular_first));
    dialog.set_text(field::last, std::to_string(prediction.particular_last));
    enable_fields(dialog);
}

void show_average(Dialog& dialog, const WorkspaceState& state, const FailureData& data) {
    // A typed length is the user's own text and must not be overwritten while it is being edited.
    if (length_source(dialog) == IntervalChoice::user_defined) {
        return;
    }
    // While the particular range is incomplete or wrong, the field keeps its former text.
    if (const std::optional<float> length = chosen_length(dialog, state, data)) {
        dialog.set_text(field::length, support::fixed(*length));
    }
}

void accept_count_prediction(Dialog& dialog, WorkspaceState& state, const FailureData& data) {
    const std::optional<float> length = chosen_length(dialog, state, data);
    if (!length) {
        return ui::refuse(dialog, resources::bad_particular_range);
    }
    // A typed length can't get here as zero or less, but an average can, if the lengths in the
    // data add up to zero.
    if (*length <= 0) {
        return ui::refuse(dialog, resources::bad_prediction_length);
    }

    workspace::CountPrediction& prediction = state.count_prediction;
    prediction.intervals = *ui::integer_field(dialog, field::count);
    // Stores the computed length, not the rounded text of the field.
    prediction.interval_length = *length;
    prediction.choice = length_source(dialog);
    // The ends are read only for this choice. For the others the fields may hold anything, and the
    // stored ends stay as they were.
    if (prediction.choice == IntervalChoice::particular_range_average) {
        prediction.particular_first = *ui::integer_field(dialog, field::first);
        prediction.particular_last = *ui::integer_field(dialog, field::last);
    }
}

void FC_PREDMSGPROC(Dialog& dialog, const DialogEvent& event, WorkspaceState& state,
                    const FailureData& data) {
    switch (event.kind) {
    case Event::opened:
        dialog.set_text(field::unit, std::string(unit_name(data.unit)));
        show_count_prediction(dialog, state.count_prediction);
        break;
    case Event::clicked:
        // The fields follow the new choice first, and then the average for it is shown.
        enable_fields(dialog);
        show_average(dialog, state, data);
        // Picking this button with unusable ends tells the user at once, before OK.
        if (event.control == field::average_of_particular_range &&
            !chosen_length(dialog, state, data)) {
            ui::refuse(dialog, resources::bad_particular_range);
        }
        break;
    // A change to either end of the particular range brings the shown average up to date.
    case Event::changed:
        show_average(dialog, state, data);
        break;
    case Event::check:
        if (event.control == field::count) {
            check_count(dialog, state.range);
        }
        // An empty length passes here, so that the user can leave the field; OK still refuses it.
        if (event.control == field::length && !dialog.text(field::length).empty() &&
            !chosen_length(dialog, state, data)) {
            ui::refuse_field(dialog, field::length, resources::bad_prediction_length);
        }
        break;
    case Event::accept:
        accept_count_prediction(dialog, state, data);
        break;
    default:
        break;
    }
}

} // namespace

bool choose_predictions(WorkspaceState& state, const FailureData& data) {
    // The kind of data decides the dialog: counts need an interval length as well, times only a
    // number.
    if (holds_counts(data)) {
        return ui::run_dialog(resources::FAILURE_COUNT_PREDICTION, FC_PREDMSGPROC, state, data);
    }
    return ui::run_dialog(resources::PREDICT_INTERFAILURE_TIME, IF_PREDMSGPROC, state);
}

} // namespace execution
