#pragma once

#include <utility>
#include <vector>

namespace support {

// Sorts by ascending `key(item)`, where users see the order in which ties come out, so that it
// must not be left to the standard library.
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

} // namespace support
