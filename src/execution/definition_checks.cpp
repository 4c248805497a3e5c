/*
 * Decides whether a combination may be saved, and returns the first problem that it finds. The
 * full check starts with the combination's own fields, goes on to its name, then to its components
 * and last to the data types, so the order of the tests settles which problem is reported when
 * there are several. The name test also serves alone, before the rest of the combination is
 * complete. Nothing here changes the tables.
 */
#include "execution/definition_checks.h"

#include "platform/profile.h"
#include "support/text.h"

#include <algorithm>
#include <numeric>

namespace execution {
namespace {

using enum DefinitionProblem;

// A combination's name becomes a section, and a key in the sections of those that use it.
constexpr std::array<std::string_view, 9> reserved_names{
    "models",     "applications", "HelpDir", "TimeUnitConversions", "PlotScaleFactor", "Modelcount",
    "WindowType", "WindowSize",   "Weights",
};

bool is_storable(const std::string& name) {
    // UTF-8 continuation bytes start with the bits 10 and are not counted, so the limit is in
    // characters: an "é" of two bytes counts as one.
    const auto starts_character = [](unsigned char byte) { return (byte & 0xC0U) != 0x80; };
    const auto breaks_field = [](unsigned char byte) {
        // The byte is unsigned, or those from 0x80 up could compare as negative and be refused as
        // control characters.
        return byte < ' ' || byte == ',' || byte == '"';
    };
    const auto length = static_cast<std::size_t>(std::ranges::count_if(name, starts_character));
    return length <= longest_model_name && platform::is_profile_name(name) &&
           std::ranges::none_of(name, breaks_field);
}

bool is_reserved(std::string_view name) {
    return std::ranges::any_of(reserved_names, [&](std::string_view reserved) {
        return support::equal_ignoring_case(name, reserved);
    });
}

bool differs_in_case(const Definitions& definitions, std::string_view name) {
    // An exact match is let through, because that is the definition which the combination would
    // replace.
    return std::ranges::any_of(definitions, [&](const ModelDefinition& other) {
        return other.name != name && support::equal_ignoring_case(other.name, name);
    });
}

bool is_well_formed(const Definitions& definitions, const ModelDefinition& combination) {
    const auto is_defined_once = [&](const std::string& name) {
        return find_definition(definitions, name) != nullptr &&
               std::ranges::count(combination.components, name) == 1;
    };
    // This also catches the -1 that the file reader puts in place of an unreadable weight.
    const auto is_weight = [](int weight) { return weight >= 0 && weight <= largest_weight; };
    const bool has_weights = combination.weights.size() == combination.components.size() &&
                             std::ranges::all_of(combination.weights, is_weight);
    const bool has_window = combination.window_type != WindowType::none;
    // Weights do not matter for an evaluation-based combination. A window must be there for all
    // kinds but static weights, and must not be there for those. Only the upper limit of its size
    // is tested here, as check_fields has the lower one.
    return std::ranges::all_of(combination.components, is_defined_once) &&
           (has_weights || combination.kind == ModelKind::evaluation_based) &&
           has_window == (combination.kind != ModelKind::static_weights) &&
           combination.window_size <= largest_window;
}

bool mixes_data_types(const Definitions& definitions, const ModelDefinition& combination) {
    // Looks both ways: a component may have another type, or a combination that already uses this
    // name may, which matters when a definition is replaced by one of another type.
    return std::ranges::any_of(definitions, [&](const ModelDefinition& other) {
        return other.data_type != combination.data_type &&
               (contains(combination.components, other.name) ||
                contains(other.components, combination.name));
    });
}

// What can be told without a look at the other definitions.
DefinitionProblem check_fields(const ModelDefinition& combination) {
    const std::vector<int>& weights = combination.weights;
    // The sum is a double because the weights have not been checked for range yet, and large ones
    // from the file could overflow an int. An empty list adds up to 0 and is refused too.
    if (combination.kind != ModelKind::evaluation_based &&
        std::accumulate(weights.begin(), weights.end(), 0.0) <= 0) {
        return no_weight;
    }
    if (combination.components.size() < 2) {
        return too_few_components;
    }
    if (combination.name.empty()) {
        return no_name;
    }
    if (combination.kind != ModelKind::static_weights && combination.window_size <= 1) {
        return window_too_small;
    }
    return contains(combination.components, combination.name) ? name_among_components : none;
}

} // namespace

DefinitionProblem check_combination_name(const ModelTables& tables, const std::string& name,
                                         const std::vector<std::string>& available) {
    const auto contains_name = [&](const std::string& model) {
        // The name itself is skipped, since check_fields reports that case. If A contains B, a
        // combination with A among its models cannot be called B.
        return model != name && combination_refers_to(tables.definitions, name, model);
    };
    if (name.empty()) {
        return none;
    }
    if (find_atomic_model(name)) {
        return name_of_atomic_model;
    }
    if (find_model_in_run_list(tables, name) != nullptr) {
        return name_on_run_list;
    }
    if (std::ranges::any_of(available, contains_name)) {
        return circular_reference;
    }
    if (!is_storable(name)) {
        return name_not_storable;
    }
    if (is_reserved(name)) {
        return name_reserved;
    }
    return differs_in_case(tables.definitions, name) ? name_differs_in_case : none;
}

DefinitionProblem check_combination(const ModelTables& tables, const ModelDefinition& combination) {
    const Definitions& definitions = tables.definitions;
    if (const DefinitionProblem problem = check_fields(combination); problem != none) {
        return problem;
    }
    if (const DefinitionProblem problem =
            check_combination_name(tables, combination.name, combination.components);
        problem != none) {
        return problem;
    }
    // Comes after the name check, which copes with undefined components: combination_refers_to
    // finds no parts in them.
    if (!is_well_formed(definitions, combination)) {
        return malformed;
    }
    return mixes_data_types(definitions, combination) ? mixed_data_types : none;
}

} // namespace execution
