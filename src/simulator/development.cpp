/*
 * Takes the documentation or the code through one time step: build, reuse, inspect, correct. The
 * order matters, because inspection works on the units that building and reuse have just put in
 * place, and correction on the defects just met. A Side gives the shared functions the counters,
 * plan and rates of the half in question. Code differs in that the state of the documentation
 * raises its chance of faults. The counts are random draws from the run, so moving a call also
 * changes the draws after it.
 */
#include "simulator/development.h"

#include "simulator/defects.h"
#include "simulator/events.h"

#include <algorithm>
#include <optional>

namespace simulator {
namespace {

// The faults that poor documentation adds to code while it is written or changed.
struct DocumentationPenalty {
    double per_step = 0; // from undetected errors, however many units the step touches
    double per_unit = 0; // from documentation that is still missing
};

// With 20 undetected errors, a factor of 0.5 and a documentation size of 1000, per_step is 0.01;
// with a quarter missing and a factor of 0.2, per_unit is 0.05. Without planned documentation
// there is no penalty, and no division by zero.
DocumentationPenalty documentation_penalty(const Simulation& run) {
    const SimulationState& state = run.state;
    if (state.DU_size <= 0) {
        return {};
    }
    const auto undetected = static_cast<double>(state.E_d - state.D);
    const double missing_share = 1 - ratio(state.DU, state.DU_size, 1);
    return {.per_step = undetected * run.project.undetected_error_fault_factor /
                        static_cast<double>(state.DU_size),
            .per_unit = run.project.missing_documentation_fault_factor * missing_share};
}

Count draw_defects(Simulation& run, Count units, double probability, DocumentationPenalty penalty) {
    // advance can return a negative number of units; that, like zero, brings no defects.
    if (units <= 0) {
        return 0;
    }
    // The part for the step is spread over its units so that their number does not multiply it:
    // 0.5 over 10 units adds 0.05 to each, which is again 0.5 expected faults in all.
    return draw_successes(
        run, units, penalty.per_step / static_cast<double>(units) + penalty.per_unit + probability);
}

void build(Simulation& run, const Side& side, DocumentationPenalty penalty = {}) {
    const Count units =
        work_through(run, side.build, side.parameters.build_rate, side.built, side.plan.new_units);
    const Count defects = draw_defects(run, units, side.parameters.new_defect_probability, penalty);
    inject_defects(run, side, defects, Origin::new_units);
}

// Leaves in_place at what exists now: 30 built, 20 taken over, 5 added and 8 deleted make 47.
// Modified units do not count, since they change no total.
void reuse(Simulation& run, const Side& side, DocumentationPenalty penalty = {}) {
    // Worked out for all kinds before the loop, so the staff is shared by the counters as they
    // stood when reuse began and not as the loop changes them.
    const PerReuseKind<double> means = expected_reuse_events(run, side);
    Count defects = 0;
    for (const ReuseKind kind : reuse_kinds) {
        const Count units = advance(*side.reused[kind], side.plan.reuse_units[kind],
                                    draw_events(run, side.reuse, means[kind]));
        // Units taken over as they are get no penalty, since nobody writes or changes them.
        defects += draw_defects(run, units, side.parameters.reuse_defect_probability[kind],
                                kind == taken_over ? DocumentationPenalty{} : penalty);
    }
    inject_defects(run, side, defects, Origin::reused_units);

    // Deletion can outrun reuse.
    side.in_place = std::max<Count>(
        side.built + *side.reused[taken_over] + *side.reused[added] - *side.reused[deleted], 0);
}

// The defects that the step's inspections meet, or nothing if no unit was inspected.
std::optional<Count> inspect(Simulation& run, const Side& side, double undetected_share) {
    const Plan& plan = side.plan;
    // Neither units that do not exist yet nor units beyond the goal can be inspected: 50 in place,
    // a goal of 40 and 30 inspected leave 10. A negative result, possible after deletions, counts
    // as no work.
    const Count ready = std::min(side.in_place, plan.inspection_goal) - side.inspected.total;
    const double mean =
        expected_activity_events(run, side.inspection, side.parameters.inspection_rate, ready);
    const Count units = advance(side.inspected.total, plan.inspection_goal,
                                draw_events(run, side.inspection, mean));
    // Returning nothing differs from returning 0: the callers then skip their own advance, which
    // could otherwise set a counter back to its goal.
    if (units <= 0) {
        return std::nullopt;
    }

    // The new units are capped by their own goal and the rest go to the reused ones, so the two
    // parts grow by exactly the units inspected.
    const Count new_units = advance(side.inspected.in_new, plan.new_inspection_goal,
                                    draw_successes(run, units, plan.new_inspection_share));
    side.inspected.in_reused += units - new_units;
    // An inspection counts when it meets a defect that is not known yet, hence the product of the
    // two probabilities.
    return draw_successes(run, units, detection_effectiveness(side) * undetected_share);
}

// Which corrections change units: those that inject defects, as for documentation, or all
// attempts, as for code.
enum class ReworkFollows { bad_corrections, every_attempt };

// Good and bad outcomes are drawn separately from the same attempts, so one attempt may count as
// both or as neither, and the two need not add up to the attempts.
void correct(Simulation& run, const Side& side, ReworkFollows cause) {
    const SideParameters& parameters = side.parameters;
    const double mean = expected_activity_events(run, side.correction, parameters.correction_rate,
                                                 side.detected - side.corrected);
    const Count attempts = draw_events(run, side.correction, mean);
    if (attempts <= 0) {
        return;
    }

    const Count good = draw_successes(run, attempts, parameters.good_correction_probability);
    // Hazard falls by the corrections that were really counted: with 10 detected, 8 corrected and
    // 5 good attempts, advance returns 2.
    remove_hazard(run, side, advance(side.corrected, side.detected, good));
    const Count bad = draw_successes(run, attempts, parameters.bad_correction_probability);
    inject_defects(run, side, bad, Origin::either);
    rework(run, side, cause == ReworkFollows::bad_corrections ? bad : attempts);
}

} // namespace

void develop_documentation(Simulation& run) {
    const Side documentation = documentation_side(run);
    SimulationState& state = run.state;
    build(run, documentation);
    reuse(run, documentation);
    if (const std::optional<Count> met = inspect(run, documentation, doc_error_ratio(state))) {
        // Part of the errors can never be found by inspection: of 200 errors with a fraction of
        // 0.75, detection stops at 150.
        const double ceiling =
            static_cast<double>(state.E_d) * run.project.detectable_error_fraction;
        advance(state.D, to_count(ceiling, "The number of detectable errors"), *met);
    }
    correct(run, documentation, ReworkFollows::bad_corrections);
}

void develop_code(Simulation& run) {
    const Side code = code_side(run);
    SimulationState& state = run.state;
    // Read once, so building and reuse in this step work under the same penalty.
    const DocumentationPenalty penalty = documentation_penalty(run);
    build(run, code, penalty);
    reuse(run, code, penalty);
    if (const std::optional<Count> met = inspect(run, code, code_fault_ratio(state))) {
        advance(state.e, state.E_f - state.f, *met);
    }
    correct(run, code, ReworkFollows::every_attempt);
}

} // namespace simulator
