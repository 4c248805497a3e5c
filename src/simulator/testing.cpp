/*
 * Simulates the testing half of a step: cases are prepared and executed, failures analysed, faults
 * repaired, and repairs validated and retested. The stages communicate through running totals in
 * the state, where the total of one stage is the supply of the next, as with failures seen and
 * failures analysed. Bad repairs move between two counts: u while unnoticed, w once found and
 * waiting to be redone.
 */
#include "simulator/testing.h"

#include "simulator/defects.h"
#include "simulator/events.h"

#include <algorithm>

namespace simulator {
namespace {

void prepare_tests(Simulation& run) {
    const double staff = activity_staffing(run, Activity::test_preparation);
    // 2 people at a rate of 5 for a step of 0.5 give a mean of 5 cases.
    const double mean = staff * run.project.test_preparation_rate * run.project.time_step;
    run.state.C += draw_events(run, Activity::test_preparation, mean);
}

// Testing stops when the prepared cases, or the faults, have run out.
double test_execution_rate(const Simulation& run) {
    const SimulationState& state = run.state;
    return state.c < state.C && state.r + state.h < state.E_f ? run.project.test_case_rate : 0;
}

// Per unit of the test resource and of time: faults fail, and so does code that is not there yet.
double failure_event_rate(const Simulation& run) {
    const SimulationState& state = run.state;
    // Without planned code there is nothing to fail, and the division below would be by zero.
    if (state.CU_size <= 0) {
        return 0;
    }
    // With 200 units planned, 150 in place and a hazard of 40, this is 0.2 times the first factor
    // plus 0.25 times the second.
    return state.CH * run.project.hazard_failure_factor / static_cast<double>(state.CU_size) +
           run.project.unbuilt_code_failure_factor * (1 - ratio(state.CU_t, state.CU_size, 1));
}

// Executes the step's test cases; returns the mean number of failure events that they cause.
double execute_test_cases(Simulation& run) {
    SimulationState& state = run.state;
    const double resource = activity_second_value(run, Activity::testing);
    // Staffing merely switches testing on or off; the test resource sets its pace.
    if (activity_staffing(run, Activity::testing) == 0 || state.CU_t == 0 || resource == 0) {
        return 0;
    }

    const double step = run.project.time_step;
    const Count possible =
        draw_count(run, step * resource * test_execution_rate(run), "Test execution");
    const Count executed = advance(state.c, state.C, possible);
    if (executed <= 0) {
        return 0;
    }
    // When the cases run out, testing ends early and causes fewer failures: 6 cases executed of 8
    // possible in a step of 1 count as 0.75 of it.
    const double busy_time =
        executed == possible ? step
                             : step * static_cast<double>(executed) / static_cast<double>(possible);
    return resource * failure_event_rate(run) * busy_time;
}

void run_tests(Simulation& run) {
    // A step that begins during an outage has no testing at all. With 1.5 left and a step of 1,
    // two steps are lost; the minimum stops the remainder at 0.
    if (run.outage_left > 0) {
        run.outage_left -= std::min(run.project.time_step, run.outage_left);
        return;
    }
    const Count events = draw_events(run, Activity::testing, execute_test_cases(run));
    const Count failures = draw_successes(run, events, run.project.failure_seen_probability);
    run.state.F += failures;
    if (failures > 0) {
        const Count outages = draw_successes(run, failures, run.project.outage_probability);
        // Assigned rather than added, since testing happens only when no outage is left. Two
        // outages of 3 last 6, and the total takes them in full at once.
        run.outage_left = run.project.outage_time * static_cast<double>(outages);
        run.state.outage += run.outage_left;
    }
}

void analyse_failures(Simulation& run) {
    SimulationState& state = run.state;
    const Count analysed =
        work_through(run, Activity::failure_analysis, run.project.analysis_rate, state.A, state.F);
    if (analysed <= 0) {
        return;
    }
    const double probability = run.project.fault_identified_probability * code_fault_ratio(state);
    // Faults already corrected after inspection can no longer be identified from failures, so they
    // are taken off the limit.
    advance(state.f, state.E_f - state.h, draw_successes(run, analysed, probability));
}

void repair_faults(Simulation& run) {
    SimulationState& state = run.state;
    // Faults found by inspection or analysis, less those corrected or repaired: with e = 5, f = 7,
    // h = 4 and r = 3, 5 are open.
    const Count known_faults = state.e + state.f - state.h - state.r;
    const double mean =
        expected_activity_events(run, Activity::repair, run.project.repair_rate, known_faults);
    const Count repairs =
        advance(state.R, state.f + state.w, draw_events(run, Activity::repair, mean));
    if (repairs <= 0) {
        return;
    }

    const Count good = draw_successes(run, repairs, run.project.good_repair_probability);
    // Good repairs are credited first to bad ones waiting to be redone. Of 5 repairs with 3 good
    // and w = 2, r grows by 3, rr by 2 and u by 2, and w falls to 0.
    const Count redone = std::min(good, state.w);
    state.r += good;
    state.rr += redone;
    state.w -= redone;
    state.u += repairs - good;

    const Side code = code_side(run);
    // Only good repairs lower the hazard, but every repair, good or bad, can bring in a fault and
    // counts towards rework.
    remove_hazard(run, code, good);
    const Count new_faults = draw_successes(run, repairs, run.project.repair_fault_probability);
    inject_defects(run, code, new_faults, Origin::either);
    rework(run, code, repairs);
}

void find_bad_repairs(Simulation& run, Count checked, double probability) {
    if (checked <= 0) {
        return;
    }
    // The draw covers all checked repairs, good ones included, so it can exceed the bad ones there
    // are; the cap keeps u from going negative.
    const Count found = std::min(draw_successes(run, checked, probability), run.state.u);
    run.state.w += found;
    run.state.u -= found;
}

void validate_repairs(Simulation& run) {
    const ProjectParameters& project = run.project;
    const Count validated =
        work_through(run, Activity::validation, project.validation_rate, run.state.V, run.state.R);
    // The chance that a repair is bad and is noticed: with 0.9 good and a detection of 0.5, it is
    // 0.05.
    find_bad_repairs(run, validated,
                     (1 - project.good_repair_probability) * project.validation_detection);
}

// A retest can find only the bad repairs that validation let through.
void retest_repairs(Simulation& run) {
    const ProjectParameters& project = run.project;
    const Count retested =
        work_through(run, Activity::retest, project.retest_rate, run.state.RT, run.state.V);
    // With the same numbers and a retest detection of 0.8, this is 0.5 * 0.8 * 0.1 = 0.04.
    find_bad_repairs(run, retested,
                     (1 - project.validation_detection) * project.retest_detection *
                         (1 - project.good_repair_probability));
}

} // namespace

// In this order a failure can be seen, analysed, repaired and checked within one step. A bad
// repair found by the last two stages waits for a later step, as repair has already run.
void test_and_repair(Simulation& run) {
    prepare_tests(run);
    run_tests(run);
    analyse_failures(run);
    repair_faults(run);
    validate_repairs(run);
    retest_repairs(run);
}

} // namespace simulator
