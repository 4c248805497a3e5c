// The components of a combination while it is computed, and how their weights come about.
#pragma once

#include "execution/definitions.h"

namespace execution {

struct CombinationComponent {
    const ResultSet* set = nullptr;
    float weight = 0;
    float criterion = 0; // what the components were last ranked by
};

using Components = std::vector<CombinationComponent>;

// Ranks and weighs the components for the step at `index`, if the combination's kind and window
// call for it there. Steps must come in order: ties and fixed windows keep what was before.
void update_weights(Components& components, const ModelDefinition& combination,
                    const RunSnapshot& snapshot, std::size_t index);

double total_weight(const Components& components);

// The weighted mean of one field of the components' records at `index`. It is missing or infinite
// if any of them is.
template <typename Record>
float mixture(const Components& components, std::vector<Record> ResultBlocks::*block,
              std::size_t index, float Record::*field) {
    double sum = 0;
    bool any_infinite = false;
    for (const CombinationComponent& component : components) {
        const double value = (component.set->blocks.*block)[index].*field;
        if (value == missing) {
            return missing;
        }
        any_infinite = any_infinite || is_infinite(value);
        sum += component.weight * value;
    }
    return any_infinite ? infinite : clamp_to_float(sum / total_weight(components));
}

} // namespace execution
