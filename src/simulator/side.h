#pragma once

#include "simulator/state.h"

namespace simulator {

template <typename T>
struct ByOrigin {
    T& total;
    T& in_new;
    T& in_reused;
};

// The documentation's or the code's part of a run, under names that fit both.
struct Side {
    const SideParameters& parameters;
    Plan& plan;
    Activity build, reuse, inspection, correction;
    Count& planned_size;
    Count& in_place;
    Count& built;
    PerReuseKind<Count*> reused;
    ByOrigin<Count> defects;
    ByOrigin<double> hazard;
    ByOrigin<Count> inspected;
    Count& detected;
    Count& corrected;
};

Side documentation_side(Simulation& run);
Side code_side(Simulation& run);

} // namespace simulator
