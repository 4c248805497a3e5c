// Which models exist, and how each combination is built.
#pragma once

#include "execution/finished_results.h"

#include <string>
#include <vector>

namespace execution {

// Keys of [models], the atomic models and the definitions left out included. The tables load no
// more than this either.
inline constexpr std::size_t most_definitions = 50;
inline constexpr std::size_t longest_model_name = 20;
inline constexpr int largest_weight = 99;
inline constexpr int largest_window = 999;
inline constexpr int default_window_size = 5;

enum class ModelKind { atomic = 0, static_weights = 1, result_based = 2, evaluation_based = 3 };

enum class WindowType { none, sliding, fixed };

struct ModelDefinition {
    std::string name{};
    ModelKind kind = ModelKind::atomic;
    workspace::DataType data_type{};
    ColumnFlags column_flags{}; // atomic models only; the rest is for combinations

    std::vector<std::string> components{};
    // Static: one for each component. Result-based: one for each rank, the best first.
    std::vector<int> weights{};
    WindowType window_type = WindowType::none; // static weights have no window
    int window_size = 0;

    bool is_combination() const { return kind != ModelKind::atomic; }
    bool operator==(const ModelDefinition&) const = default;
};

// In the order of the initialisation file. Every component is defined, with the data type of its
// combination, and no combination contains itself.
using Definitions = std::vector<ModelDefinition>;

bool contains(const std::vector<std::string>& names, std::string_view name);

// Null if there is no definition of exactly this name.
const ModelDefinition* find_definition(const Definitions& definitions, std::string_view name);

// The components of a combination at any depth, each once.
std::vector<std::string> collect_combination_components(const Definitions& definitions,
                                                        const ModelDefinition& combination);

// Whether `candidate` is that model, or one of its components at any depth.
bool combination_refers_to(const Definitions& definitions, std::string_view candidate,
                           const std::string& combination);

// The first combination that has this model as a direct component, or null.
const ModelDefinition* find_user_of(const Definitions& definitions, std::string_view name);

} // namespace execution
