/*
 * Edits one series in place, or two of equal length in step, as a single request asks. The request
 * is checked against the current length before anything is written, which is why a refusal leaves
 * the data as they were. Whatever changes the length goes through shift_array_elements, which
 * opens a gap to be filled or closes one. With two series, y is edited only once the same request
 * has succeeded on x.
 */
#include "models/data_editing.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace models {
namespace {

// Insert accepts index 0, which puts the new elements in front of the first. Only insert can
// lengthen the series, so only it is held to `capacity`, and a bad index is reported ahead of an
// excess.
EditFlag check(const EditRequest& request, std::size_t size, std::size_t capacity) {
    const auto within = [size](int index, int least) {
        return index >= least && std::cmp_less_equal(index, size);
    };
    bool indices_valid = false;
    switch (request.operation) {
    case EditOperation::change:
        indices_valid = within(request.first, 1) && !request.values.empty();
        break;
    case EditOperation::insert:
        indices_valid = within(request.first, 0);
        if (indices_valid && size + request.values.size() > capacity) {
            return EditFlag::over_capacity;
        }
        break;
    case EditOperation::remove:
    case EditOperation::combine:
        indices_valid = within(request.first, 1) && within(request.last, request.first);
        break;
    }
    return indices_valid ? EditFlag::done : EditFlag::bad_index;
}

// Carries out a valid request on one series, whose new values are in `column`.
void apply(const EditRequest& request, double ElementValues::*column, std::vector<double>& series) {
    const int first = request.first;
    const int last = request.last;
    switch (request.operation) {
    case EditOperation::change:
        series[first - 1] = request.values.front().*column;
        break;
    case EditOperation::remove:
        shift_array_elements(series, -(last - first + 1), first - 1);
        break;
    case EditOperation::insert:
        shift_array_elements(series, static_cast<int>(request.values.size()), first);
        std::ranges::transform(request.values, series.begin() + first,
                               [column](const ElementValues& values) { return values.*column; });
        break;
    case EditOperation::combine:
        // The sum must be stored before the shift erases its terms. Combining 2 to 4 of {1, 2, 3,
        // 4, 5} writes 9 over the 2, then removes two elements after position 2, which leaves {1,
        // 9, 5}.
        series[first - 1] = std::accumulate(series.begin() + first - 1, series.begin() + last, 0.0);
        shift_array_elements(series, -(last - first), first);
        break;
    }
}

} // namespace

EditFlag combine_adjacent_elements(const EditRequest& request, std::size_t capacity,
                                   std::vector<double>& x) {
    const EditFlag flag = check(request, x.size(), capacity);
    if (flag == EditFlag::done) {
        apply(request, &ElementValues::x, x);
    }
    return flag;
}

EditFlag combine_adjacent_elements(const EditRequest& request, std::size_t capacity,
                                   std::vector<double>& x, std::vector<double>& y) {
    // Only the length of x is checked against the request, so the indices hold for y only if both
    // lengths agree.
    if (x.size() != y.size()) {
        return EditFlag::bad_index;
    }
    const EditFlag flag = combine_adjacent_elements(request, capacity, x);
    if (flag == EditFlag::done) {
        apply(request, &ElementValues::y, y);
    }
    return flag;
}

void shift_array_elements(std::vector<double>& series, int shift, int position) {
    const auto gap = series.begin() + position;
    if (shift > 0) {
        series.insert(gap, static_cast<std::size_t>(shift), 0.0);
    } else {
        // `shift` is zero or negative here, so the range runs forwards: -2 erases two elements,
        // and 0, from an insert without values, erases none.
        series.erase(gap, gap - shift);
    }
}

} // namespace models
