#pragma once

#include <utility>
#include <vector>

namespace execution {

/// Sorts by ascending `key(item)`. Users see the order in which tied models come out, so it must
/// not be left to the standard library.
template <typename Item, typename Key>
void shell_sort(std::vector<Item>& items, Key key) {
    for (std::size_t gap = items.size() / 2; gap > 0; gap /= 2) {
        for (std::size_t i = gap; i < items.size(); ++i) {
            for (std::size_t j = i; j >= gap && key(items[j - gap]) > key(items[j]); j -= gap) {
                std::swap(items[j - gap], items[j]);
            }
        }
    }
}

} // namespace execution
