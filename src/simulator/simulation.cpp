/*
 * Drives a run: draws the planned sizes, then repeats steps until the schedule is over or the
 * caller interrupts. Each step advances the time, works out from the schedule who is at work, and
 * passes the run through documentation, code and testing in that order, all of them changing the
 * same state. The state is checked before it is reported.
 */
#include "simulator/simulation.h"

#include "simulator/development.h"
#include "simulator/events.h"
#include "simulator/results_line.h"
#include "simulator/testing.h"
#include "support/numbers.h"

#include <algorithm>

namespace simulator {
namespace {

void draw_plan(Simulation& run, const Side& side, const std::string& name) {
    const SideParameters& parameters = side.parameters;
    Plan& plan = side.plan;
    const std::string size = "The planned size of the " + name;
    plan.new_units = draw_count(run, static_cast<double>(parameters.new_units), size);
    for (const ReuseKind kind : reuse_kinds) {
        plan.reuse_units[kind] =
            draw_count(run, static_cast<double>(parameters.reuse_units[kind]), size);
    }

    const auto new_units = static_cast<double>(plan.new_units);
    // Modified units change no count: 100 new, 50 taken over, 10 deleted and 5 added make 145.
    const auto reused_units = static_cast<double>(
        plan.reuse_units[taken_over] - plan.reuse_units[deleted] + plan.reuse_units[added]);
    side.planned_size = to_count(new_units + reused_units, size);

    const std::string goal = "The inspection goal of the " + name;
    plan.new_inspection_goal = to_count(parameters.new_fraction_to_inspect * new_units, goal);
    // With 100 new and 45 reused units and fractions of 0.5 and 0.25, the goals are 50 and 11,
    // together 61; each part is truncated by itself.
    const Count both = plan.new_inspection_goal +
                       to_count(parameters.reused_fraction_to_inspect * reused_units, goal);
    // More units deleted than taken over and added make the reused part negative, hence the floor
    // of 0. The sum of two counts can also leave 32 bits, so it is checked again.
    plan.inspection_goal = to_count(static_cast<double>(std::max<Count>(both, 0)), goal);
    plan.new_inspection_share = ratio(plan.new_inspection_goal, plan.inspection_goal, 0);
}

void sum_schedule(Simulation& run) {
    const double now = run.state.t;
    run.effort = {};
    run.state.running = false;
    for (const ScheduleRecord& record : run.project.schedule) {
        if (now >= record.end) {
            continue;
        }
        // A record that has yet to start keeps the run alive, so gaps in the schedule do not end
        // it.
        run.state.running = true;
        if (now < record.start) {
            continue;
        }
        const auto activity = static_cast<std::size_t>(record.activity);
        // Records of the same activity that overlap add up.
        run.effort.staffing[activity] += record.staffing * run.project.staffing_scale;
        run.effort.second[activity] += record.second_value * run.project.staffing_scale;
    }
}

} // namespace

Simulation start_simulation(const ProjectParameters& project, Random random) {
    Simulation run{.project = project, .random = random};
    // Both plans draw from the same generator, so swapping these lines would change what a given
    // seed produces.
    draw_plan(run, documentation_side(run), "documentation");
    draw_plan(run, code_side(run), "code");
    return run;
}

void simulate_step(Simulation& run) {
    // The first step is at t = time_step, not 0. With a step of 1 and a schedule that ends at 3,
    // steps run at 1, 2 and 3, the last without any effort.
    run.state.t += run.project.time_step;
    sum_schedule(run);
    try {
        develop_documentation(run);
        develop_code(run);
        test_and_repair(run);
        check_ranges(run.state);
    } catch (Refusal& refusal) {
        // Caught by reference, so `throw;` passes on the changed message with its exit code.
        refusal.message.insert(0, support::format("Stopped at t = %g. ", run.state.t));
        throw;
    }
}

void run_simulation(const ProjectParameters& project, Random random,
                    const std::function<void(const SimulationState&)>& report,
                    const std::function<bool()>& interrupted) {
    Simulation run = start_simulation(project, random);
    // `running` starts out true, so even an empty schedule gets one step and one report.
    for (bool last = false; !last && run.state.running;) {
        last = interrupted();
        simulate_step(run);
        report(run.state);
    }
}

} // namespace simulator
