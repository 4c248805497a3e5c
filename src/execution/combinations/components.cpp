/*
 * Decides how much each component counts at a step. `update_weights` chooses the window of steps
 * to look back over, and the combination's kind chooses between weights handed out by rank and
 * weights computed from the likelihood. Both ways first sort the components in place, so their
 * order changes along with their weights. Static weights pass through untouched.
 */
#include "execution/combinations/components.h"

#include "support/shell_sort.h"

#include <cmath>

namespace execution {
namespace {

// The steps that a ranking looks back over.
struct Window {
    std::size_t start = 0;
    std::size_t end = 0;
};

template <typename Criterion>
void sort_components_by_criterion(Components& components, Criterion criterion) {
    for (CombinationComponent& component : components) {
        component.criterion = criterion(component.set->blocks);
    }
    support::shell_sort(components,
                        [](const CombinationComponent& item) { return item.criterion; });
}

// What a model expected at the start of the window, as a multiple of what it expects now.
float component_ratio(const ResultBlocks& blocks, Window window) {
    const double before = blocks.results[window.start].most_likely;
    const double now = blocks.results[window.end].most_likely;
    // Tested first, so a model that expected an infinite time at both ends gets an infinite ratio.
    // Otherwise 10 before and 20 now give 0.5.
    if (is_infinite(before)) {
        return infinite;
    }
    return is_infinite(now) ? 0 : clamp_to_float(before / now);
}

// The largest criterion has the first rank.
void weigh_by_results(Components& components, const ModelDefinition& combination, Window window) {
    sort_components_by_criterion(components, [&](const ResultBlocks& blocks) {
        return combination.window_type == WindowType::fixed ? blocks.results[window.end].most_likely
                                                            : component_ratio(blocks, window);
    });
    // The sort is ascending and the weights are listed from the first rank down, so they are
    // handed out from the back: weights 5, 3, 1 and criteria 0.2, 0.5, 1.4 give the component with
    // 1.4 the 5. There must be as many weights as components.
    auto weight = combination.weights.rbegin();
    for (CombinationComponent& component : components) {
        component.weight = static_cast<float>(*weight++);
    }
}

// Each weight is the prequential likelihood over the window, relative to the best.
void weigh_by_likelihood(Components& components, Window window) {
    sort_components_by_criterion(components, [&](const ResultBlocks& blocks) {
        const float now = blocks.evaluations[window.end].running_likelihood;
        const float before = blocks.evaluations[window.start].running_likelihood;
        // The running likelihood is a cumulative negative logarithm, so the difference covers the
        // window alone, and less is better.
        return is_infinite(now) ? infinite : now - before;
    });
    // The smallest criterion is at the front after sorting, so there must be at least one
    // component. Criteria 2 and 3 give weights 1 and e^-1 = 0.37.
    const float best = components.front().criterion;
    for (CombinationComponent& component : components) {
        component.weight = std::exp(best - component.criterion);
    }
}

} // namespace

void update_weights(Components& components, const ModelDefinition& combination,
                    const RunSnapshot& snapshot, std::size_t index) {
    const std::size_t steps_before = index - snapshot.first_step();
    const auto size = static_cast<std::size_t>(combination.window_size);
    // With a fixed window of 5 and a first step of 3, the weights change at steps 3, 8 and 13 and
    // hold in between. The size must not be zero here.
    if (combination.window_type == WindowType::fixed && steps_before % size != 0) {
        return;
    }
    // The minimum keeps the window from reaching back before the first step, where it shrinks to a
    // single step.
    const Window window{.start = index - std::min(steps_before, size), .end = index};
    if (combination.kind == ModelKind::result_based) {
        weigh_by_results(components, combination, window);
    } else if (combination.kind == ModelKind::evaluation_based && index < snapshot.last_step()) {
        weigh_by_likelihood(components, window);
    }
}

double total_weight(const Components& components) {
    double total = 0;
    for (const CombinationComponent& component : components) {
        total += component.weight;
    }
    return total;
}

} // namespace execution
