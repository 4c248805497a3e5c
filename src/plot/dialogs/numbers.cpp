// The three dialogs that only ask for numbers.
#include "support/numbers.h"
#include "platform/application.h"
#include "plot/dialogs/plot_dialogs.h"
#include "plot/ranking/ranking.h"
#include "resources/plot_dialogs.h"
#include "support/text.h"

namespace plot {
namespace {

constexpr int heaviest_weight = 99;

void fill_weights(Dialog& dialog, const execution::RunSnapshot& snapshot,
                  const workspace::RankingWeights& weights) {
    // Every field gets its weight and is disabled first; the second loop then opens only those
    // whose criterion occurs in this run. A Criterion's value is also its index in
    // ranking_weight_fields.
    for (std::size_t i = 0; i < criterion_count; ++i) {
        const int field = resources::ranking_weight_fields.at(i);
        dialog.set_text(field, std::to_string(weight_of(static_cast<Criterion>(i), weights)));
        dialog.enable(field, false);
    }
    for (const Criterion criterion : criteria_of(snapshot)) {
        dialog.enable(resources::ranking_weight_fields.at(static_cast<std::size_t>(criterion)));
    }
}

} // namespace

void RANKMDLSMSGPROC(Dialog& dialog, const DialogEvent& event,
                     const execution::RunSnapshot& snapshot, workspace::RankingWeights& weights) {
    if (event.kind == ui::Event::opened) {
        fill_weights(dialog, snapshot, weights);
    } else if (event.kind == ui::Event::check) {
        // Text that is no integer becomes -1 and so fails the same range test as a negative
        // weight. 0 and 99 are both accepted.
        const int weight = ui::integer_field(dialog, event.control).value_or(-1);
        if (weight < 0 || weight > heaviest_weight) {
            ui::refuse_field(dialog, event.control, resources::bad_ranking_weight);
        }
    } else if (event.kind == ui::Event::accept) {
        const auto entered = [&](std::size_t i) {
            return ui::integer_field(dialog, resources::ranking_weight_fields.at(i)).value_or(0);
        };
        // Disabled fields are read as well, so the weights of criteria that this run lacks are
        // carried over and not reset.
        weights = {entered(0), entered(1), entered(2), entered(3), entered(4)};
    }
}

void REL_INTVLMSGPROC(Dialog& dialog, const DialogEvent& event, workspace::TimeUnit unit,
                      float& length) {
    const int field = resources::reliability_dialog::length;
    // An empty or unreadable field counts as 0, which the check below refuses along with negative
    // lengths.
    const double entered = ui::real_field(dialog, field).value_or(0);
    if (event.kind == ui::Event::opened) {
        dialog.set_text(resources::reliability_dialog::unit, workspace::unit_name(unit));
        // A length that has not been set, 0 or less, shows as an empty field.
        dialog.set_text(field, length > 0 ? support::fixed(length) : "");
    } else if (event.kind == ui::Event::check && entered <= 0) {
        ui::refuse_field(dialog, field, resources::bad_reliability_interval);
    } else if (event.kind == ui::Event::accept) {
        // The field yields a double, and converting one beyond the range of float directly would
        // be undefined.
        length = execution::clamp_to_float(entered);
    }
}

// The factor is kept as text, so the dialog shows it again as it was typed, apart from outer
// blanks. A refused entry leaves the caller's factor unchanged.
void SCALEPLOTMSGPROC(Dialog& dialog, const DialogEvent& event, std::string& factor) {
    const int field = resources::print_scale_field;
    if (event.kind == ui::Event::opened) {
        dialog.set_text(field, factor);
    } else if (event.kind == ui::Event::accept) {
        const std::string typed = dialog.text(field);
        // Unreadable text becomes 0 and is refused like a zero or negative factor.
        if (support::parse_real(typed).value_or(0) > 0) {
            factor = support::trim(typed);
            return;
        }
        if (typed.empty()) {
            platform::beep();
        }
        ui::refuse_field(dialog, field, resources::bad_print_scale);
    }
}

} // namespace plot
