// The twelve models that the program can run.
#pragma once

#include "workspace/failure_data.h"

#include <optional>
#include <string_view>

namespace execution {

enum class ModelIndex {
    geometric = 0,
    jelinski_moranda = 1,
    littlewood_verrall = 2,
    musa_basic = 3,
    musa_okumoto = 4,
    nhpp_tbe = 5,
    brooks_motley_bin = 6,
    brooks_motley_pois = 7,
    generalized_poisson = 8,
    nhpp_intervals = 9,
    schneidewind = 10,
    yamada_s_shaped = 11,
};

std::string_view model_name(ModelIndex model);

workspace::DataType model_data_type(ModelIndex model);

// The model of exactly this name.
std::optional<ModelIndex> find_atomic_model(std::string_view name);

} // namespace execution
