// What a run keeps. The short names are those of the columns of the results, where _n is the part
// in new units, _r the part in reused units, and _t their total.
#pragma once

#include "simulator/project.h"
#include "simulator/variates.h"

namespace simulator {

struct SimulationState {
    bool running = true;

    Count DU_size = 0;                        // documentation units planned
    Count DU = 0, DU_n = 0, DU_r = 0;         // in place, built, taken over
    Count DU_del = 0, DU_add = 0, DU_mod = 0; // deleted, added, modified
    Count E_d = 0, E_dn = 0, E_dr = 0;        // errors put in
    double DH = 0, DH_n = 0, DH_r = 0;        // hazard of the errors still there
    Count DI_t = 0, DI_n = 0, DI_r = 0;       // units inspected
    Count D = 0, d = 0;                       // errors detected, corrected

    Count CU_size = 0;                        // code units planned
    Count CU_t = 0, CU_n = 0, CU_r = 0;       // in place, built, taken over
    Count CU_del = 0, CU_add = 0, CU_mod = 0; // deleted, added, modified
    Count E_f = 0, E_fn = 0, E_fr = 0;        // faults put in
    double CH = 0, CH_n = 0, CH_r = 0;        // hazard of the faults still there
    Count CI_t = 0, CI_n = 0, CI_r = 0;       // units inspected
    Count e = 0, h = 0;                       // faults detected by inspection, corrected

    Count C = 0, c = 0;         // test cases prepared, executed
    Count F = 0, A = 0, f = 0;  // failures seen, analysed; faults identified from them
    Count w = 0, u = 0;         // bad repairs waiting to be redone, not yet found
    Count R = 0, V = 0, RT = 0; // repairs made, validated, retested
    Count r = 0, rr = 0;        // good repairs; those of them that redid a bad one
    double outage = 0;          // total time
    double t = 0;
};

// The sizes and goals of the documentation or the code, drawn once at the start of a run.
struct Plan {
    Count new_units = 0;
    PerReuseKind<Count> reuse_units{};
    Count inspection_goal = 0;
    Count new_inspection_goal = 0;
    double new_inspection_share = 0;
};

// What the schedule gives each activity in the current step.
struct Effort {
    std::array<double, activity_count> staffing{};
    std::array<double, activity_count> second{};
};

struct Simulation {
    const ProjectParameters& project;
    Random random;
    SimulationState state;
    Plan documentation_plan;
    Plan code_plan;
    Effort effort;
    double outage_left = 0;
};

inline double activity_staffing(const Simulation& run, Activity activity) {
    return run.effort.staffing[static_cast<std::size_t>(activity)];
}

inline double activity_second_value(const Simulation& run, Activity activity) {
    return run.effort.second[static_cast<std::size_t>(activity)];
}

} // namespace simulator
