/*
 * Translates model definitions between the initialisation file and the tables in memory. Loading
 * first reads the atomic models and gathers the combinations with their sections, then admits the
 * combinations that pass check_combination, and finally goes through [models] again to restore the
 * file's order and to list what was left out. Saving and removing write to the profile first and
 * change the tables only if that succeeds, so that the two keep in step.
 */
#include "execution/definition_file.h"

#include "execution/definition_checks.h"
#include "support/numbers.h"
#include "support/text.h"

#include <algorithm>

namespace execution {
namespace {

using platform::ProfileChange;
using platform::ProfileEntry;
using workspace::DataType;

constexpr const char* models_section = "models";
constexpr const char* count_key = "Modelcount";
constexpr const char* window_type_key = "WindowType";
constexpr const char* window_size_key = "WindowSize";
constexpr const char* weights_key = "Weights";

// By `WindowType`, and by `ModelKind`.
constexpr std::array window_names{"None", "Sliding", "Fixed"};
constexpr std::array name_prefixes{"", "SLC_", "RLC_", "DLC_"};

// Used for a section without the window size key. It differs from default_window_size, which new
// combinations get.
constexpr int window_size_if_absent = 4;

// Stands for a number that cannot be read; it passes no check.
constexpr int unreadable = -1;

std::string kind_code(const ModelDefinition& definition) {
    // An evaluation-based combination of failure counts gives "311", and an atomic model of times
    // gives "000".
    return support::format("%d%d%d", static_cast<int>(definition.kind),
                           definition.data_type == DataType::failure_counts ? 1 : 0,
                           definition.is_combination() ? 1 : 0);
}

std::vector<int> parse_list(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view field : support::split_words(text, ",")) {
        // An unreadable field still takes its place in the list, so the numbers after it do not
        // move to another component, rank or column.
        numbers.push_back(support::parse_integer(field).value_or(unreadable));
    }
    return numbers;
}

std::string format_list(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(number);
    }
    // An evaluation-based combination has no weights and gets "0" here. read_section clears that
    // again for this kind.
    return text.empty() ? "0" : text;
}

std::optional<ModelDefinition> read_atomic_model(const ProfileEntry& entry) {
    const std::optional<ModelIndex> model = find_atomic_model(entry.key);
    if (!model) {
        return std::nullopt;
    }
    ModelDefinition definition{.name = entry.key, .data_type = model_data_type(*model)};
    // The first two digits must agree with the model: "00" for times between failures, "01" for
    // failure counts. The third one is not looked at.
    if (!entry.value.starts_with(kind_code(definition).substr(0, 2))) {
        return std::nullopt;
    }
    const std::vector<int> fields = parse_list(entry.value);
    // Field 0 is the code, so flag i comes from field i + 1: "000,1,0" turns the first flag on and
    // the second off. Flags without a field keep their initial value, and surplus fields are
    // ignored.
    for (std::size_t i = 0; i < definition.column_flags.size() && i + 1 < fields.size(); ++i) {
        definition.column_flags[i] = fields[i + 1] == 1;
    }
    return definition;
}

// A combination of the kind and data type that its code stands for, as yet empty.
std::optional<ModelDefinition> decode_combination(const ProfileEntry& entry) {
    for (const ModelKind kind :
         {ModelKind::static_weights, ModelKind::result_based, ModelKind::evaluation_based}) {
        for (const DataType type : {DataType::times_between_failures, DataType::failure_counts}) {
            ModelDefinition combination{.name = entry.key, .kind = kind, .data_type = type};
            // The whole value must match, so a code with anything after it is no combination.
            if (entry.value == kind_code(combination)) {
                return combination;
            }
        }
    }
    return std::nullopt;
}

// Whether the section has as many components as it says.
bool read_section(const platform::Profile& profile, ModelDefinition& combination) {
    std::optional<int> count;
    // These values are for a section without window keys. Static weights lose them again below.
    combination.window_type = WindowType::sliding;
    combination.window_size = window_size_if_absent;
    for (const auto& [key, value] : profile.entries(combination.name)) {
        if (support::equal_ignoring_case(key, count_key)) {
            count = support::parse_integer(value);
        } else if (support::equal_ignoring_case(key, window_type_key)) {
            // Anything but exactly "Fixed" is read as sliding, "None" included.
            combination.window_type = value == "Fixed" ? WindowType::fixed : WindowType::sliding;
        } else if (support::equal_ignoring_case(key, window_size_key)) {
            combination.window_size = support::parse_integer(value).value_or(unreadable);
        } else if (support::equal_ignoring_case(key, weights_key)) {
            combination.weights = parse_list(value);
        } else {
            // A key that is none of the four above is taken for a component, which is why a
            // combination may not have a reserved name. The code stored with it is not read.
            combination.components.push_back(key);
        }
    }
    // Brings the fields to what is_well_formed expects of the kind, whatever window the section
    // gives.
    if (combination.kind == ModelKind::static_weights) {
        combination.window_type = WindowType::none;
        combination.window_size = 0;
    } else if (combination.kind == ModelKind::evaluation_based) {
        combination.weights.clear();
    }
    // A missing or unreadable count is an empty optional, which equals no number, so the section
    // is rejected.
    return count == static_cast<int>(combination.components.size());
}

