/*
 * Runs the dialogs that set the estimation method and the range of data points to model. The range
 * is checked in two stages: check_point looks at one field by itself, and accept_range compares
 * the three fields on OK and stores them together. A refused range leaves the stored one as it
 * was.
 */
#include "execution/dialogs/run_settings.h"

#include "resources/run_settings.h"
#include "ui/dialogs.h"

namespace execution {
namespace {

using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
namespace field = resources::model_range;

void PARM_ESTMSGPROC(Dialog& dialog, const DialogEvent& event,
                     workspace::EstimationMethod& method) {
    using namespace resources::estimation;
    // The method's enum value serves as the id of its radio button, so the two sets of numbers
    // must stay equal. The accept branch relies on the same match in the other direction.
    if (event.kind == Event::opened) {
        dialog.set_checked(static_cast<int>(method));
    }
    if (event.kind == Event::accept) {
        method = workspace::EstimationMethod{
            ui::chosen_radio(dialog, {maximum_likelihood, least_squares})};
    }
}

// An empty field or a 0 counts as missing. Text that is no integer, or a point outside 1 to
// `observations`, gets the message of its own field.
void check_point(Dialog& dialog, int id, int observations) {
    const std::optional<int> point = ui::integer_field(dialog, id);
    if (dialog.text(id).empty() || point == 0) {
        ui::refuse_field(dialog, id, resources::range_point_missing);
    } else if (!point || *point < 1 || *point > observations) {
        ui::refuse_field(dialog, id,
                         id == field::first  ? resources::bad_first_point
                         : id == field::last ? resources::bad_last_point
                                             : resources::bad_estimation_end);
    }
}

void accept_range(Dialog& dialog, workspace::ModelRange& stored) {
    // The dereferences rely on all three fields holding integers by the time of OK.
    const workspace::ModelRange range{*ui::integer_field(dialog, field::first),
                                      *ui::integer_field(dialog, field::last),
                                      *ui::integer_field(dialog, field::estimation_end)};
    // A range passes when first <= estimation_end < last. With first 5 and last 20, the estimation
    // may end at 5 to 19; 4 is reported at the first point and 20 at the estimation end.
    if (range.estimation_end < range.first || range.first >= range.last) {
        ui::refuse_field(dialog, field::first, resources::bad_first_point);
    } else if (range.estimation_end >= range.last) {
        ui::refuse_field(dialog, field::estimation_end, resources::bad_estimation_end);
    } else if (range.last - range.first >= workspace::longest_model_range) {
        // Both ends belong to the range, so it has last - first + 1 points, and the test refuses
        // ranges with more than longest_model_range points.
        ui::refuse(dialog, resources::range_too_long);
    } else {
        stored = range;
    }
}

void SEL_DATA_RANGEMSGPROC(Dialog& dialog, const DialogEvent& event, workspace::ModelRange& range,
                           int observations) {
    switch (event.kind) {
    case Event::opened:
        dialog.set_text(field::first, std::to_string(range.first));
        dialog.set_text(field::last, std::to_string(range.last));
        dialog.set_text(field::estimation_end, std::to_string(range.estimation_end));
        break;
    case Event::check:
        check_point(dialog, event.control, observations);
        break;
    case Event::accept:
        accept_range(dialog, range);
        break;
    default:
        break;
    }
}

} // namespace

bool choose_estimation_method(workspace::WorkspaceState& state) {
    return ui::run_dialog(resources::PARM_EST, PARM_ESTMSGPROC, state.method);
}

bool choose_model_range(workspace::WorkspaceState& state, const workspace::FailureData& data) {
    return ui::run_dialog(resources::SPECIFY_MODEL_RANGE, SEL_DATA_RANGEMSGPROC, state.range,
                          record_count(data));
}

} // namespace execution
