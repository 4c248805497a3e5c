// How many events an activity has in a step. The order of the factors in these formulas is fixed,
// since another rounding could change a draw and with it the rest of the run.
#pragma once

#include "simulator/side.h"

namespace simulator {

// A Poisson count. A mean or a count beyond 32 bits is refused under the given name.
Count draw_count(Simulation& run, double mean, std::string_view name);

// A Poisson count of the activity's events.
Count draw_events(Simulation& run, Activity activity, double mean);

// A binomial count. An undefined probability is refused.
Count draw_successes(Simulation& run, Count trials, double probability);

// The mean for an activity that works through `remaining` items at `rate` per person; retest's
// rate is per unit of the test resource. Without staff nothing happens.
double expected_activity_events(const Simulation& run, Activity activity, double rate,
                                Count remaining);

// The reuse staff is shared among the four kinds in proportion to their capacity fractions.
PerReuseKind<double> expected_reuse_events(const Simulation& run, const Side& side);

// Counts a number of events toward `done`, but not past `goal`; returns how many. Where rework has
// pushed `done` past its goal, that number is negative and sets it back.
Count advance(Count& done, Count goal, Count events);

// The common course of an activity: draws its events and advances `done` toward `goal`.
Count work_through(Simulation& run, Activity activity, double rate, Count& done, Count goal);

// The real quotient of two counts, or `otherwise` when the second is 0.
double ratio(Count part, Count whole, double otherwise);

} // namespace simulator
