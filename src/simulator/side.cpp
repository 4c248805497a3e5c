/*
 * Maps the documentation and the code of a run onto one set of names, so that the same routines
 * can work on both. A Side holds references and pointers into the Simulation, not copies: writing
 * through it changes the run, and it must not outlive the run or be kept when the run is moved.
 */
#include "simulator/side.h"

namespace simulator {

Side documentation_side(Simulation& run) {
    SimulationState& s = run.state;
    // The entries of `reused` are indexed by ReuseKind and must keep its order: taken over,
    // deleted, added, modified.
    return {.parameters = run.project.documentation,
            .plan = run.documentation_plan,
            .build = Activity::documentation_build,
            .reuse = Activity::documentation_reuse,
            .inspection = Activity::documentation_inspection,
            .correction = Activity::documentation_correction,
            .planned_size = s.DU_size,
            .in_place = s.DU,
            .built = s.DU_n,
            .reused = {&s.DU_r, &s.DU_del, &s.DU_add, &s.DU_mod},
            .defects = {s.E_d, s.E_dn, s.E_dr},
            .hazard = {s.DH, s.DH_n, s.DH_r},
            .inspected = {s.DI_t, s.DI_n, s.DI_r},
            .detected = s.D,
            .corrected = s.d};
}

Side code_side(Simulation& run) {
    SimulationState& s = run.state;
    // Testing reads and changes some of these fields directly, such as E_f and h, so both views
    // must agree.
    return {.parameters = run.project.code,
            .plan = run.code_plan,
            .build = Activity::code_build,
            .reuse = Activity::code_reuse,
            .inspection = Activity::code_inspection,
            .correction = Activity::code_correction,
            .planned_size = s.CU_size,
            .in_place = s.CU_t,
            .built = s.CU_n,
            .reused = {&s.CU_r, &s.CU_del, &s.CU_add, &s.CU_mod},
            .defects = {s.E_f, s.E_fn, s.E_fr},
            .hazard = {s.CH, s.CH_n, s.CH_r},
            .inspected = {s.CI_t, s.CI_n, s.CI_r},
            .detected = s.e,
            .corrected = s.h};
}

} // namespace simulator
