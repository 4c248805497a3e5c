/*
 * Finds definitions by exact name and follows combinations down through their components, which
 * relies on every component having a definition of its own.
 */
#include "execution/definitions.h"

#include <algorithm>

namespace execution {
namespace {

void collect(const Definitions& definitions, const ModelDefinition& combination,
             std::vector<std::string>& names) {
    for (const std::string& name : combination.components) {
        // The result doubles as the record of what has been visited, so a model shared by several
        // combinations is expanded once. With M made of A and B, and A of B and C, the names are
        // A, B, C.
        if (!contains(names, name)) {
            names.push_back(name);
            // The lookup is dereferenced untested. An atomic model has no components, which ends
            // the recursion.
            collect(definitions, *find_definition(definitions, name), names);
        }
    }
}

} // namespace

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

const ModelDefinition* find_definition(const Definitions& definitions, std::string_view name) {
    const auto found = std::ranges::find(definitions, name, &ModelDefinition::name);
    return found == definitions.end() ? nullptr : &*found;
}

std::vector<std::string> collect_combination_components(const Definitions& definitions,
                                                        const ModelDefinition& combination) {
    std::vector<std::string> names;
    collect(definitions, combination, names);
    return names;
}

bool combination_refers_to(const Definitions& definitions, std::string_view candidate,
                           const std::string& combination) {
    const ModelDefinition* definition = find_definition(definitions, combination);
    // A name without a definition has no known parts, so it can match only the candidate itself.
    return candidate == combination ||
           (definition != nullptr &&
            contains(collect_combination_components(definitions, *definition), candidate));
}

const ModelDefinition* find_user_of(const Definitions& definitions, std::string_view name) {
    const auto found = std::ranges::find_if(definitions, [&](const ModelDefinition& definition) {
        return contains(definition.components, name);
    });
    return found == definitions.end() ? nullptr : &*found;
}

} // namespace execution
