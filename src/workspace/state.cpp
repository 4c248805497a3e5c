/*
 * Derives the starting model settings from a data set: the range from the number of records, the
 * lengths from the last record. The data must hold at least one record, because the last one is
 * read.
 */
#include "workspace/state.h"

#include <algorithm>

namespace workspace {
namespace {

ModelRange default_range(int records) {
    const int first = std::max(1, records - longest_model_range + 1);
    // With 3000 records the range is 2001 to 3000 and this half is 3500, past its end, so
    // half_of_range gives 2500. With 1500 records the range starts at 501 and 1250 stands.
    const int half_of_all = first - 1 + records / 2;
    const int half_of_range = first - 1 + (records - first + 1) / 2;
    // From 2000 records on, half of all of them reaches past the range.
    const int estimation_end = half_of_all < records ? half_of_all : half_of_range;
    // A single record makes the half 0, and the maximum lifts it to 1.
    return {first, records, std::max(first, estimation_end)};
}

} // namespace

void set_default_model_range(WorkspaceState& state, const FailureData& data) {
    const int records = record_count(data);
    state.range = default_range(records);

    const float last_length =
        holds_counts(data) ? data.counts.back().length : data.times.back().time;
    ReliabilityInterval& reliability = reliability_interval(state, data.type);
    if (reliability.length == 0) {
        reliability.length = last_length;
    }
    if (holds_counts(data)) {
        // Of the earlier settings only the number of intervals survives.
        state.count_prediction = {.intervals = state.count_prediction.intervals,
                                  .interval_length = last_length,
                                  .choice = IntervalChoice::particular_range_average,
                                  .particular_first = records,
                                  .particular_last = records};
    }
}

} // namespace workspace
