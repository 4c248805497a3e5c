/*
 * Keeps the books of one side, documentation or code: a count of defects and a hazard, both split
 * between new and reused units. Injection raises both, a correction lowers the hazard, and rework
 * adds to the reuse counters. The totals are recomputed from their two parts after a change, so
 * whoever changes a part must do the same. A Side is passed as const although its books change,
 * because its members refer to counters kept outside it.
 */
#include "simulator/defects.h"

#include "simulator/events.h"

#include <algorithm>

namespace simulator {
namespace {

double hazard_of(const Side& side, Count defects) {
    return side.parameters.hazard_per_defect * static_cast<double>(defects);
}

} // namespace

void inject_defects(Simulation& run, const Side& side, Count count, Origin origin) {
    if (count <= 0) {
        return;
    }
    Count in_new = origin == Origin::new_units ? count : 0;
    if (origin == Origin::either) {
        // With 30 units built and 40 in place, a defect falls in new units with probability 0.75.
        // With nothing in place the share is 0 and all defects go to the reused units.
        in_new = draw_successes(run, count, ratio(side.built, side.in_place, 0));
    }

    side.defects.in_new += in_new;
    side.defects.in_reused += count - in_new;
    side.defects.total = side.defects.in_new + side.defects.in_reused;
    side.hazard.in_new += hazard_of(side, in_new);
    side.hazard.in_reused += hazard_of(side, count - in_new);
    side.hazard.total = side.hazard.in_new + side.hazard.in_reused;
}

void remove_hazard(Simulation& run, const Side& side, Count count) {
    const ByOrigin<double>& hazard = side.hazard;
    // The negated comparison also turns away a hazard that is not a number, and it keeps the
    // division below from having a zero divisor.
    if (count <= 0 || !(hazard.total > 0)) {
        return;
    }
    const Count in_new = draw_successes(run, count, hazard.in_new / hazard.total);

    // What the new units cannot give up comes off the reused ones.
    const double from_new = hazard_of(side, in_new);
    // With a hazard of 2 per defect, 5 corrections of which 3 fall in new units, and 4 left there,
    // from_new is 6 and the excess 2, so the reused units lose 4 + 2 = 6.
    const double excess = std::max(0.0, from_new - hazard.in_new);
    const double from_reused = hazard_of(side, count - in_new) + excess;
    hazard.in_new = std::max(0.0, hazard.in_new - from_new);
    hazard.in_reused = std::max(0.0, hazard.in_reused - from_reused);
    hazard.total = hazard.in_new + hazard.in_reused;
}

// Adds straight to the counters with no goal as a limit, so they can pass the plan; advance later
// sets them back.
void rework(Simulation& run, const Side& side, Count count) {
    for (const ReuseKind kind : {deleted, added, modified}) {
        const double mean = side.parameters.rework_units[kind] * static_cast<double>(count);
        *side.reused[kind] += draw_count(run, mean, "Rework");
    }
}

// The mean number of defects left per unit times the effectiveness of an inspection, at most 1. A
// hazard of 6 at 2 per defect over 10 units is 0.3 defects per unit; an effectiveness of 0.5 makes
// that 0.15.
double detection_effectiveness(const Side& side) {
    const SideParameters& parameters = side.parameters;
    if (side.in_place == 0 || parameters.hazard_per_defect == 0) {
        return 0;
    }
    return std::min(parameters.inspection_effectiveness * side.hazard.total /
                        static_cast<double>(side.in_place) / parameters.hazard_per_defect,
                    1.0);
}

double doc_error_ratio(const SimulationState& state) {
    return ratio(state.E_d - state.D, state.E_d - state.d, 1);
}

double code_fault_ratio(const SimulationState& state) {
    return ratio(state.E_f - state.h - state.f, state.E_f - state.r - state.h, 1);
}

} // namespace simulator
