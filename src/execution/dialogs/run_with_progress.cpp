/*
 * Runs the selected models on the calling thread and keeps the windows responsive meanwhile.
 * run_models calls back with its progress, and the callback updates a modeless dialog, pumps
 * messages and answers whether to go on. Afterwards the dialog is closed, and range or data errors
 * in the outcome are reported before the finished results are returned.
 */
#include "execution/dialogs/select_and_run.h"

#include "execution/model_run.h"
#include "platform/application.h"
#include "resources/model_selection.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <chrono>

namespace execution {
namespace {

using Clock = std::chrono::steady_clock;

// Most steps take microseconds; showing each would cost far more than the fits.
constexpr auto refresh_period = std::chrono::milliseconds(33);

struct ProgressDisplay {
    std::unique_ptr<ui::Dialog> dialog;
    Clock::time_point next_refresh{};
    std::string model;
};

// False once "Stop Models" has closed the dialog.
bool pump_model_messages(ProgressDisplay& display, const Progress& progress) {
    // The name is recorded on each call, even when nothing is redrawn, because out_of_memory needs
    // to know which model was running.
    if (progress.model != display.model) {
        display.model = progress.model;
    }
    if (Clock::now() >= display.next_refresh) {
        display.dialog->set_text(resources::progress::model, display.model);
        display.dialog->set_text(resources::progress::step, std::string(progress.step));
        // This is where a click on the dialog's button gets handled, so a stop is noticed at the
        // next refresh, not at each step.
        platform::pump_messages();
        // Counted from the end of the pumping, so slow message handling does not make the next
        // step refresh again at once.
        display.next_refresh = Clock::now() + refresh_period;
    }
    return display.dialog->is_open();
}

platform::Message message_for(const BrooksMotleyDataError& error) {
    using enum BrooksMotleyDataError::Reason;
    // A reason that is neither of the two named here is reported as too many prior failures.
    const char* const fault = error.reason == broken_chain ? resources::broken_interval_chain
                              : error.reason == fraction_not_positive
                                  ? resources::fraction_tested_not_positive
                                  : resources::too_many_prior_failures;
    return ui::filled(resources::brooks_motley_data_error, error.interval, fault);
}

platform::Message out_of_memory(const ModelTables& tables, const std::string& model) {
    platform::Message message = resources::no_memory_to_run;
    const ModelDefinition* definition = find_definition(tables.definitions, model);
    // The name may be unknown, for instance still empty if memory ran out before the first
    // progress call; the message then keeps its usual caption.
    if (definition && definition->is_combination()) {
        message.caption = resources::combination_error_caption;
    }
    return message;
}

} // namespace

std::optional<FinishedResults> run_with_progress(ModelTables& tables,
                                                 const workspace::FailureData& data,
                                                 const workspace::WorkspaceState& state,
                                                 const std::function<bool()>& must_stop) {
    ProgressDisplay display{
        .dialog = ui::open_dialog(resources::MODELING_PROGRESS, platform::Modality::modeless)};
    RunOutcome outcome;
    try {
        outcome = run_models(tables, data, state, [&](const Progress& progress) {
            // Once the dialog is closed, must_stop is no longer asked.
            return pump_model_messages(display, progress) && !must_stop();
        });
    } catch (const std::bad_alloc&) {
        // The exception skips the assignment, so the outcome stays as constructed and the code
        // below finds no results or errors from the run in it.
        platform::show_message(out_of_memory(tables, display.model));
    }
    // Closed before the messages about range and data, so that they don't appear beside a progress
    // dialog.
    display.dialog.reset();

    if (outcome.invalid_range) {
        platform::show_message(resources::too_few_observations);
    }
    if (outcome.data_error) {
        platform::show_message(message_for(*outcome.data_error));
    }
    return std::move(outcome.results);
}

} // namespace execution
