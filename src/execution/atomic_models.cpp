/*
 * Ties each `ModelIndex` to its name and to the kind of data it needs. The enumerator's number is
 * the position in the name table, in both directions, so the table and the enumeration must keep
 * the same order.
 */
#include "execution/atomic_models.h"

#include <algorithm>
#include <array>

namespace execution {
namespace {

// By `ModelIndex`.
constexpr std::array<std::string_view, 12> names{
    "Geometric",           "Jelinski-Moranda", "Littlewood-Verrall", "Musa Basic",
    "Musa-Okumoto",        "NHPP (TBE)",       "Brooks/Motley Bin",  "Brooks/Motley Pois",
    "Generalized Poisson", "NHPP (intervals)", "Schneidewind",       "Yamada S-Shaped",
};

} // namespace

std::string_view model_name(ModelIndex model) {
    // `at` throws `std::out_of_range` for a value outside the enumeration.
    return names.at(static_cast<std::size_t>(model));
}

workspace::DataType model_data_type(ModelIndex model) {
    // Relies on the numbering: 0 to 5 take times between failures, 6 to 11 failure counts.
    return model <= ModelIndex::nhpp_tbe ? workspace::DataType::times_between_failures
                                         : workspace::DataType::failure_counts;
}

std::optional<ModelIndex> find_atomic_model(std::string_view name) {
    const auto* const found = std::ranges::find(names, name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<ModelIndex>(found - names.begin());
}

} // namespace execution
