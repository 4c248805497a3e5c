/*
 * Asks for the options of selected models that still need them, with one dialog per model in turn.
 * Each dialog has a field that counts only for certain radio buttons, or just a choice of form,
 * and writes to the workspace options on accept. Opening a dialog sets its default choice, not the
 * one stored earlier.
 */
#include "execution/dialogs/select_and_run.h"

#include "execution/run_preparation.h"
#include "resources/model_selection.h"
#include "resources/run_settings.h"
#include "ui/dialogs.h"

#include <cfloat>

namespace execution {
namespace {

using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
using workspace::ModelOptions;

void GPCHOICEMSGPROC(Dialog& dialog, const DialogEvent& event, ModelOptions& options,
                     bool alpha_can_be_estimated) {
    using namespace resources::weighting;
    if (event.kind == Event::opened) {
        dialog.set_checked(schick_wolverton);
        // Estimating alpha is offered only if the caller found that the data and settings allow
        // it.
        dialog.enable(alpha_estimated, alpha_can_be_estimated);
    }
    // Read after the default has been set, and again on each event, so the field follows the radio
    // buttons.
    const bool entered = dialog.checked(alpha_entered);
    dialog.enable(alpha, entered);

    // Empty or unreadable text becomes 0, which lies below FLT_MIN and so fails the test below.
    const double value = ui::real_field(dialog, alpha).value_or(0);
    // An empty field passes while the user moves between fields, but not on OK. Otherwise the user
    // could not leave the field to pick another button.
    const bool checks =
        event.kind == Event::accept || (event.kind == Event::check && !dialog.text(alpha).empty());
    // FLT_MIN is the smallest positive normal float, so this refuses zero, negatives and values
    // that the cast to float below could not hold.
    if (checks && entered && (value < FLT_MIN || value > FLT_MAX)) {
        return ui::refuse_field(dialog, alpha, resources::bad_alpha);
    }
    if (event.kind != Event::accept) {
        return;
    }
    options.weighting = workspace::PoissonWeighting{
        ui::chosen_radio(dialog, {schick_wolverton, alpha_entered, alpha_estimated})};
    if (entered) {
        options.alpha = static_cast<float>(value);
    }
}

void LVCHOICEMSGPROC(Dialog& dialog, const DialogEvent& event, ModelOptions& options) {
    using namespace resources::phi_form;
    if (event.kind == Event::opened) {
        dialog.set_checked(quadratic);
    }
    if (event.kind == Event::accept) {
        options.phi_form = workspace::PhiForm{ui::chosen_radio(dialog, {linear, quadratic})};
    }
}

void SCH_CHCMSGPROC(Dialog& dialog, const DialogEvent& event, workspace::WorkspaceState& state) {
    using namespace resources::treatment;
    if (event.kind == Event::opened) {
        dialog.set_checked(all_intervals);
    }
    // Both choices other than all_intervals depend on s, so the field is enabled, checked and
    // stored for these two alone.
    const bool needs_s = !dialog.checked(all_intervals);
    dialog.enable(s, needs_s);

    // Unreadable text is passed on as 0, and is_valid_starting_interval decides, from the state,
    // which intervals will do.
    const int start = ui::integer_field(dialog, s).value_or(0);
    const bool checks =
        event.kind == Event::accept || (event.kind == Event::check && !dialog.text(s).empty());
    if (checks && needs_s && !is_valid_starting_interval(state, start)) {
        return ui::refuse_field(dialog, s, resources::bad_starting_interval);
    }
    if (event.kind != Event::accept) {
        return;
    }
    state.options.treatment = workspace::SchneidewindTreatment{
        ui::chosen_radio(dialog, {all_intervals, from_s, cumulative_before_s})};
    if (needs_s) {
        state.options.starting_interval = start;
    }
}

} // namespace

void ask_for_model_options(ModelTables& tables, const workspace::FailureData& data,
                           workspace::WorkspaceState& state) {
    const std::vector<ModelIndex> models = take_models_needing_options(tables, data, state);
    if (!models.empty()) {
        // The messages are indexed by the number of models less one: two models take entry 1. The
        // table needs an entry for each possible count.
        platform::show_message(resources::options_needed[models.size() - 1]);
    }
    for (const ModelIndex model : models) {
        if (model == ModelIndex::generalized_poisson) {
            ui::run_dialog(resources::GPCHOICE, GPCHOICEMSGPROC, state.options,
                           can_estimate_alpha(data, state));
        } else if (model == ModelIndex::littlewood_verrall) {
            ui::run_dialog(resources::LVCHOICE, LVCHOICEMSGPROC, state.options);
        } else {
            // Any model besides the two above ends up here, so a new model with options needs its
            // own branch.
            ui::run_dialog(resources::SCH_CHC, SCH_CHCMSGPROC, state);
        }
    }
}

} // namespace execution
