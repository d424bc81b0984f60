#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// A stable insertion sort for the short lists a frame keeps (cameras, canvases): unlike
// std::stable_sort it takes no buffer, so a steady frame allocates nothing.
template <class T, class Less>
void StableSortSmall(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

}  // namespace engine
