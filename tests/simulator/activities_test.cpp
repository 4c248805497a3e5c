// Probabilities of 0 and 2 and rates far above the work make a step's outcome certain.

#include "simulator/defects.h"
#include "simulator/events.h"
#include "simulator/simulation.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace simulator {
namespace {

constexpr double always = 2;

// Members are built in the order they stand: run needs project, and state refers into run. Tests
// change project after the start and count on later steps seeing it; the plans they set by hand or
// get from a second start.
struct Activities : testing::Test {
    void staff(Activity activity, double second_value = 0) {
        project.schedule.push_back({activity, 0, 1000, 1, second_value});
    }
    void simulate(int steps) {
        for (int step = 0; step < steps; ++step) {
            simulate_step(run);
        }
    }

    ProjectParameters project{.time_step = 1, .staffing_scale = 1};
    Simulation run = start_simulation(project, seed_random(1));
    SimulationState& state = run.state;
};

TEST_F(Activities, ScheduleRecordsAddUpFromStartToBeforeEnd) {
    project.staffing_scale = 2;
    project.schedule = {{Activity::repair, 0, 4, 1, 0}, {Activity::repair, 2.5, 5, 10, 0}};
    // One entry for each step, at times 1 to 5. At 3 both records hold, (1 + 10) * 2 = 22; at 4
    // the first has ended, leaving 10 * 2 = 20; at 5 the second has too.
    std::vector<double> staffing;
    while (state.running) {
        simulate(1);
        staffing.push_back(activity_staffing(run, Activity::repair));
    }
    EXPECT_THAT(staffing, ElementsAre(2, 2, 22, 20, 0));
}

TEST_F(Activities, MeansAreBoundedByWorkAndSharedAmongReuseKinds) {
    run.effort.staffing.fill(2);
    run.effort.second.fill(3);
    // Staffing 2 at rate 4 gives 8, which is cut to the work of 4 in the second case; a negative
    // rate gives 0. Retest goes by the second value instead: 3 * 4 = 12.
    EXPECT_EQ(expected_activity_events(run, Activity::repair, 4, 100), 8);
    EXPECT_EQ(expected_activity_events(run, Activity::repair, 4, 4), 4);
    EXPECT_EQ(expected_activity_events(run, Activity::repair, -4, 4), 0);
    EXPECT_EQ(expected_activity_events(run, Activity::retest, 4, 100), 12);

    // The capacity fractions are 1, 1/2, 1/2 and 0.
    project.code.reuse_rate = {10, 4, 8, 5};
    run.code_plan.reuse_units = {100, 2, 4, 0};
    // The fractions add up to 2, so the staffing of 2 splits into 1, 1/2, 1/2 and 0; times the
    // rates, that makes 10, 2, 4 and 0.
    EXPECT_THAT(expected_reuse_events(run, code_side(run)), ElementsAre(10, 2, 4, 0));
}

TEST_F(Activities, RemovedHazardCarriesOverToTheReusedUnits) {
    project.documentation.hazard_per_defect = 0.5;
    const Side side = documentation_side(run);
    inject_defects(run, side, 3, Origin::new_units);
    inject_defects(run, side, 2, Origin::either); // no units in place: all count as reused
    EXPECT_THAT((std::array{state.E_d, state.E_dn, state.E_dr}), ElementsAre(5, 3, 2));
    EXPECT_THAT((std::array{state.DH, state.DH_n, state.DH_r}), ElementsAre(2.5, 1.5, 1));

    // The first four draws after seed 1 are 0.001, 0.564, 0.193 and 0.809, so with a new share of
    // 0.82 all four fall on the new units, which can give up only 1.75 of the hazard of 2.
    run.random = seed_random(1);
    state.DH_n = 1.75;
    state.DH_r = 0.375;
    state.DH = 2.125;
    // Four defects at 0.5 each take 2 off the hazard. The new units give all their 1.75, and the
    // other 0.25 comes off the reused units: 0.375 - 0.25 = 0.125.
    remove_hazard(run, side, 4);
    EXPECT_THAT((std::array{state.DH, state.DH_n, state.DH_r}), ElementsAre(0.125, 0, 0.125));
}

TEST_F(Activities, DetectedErrorsStopAtTheirCeiling) {
    project.documentation = {.build_rate = 1000,
                             .new_defect_probability = always,
                             .hazard_per_defect = 1,
                             .inspection_rate = 1000,
                             .inspection_effectiveness = 100};
    // A quarter of the 50 defects is 12.5, so the whole number of errors must stop at 12.
    project.detectable_error_fraction = 0.25;
    run.documentation_plan = {.new_units = 50, .inspection_goal = 50};
    staff(Activity::documentation_build);
    simulate(50);
    staff(Activity::documentation_inspection);
    simulate(50);
    EXPECT_THAT((std::array{state.DU, state.E_d, state.DI_t, state.D}),
                ElementsAre(50, 50, 50, 12));
}

TEST_F(Activities, AnOutageBlocksTestingWhileItLasts) {
    project.test_case_rate = 40;
    state.CU_n = run.code_plan.new_units = 1; // and no planned size to divide by
    state.E_f = 1;
    state.C = 1000;
    run.outage_left = 2.5;
    staff(Activity::testing, 1);
    // The outage has 0.5 left when the third step begins, so that step is blocked too and the
    // fourth is the first to test.
    simulate(3);
    EXPECT_EQ(state.c, 0);
    simulate(1);
    EXPECT_GT(state.c, 0);
    EXPECT_EQ(state.F, 0);
}

TEST_F(Activities, BadRepairsAreFoundByValidation) {
    project.repair_rate = project.validation_rate = 1000;
    project.validation_detection = always;
    state.E_f = state.f = 40;
    staff(Activity::repair);
    while (state.R < 40) {
        simulate(1);
    }
    EXPECT_THAT((std::array{state.r, state.u, state.w}), ElementsAre(0, 40, 0));

    project.schedule = {};
    staff(Activity::validation);
    simulate(50);
    EXPECT_THAT((std::array{state.V, state.u, state.w}), ElementsAre(40, 0, 40));
}

TEST_F(Activities, DeletionNeverLeavesLessThanNothing) {
    project.code = {
        .reuse_units = {0, 100}, .reuse_rate = {0, 1000}, .reused_fraction_to_inspect = 1};
    staff(Activity::code_reuse);
    // The code plan is made at the start, so the changed project needs a simulation of its own. It
    // has units to delete but none in place, which must not push the total or the inspection goal
    // below 0.
    Simulation shrinking = start_simulation(project, seed_random(1));
    simulate_step(shrinking);
    EXPECT_GT(shrinking.state.CU_del, 0);
    EXPECT_EQ(shrinking.state.CU_t, 0);
    EXPECT_EQ(shrinking.code_plan.inspection_goal, 0);
}

} // namespace
} // namespace simulator