// A combination is admitted once its components are, so one in a cycle never is.
void admit_combinations(ModelTables& tables, Definitions waiting) {
    // Each round admits the first combination that passes. If X uses Y but stands before it, the
    // first round can admit Y and the next one X. The atomic models are in the tables already and
    // count towards the limit. Whatever still waits at the end is left out.
    while (tables.definitions.size() < most_definitions) {
        const auto next = std::ranges::find_if(waiting, [&](const ModelDefinition& combination) {
            return check_combination(tables, combination) == DefinitionProblem::none;
        });
        if (next == waiting.end()) {
            return;
        }
        tables.definitions.push_back(std::move(*next));
        // The element has been moved from, so it must go before the next search reads the list.
        waiting.erase(next);
    }
}

std::vector<ProfileEntry> section_entries(const Definitions& definitions,
                                          const ModelDefinition& combination) {
    std::vector<ProfileEntry> entries{
        {count_key, std::to_string(combination.components.size())},
        {window_type_key, window_names.at(static_cast<std::size_t>(combination.window_type))},
        {window_size_key, std::to_string(combination.window_size)},
    };
    for (const std::string& name : combination.components) {
        // Needs a combination whose components are all defined, which check_combination has made
        // sure of.
        entries.push_back({name, kind_code(*find_definition(definitions, name))});
    }
    entries.push_back({weights_key, format_list(combination.weights)});
    return entries;
}

} // namespace

LoadedModels load_model_tables(const platform::Profile& profile) {
    const std::vector<ProfileEntry> entries = profile.entries(models_section);
    ModelTables admitted;
    Definitions combinations;
    for (const ProfileEntry& entry : entries) {
        // An entry with the name of an atomic model but the code of a combination gets past this
        // test to the next one. The name check keeps it out later.
        if (const auto model = read_atomic_model(entry)) {
            admitted.definitions.push_back(*model);
        } else if (auto combination = decode_combination(entry);
                   combination && read_section(profile, *combination)) {
            combinations.push_back(*combination);
        }
    }
    admit_combinations(admitted, std::move(combinations));

    LoadedModels loaded;
    // The admitted definitions stand with the atomic models first and the combinations in order of
    // admission, so they are picked out again in the order of the file.
    for (const ProfileEntry& entry : entries) {
        if (const ModelDefinition* definition = find_definition(admitted.definitions, entry.key)) {
            loaded.tables.definitions.push_back(*definition);
        } else {
            loaded.left_out.push_back(entry.key);
        }
    }
    return loaded;
}

std::string default_combination_name(const platform::Profile& profile, ModelKind kind) {
    // With 11 keys in [models], the name for static weights is "SLC_12".
    return name_prefixes.at(static_cast<std::size_t>(kind)) +
           std::to_string(profile.keys(models_section).size() + 1);
}

bool is_in_definition_file(const platform::Profile& profile, const std::string& name) {
    return profile.value(models_section, name).has_value();
}

bool is_definition_file_full(const platform::Profile& profile) {
    return profile.keys(models_section).size() >= most_definitions;
}

std::error_code save_combination(ModelTables& tables, platform::Profile& profile,
                                 const ModelDefinition& combination) {
    const std::string& name = combination.name;
    const auto old = std::ranges::find(tables.definitions, name, &ModelDefinition::name);
    const bool is_new = old == tables.definitions.end();

    // A change that names just a section removes it. Otherwise the keys of components that were
    // dropped would stay behind, and be read as components next time.
    std::vector<ProfileChange> changes{{name}};
    if (is_new) { // a definition that was left out may have the name, in another case or place
        changes.push_back({models_section, name});
    }
    // For a definition that is in the tables the key was not removed first, only given a new
    // value.
    changes.push_back({models_section, name, kind_code(combination)});
    for (const ProfileEntry& entry : section_entries(tables.definitions, combination)) {
        changes.push_back({name, entry.key, entry.value});
    }
    // All changes go in one call, and the tables have not been touched when it fails.
    if (const std::error_code error = profile.write(changes)) {
        return error;
    }

    if (is_new) {
        tables.definitions.push_back(combination);
    } else {
        *old = combination;
    }
    return {};
}

std::error_code remove_combination(ModelTables& tables, platform::Profile& profile,
                                   const std::string& name) {
    // Takes out the key in [models] and the combination's own section together, before the
    // definition leaves the tables.
    if (const std::error_code error = profile.write({{models_section, name}, {name}})) {
        return error;
    }
    // The name is copied: it may be that of the very definition which goes.
    std::erase_if(tables.definitions,
                  [name](const ModelDefinition& definition) { return definition.name == name; });
    return {};
}

} // namespace execution
