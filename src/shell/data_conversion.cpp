/*
 * Converts the working data between failure counts and times between failures. The data are
 * checked first, then a dialog asks for the one setting that the direction needs, and the
 * conversion yields new data or a fault, which is shown as a message. The workspace is replaced
 * only at the very end, after the user agrees to give up the old data, so a cancelled or failed
 * conversion leaves it as it was.
 */
#include "shell/data_conversion.h"

#include "resources/data_conversion.h"
#include "shell/file_commands.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "workspace/data_file.h"

#include <cmath>

namespace shell {
namespace {

namespace control = resources::conversion;
using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
using workspace::Conversion;
using workspace::ConversionFault;
using workspace::DataType;
using workspace::FailureData;
using workspace::Placement;

// The placement is both the initial choice and the answer. It refers to the application's own
// copy, so the next conversion opens with the last accepted choice.
void FC_2_IFMSGPROC(Dialog& dialog, const DialogEvent& event, Placement& placement) {
    if (event.kind == Event::opened) {
        dialog.set_checked(placement == Placement::random ? control::random
                                                          : control::evenly_spaced);
    } else if (event.kind == Event::accept) {
        placement = dialog.checked(control::random) ? Placement::random : Placement::evenly_spaced;
    }
}

void IF_2_FCMSGPROC(Dialog& dialog, const DialogEvent& event, workspace::TimeUnit unit,
                    float& length) {
    if (event.kind == Event::opened) {
        dialog.set_text(control::unit, workspace::unit_name(unit));
    } else if (event.kind == Event::accept) {
        // A field without a readable number becomes 0 and is then refused by the same test as a
        // zero entry.
        length = static_cast<float>(ui::real_field(dialog, control::length).value_or(0));
        // The finite test is needed besides the comparison: a NaN is not <= 0, and a number too
        // large for a float can turn into infinity.
        if (length <= 0 || !std::isfinite(length)) {
            ui::refuse_field(dialog, control::length, resources::bad_conversion_length);
        }
    }
}

// None after Cancel.
std::optional<Conversion> ask_and_convert(const FailureData& data, Placement& placement,
                                          workspace::RandomSequence& random) {
    // The type of the data decides the direction, so the user is never asked for it.
    if (workspace::holds_counts(data)) {
        if (!ui::run_dialog(resources::FREQUENCY_TO_IF_TIMES, FC_2_IFMSGPROC, placement)) {
            return std::nullopt;
        }
        return workspace::convert_counts_to_interfailure(data, placement, random);
    }
    float length = 0;
    if (!ui::run_dialog(resources::INTERFAILURE_TIME_TO_FREQUENCY, IF_2_FCMSGPROC, data.unit,
                        length)) {
        return std::nullopt;
    }
    return workspace::convert_interfailure_to_counts(data, length);
}

// from_counts tells the type of the source, while the limit quoted is that of the target:
// converting counts can produce too many times between failures.
platform::Message message_for(ConversionFault fault, bool from_counts) {
    switch (fault) {
    case ConversionFault::no_records:
        return from_counts ? resources::no_failure_to_convert : resources::no_interval_to_convert;
    case ConversionFault::too_many_records:
        return from_counts ? ui::filled(resources::too_many_failures,
                                        record_limit(DataType::times_between_failures))
                           : ui::filled(resources::too_many_intervals,
                                        record_limit(DataType::failure_counts));
    case ConversionFault::negative_count:
        return resources::negative_count;
    case ConversionFault::out_of_range:
        break;
    }
    // Reached from out_of_range, and it also gives the function a result for a value outside the
    // listed cases.
    return resources::conversion_out_of_range;
}

} // namespace

void change_data_type(Application& app) {
    // A reference into the workspace, not a copy, so it shows the new data once the replacement at
    // the end is done.
    const FailureData& data = app.data.working;
    if (!check_failure_counts(data)) {
        return;
    }
    // Empty means that the user cancelled, which ends the command without a message. A fault is a
    // value inside the result and is handled next.
    const std::optional<Conversion> conversion = ask_and_convert(data, app.placement, app.random);
    if (!conversion) {
        return;
    }
    if (const auto* fault = std::get_if<ConversionFault>(&*conversion)) {
        platform::show_message(message_for(*fault, workspace::holds_counts(data)));
        return;
    }
    // This second step can fail too, and is taken before the question about discarding, so nobody
    // is asked to give up data for a conversion that cannot be used.
    std::optional<workspace::FailureDataWorkspace> converted =
        workspace::unsaved_workspace(std::get<FailureData>(*conversion));
    if (!converted) {
        platform::show_message(resources::conversion_out_of_range);
        return;
    }
    if (may_discard_data(app, resources::save_before_conversion)) {
        replace_by_converted_data(app, std::move(*converted));
    }
}

// Shows the message itself, so a caller only has to stop on false. At most one message appears,
// with whole counts checked before interval lengths.
bool check_failure_counts(const FailureData& data) {
    if (!workspace::counts_are_whole(data)) {
        platform::show_message(resources::counts_not_whole);
        return false;
    }
    if (!workspace::interval_lengths_positive(data)) {
        platform::show_message(resources::interval_not_positive);
        return false;
    }
    return true;
}

} // namespace shell
