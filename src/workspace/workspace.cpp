/*
 * Builds a workspace from loaded data and answers what its titles, legends and closing questions
 * need. The three copies of the data start out equal. Whether something is modified follows from
 * the filter history alone, not from comparing the copies.
 */
#include "workspace/workspace.h"

#include "support/numbers.h"

#include <algorithm>

namespace workspace {
namespace {

// Later filters are left out of the legend without a mark.
constexpr std::size_t most_filter_tags = 24;

// The window belongs to the severity filter; the other tags ignore it.
std::string filter_tag(Filter filter, SeverityWindow window) {
    switch (filter) {
    case Filter::scale:
        return "scal";
    case Filter::power:
        return "pow";
    case Filter::logarithm:
        return "log";
    case Filter::exponential:
        return "exp";
    case Filter::time_unit:
        return "time";
    case Filter::hann:
        return "hann";
    case Filter::severity:
        return support::format("sever:%d-%d", window.low, window.high);
    case Filter::round:
        return "round";
    }
    // Reached only by a value that is no enumerator.
    return {};
}

} // namespace

// The path stays empty, so the new data count as unsaved even without a filter.
FailureDataWorkspace new_workspace(const FailureData& data, std::string text) {
    return {.file_open = true,
            .unfiltered = data,
            .base = data,
            .working = data,
            .file_text = std::move(text)};
}

void assume_unit(FailureDataWorkspace& data, TimeUnit unit) {
    data.unfiltered.unit = unit;
    data.base.unit = unit;
    data.working.unit = unit;
}

std::string current_path(const FailureDataWorkspace& data) {
    return data.path.empty() ? "<UNTITLED>" : data.path.string();
}

bool is_modified(const FailureDataWorkspace& data) {
    return !data.filter_history.empty();
}

bool has_unsaved_data(const FailureDataWorkspace& data) {
    return data.file_open && (is_modified(data) || data.path.empty());
}

std::string format_filter_tags(const FailureDataWorkspace& data) {
    std::string tags;
    for (std::size_t i = 0; i < std::min(data.filter_history.size(), most_filter_tags); ++i) {
        tags += i == 0 ? "" : "|";
        // The history keeps no window of its own, so a severity tag shows the one that the working
        // data have now.
        tags += filter_tag(data.filter_history[i], data.working.severities);
    }
    return tags;
}

} // namespace workspace
