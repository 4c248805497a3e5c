/*
 * Turns work rates into random numbers of events. The expected_ functions make a mean from staff,
 * rate and the part of the step that the remaining work can fill; the draw_ functions make a
 * Poisson or binomial count of it; advance books that count against a goal. work_through chains
 * the three for an ordinary activity. The draws share the run's one random source, so adding,
 * dropping or moving one alters those that follow.
 */
#include "simulator/events.h"

#include "support/numbers.h"

#include <algorithm>
#include <cmath>

namespace simulator {
namespace {

// The part of a step of length `time` for which the remaining work lasts, 0 to 1.
double capacity_fraction(double rate, double time, Count remaining) {
    const double capacity = rate * time;
    // Remaining work is negative when rework has pushed a counter past its goal; that too means no
    // time is needed.
    if (remaining <= 0 || capacity <= 0) {
        return 0;
    }
    // At a rate of 4 and a step of 0.5 the capacity is 2: one remaining item fills half the step,
    // five fill all of it.
    return std::min(static_cast<double>(remaining) / capacity, 1.0);
}

} // namespace

Count draw_count(Simulation& run, double mean, std::string_view name) {
    // Written as a negation so that a mean that is not a number is refused as well.
    if (!(mean <= 0x1p31 - 1)) {
        throw Refusal{std::string(name) +
                      support::format(" has the mean %.12g, which cannot be simulated.", mean)};
    }
    // A mean within the limit can still draw a count beyond it, so the result is checked once
    // more.
    return to_count(static_cast<double>(poisson_variate(run.random, mean)), name);
}

Count draw_events(Simulation& run, Activity activity, double mean) {
    // Indexed by the activity's value, so the names must keep the order of the enumeration.
    static constexpr std::array<std::string_view, activity_count> names{"Documentation build",
                                                                        "Documentation reuse",
                                                                        "Documentation inspection",
                                                                        "Documentation correction",
                                                                        "Code build",
                                                                        "Code reuse",
                                                                        "Code inspection",
                                                                        "Code correction",
                                                                        "Test preparation",
                                                                        "Testing",
                                                                        "Failure analysis",
                                                                        "Repair",
                                                                        "Validation",
                                                                        "Retest"};
    return draw_count(run, mean, names[static_cast<std::size_t>(activity)]);
}

Count draw_successes(Simulation& run, Count trials, double probability) {
    // Overflow in the parameters can lead here, for example through infinity divided by infinity.
    if (std::isnan(probability)) {
        throw Refusal{"A probability is not a number: its parameters are too large."};
    }
    return binomial_variate(run.random, trials, probability);
}

// The fraction limits the mean to the work left: 2 workers at a rate of 3 in a step of 0.5 could
// do 3 items, but with one remaining the fraction is 1/3 and the mean 1. The draw itself can still
// exceed it, which is why advance has a goal.
double expected_activity_events(const Simulation& run, Activity activity, double rate,
                                Count remaining) {
    const double staff = activity_staffing(run, activity);
    if (staff == 0) {
        return 0;
    }
    const double workers =
        activity == Activity::retest ? activity_second_value(run, activity) : staff;
    const double team_rate = workers * rate;
    const double step = run.project.time_step;
    return team_rate * (step * capacity_fraction(team_rate, step, remaining));
}

// With 2 people, a step of 1, a rate of 4, and 4 and 2 units left in two kinds, the fractions are
// 1 and 0.5, their sum 1.5 and the means 5.33 and 2.67. The fractions rest on one person's rate;
// staff enters afterwards.
PerReuseKind<double> expected_reuse_events(const Simulation& run, const Side& side) {
    const double staff = activity_staffing(run, side.reuse);
    const double step = run.project.time_step;
    const PerReuseKind<double>& rate = side.parameters.reuse_rate;

    PerReuseKind<double> fraction{};
    double sum = 0;
    for (const ReuseKind kind : reuse_kinds) {
        fraction[kind] =
            capacity_fraction(rate[kind], step, side.plan.reuse_units[kind] - *side.reused[kind]);
        sum += fraction[kind];
    }

    PerReuseKind<double> means{};
    // With no work left in any kind the sum is 0; the means then stay 0 instead of being divided
    // by it.
    if (staff != 0 && sum > 0) {
        for (const ReuseKind kind : reuse_kinds) {
            means[kind] = staff * rate[kind] * step * fraction[kind] / sum;
        }
    }
    return means;
}

// From 8 toward 10, five events count as 2. From 12 with a goal of 10 the result is -2, even for
// no events, so callers must expect negative numbers.
Count advance(Count& done, Count goal, Count events) {
    const Count counted = std::min(events, goal - done);
    done += counted;
    return counted;
}

Count work_through(Simulation& run, Activity activity, double rate, Count& done, Count goal) {
    const double mean = expected_activity_events(run, activity, rate, goal - done);
    return advance(done, goal, draw_events(run, activity, mean));
}

// Both counts are converted before the division, so 1 of 4 is 0.25 and not 0.
double ratio(Count part, Count whole, double otherwise) {
    return whole == 0 ? otherwise : static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace simulator
