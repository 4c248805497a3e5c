#pragma once

// Between the two types of data. The result has the whole severity window.

#include "workspace/failure_data.h"

#include <cstdint>
#include <variant>

namespace workspace {

enum class ConversionFault { no_records, too_many_records, negative_count, out_of_range };

using Conversion = std::variant<FailureData, ConversionFault>;

// Counts the failures in intervals of one length; a failure at an interval's end belongs to it.
Conversion convert_interfailure_to_counts(const FailureData& data, float interval_length);

// Where the failures go within their interval.
enum class Placement { random = 105, evenly_spaced = 106 };

// Never seeded anew: the same conversions give the same times at every start of the program.
struct RandomSequence {
    std::uint32_t state = 1;
};

// The counts must be whole, and the interval lengths positive.
Conversion convert_counts_to_interfailure(const FailureData& data, Placement placement,
                                          RandomSequence& random);

} // namespace workspace
