// For the Brooks/Motley models: the failures that were seen before in the code an interval tests.
#pragma once

#include "workspace/state.h"

#include <optional>
#include <vector>

namespace execution {

// Why the Brooks/Motley models cannot use the data.
struct BrooksMotleyDataError {
    enum class Reason {
        too_many_prior_failures, // more were seen before in the code tested than in all of it
        broken_chain,            // "last interval to include" loops, points forward or is absent
        fraction_not_positive,   // the fraction tested
    };
    Reason reason{};
    int interval = 0; // its number

    bool operator==(const BrooksMotleyDataError&) const = default;
};

struct PriorFailures {
    std::vector<double> seen{}; // for each interval of the range, unless there is an error
    std::optional<BrooksMotleyDataError> error{};
};

// Each interval names the last earlier one that tested the same code, by its number, and that one
// another; 0 ends the chain, and -1 stands for all earlier intervals of the range.
PriorFailures find_prior_failures(const std::vector<workspace::FailureCountRecord>& records,
                                  const workspace::ModelRange& range);

} // namespace execution
