// Editing one series, or two in step (counts and their interval lengths).
#pragma once

#include <cstddef>
#include <vector>

namespace models {

enum class EditOperation { change = 1, remove = 2, insert = 3, combine = 4 };

// A new element: `y` is read only when two series are edited.
struct ElementValues {
    double x = 0;
    double y = 0;
};

// Elements are numbered from 1, as users number them.
struct EditRequest {
    EditOperation operation = EditOperation::change;
    int first = 0; // the (first) element to edit; insert: the one to insert after, or 0
    int last = 0;  // remove and combine: the last element
    std::vector<ElementValues> values{}; // change: one; insert: all that are to be inserted
};

enum class EditFlag { done = 0, bad_index = 1, over_capacity = 2 };

// Changes, removes, inserts or adds up elements. A request that is refused changes nothing.
EditFlag combine_adjacent_elements(const EditRequest& request, std::size_t capacity,
                                   std::vector<double>& x);
EditFlag combine_adjacent_elements(const EditRequest& request, std::size_t capacity,
                                   std::vector<double>& x, std::vector<double>& y);

// Opens a gap of `shift` zeros after the first `position` elements, or removes -`shift` there.
void shift_array_elements(std::vector<double>& series, int shift, int position);

} // namespace models
