#pragma once
// Checked indexing into a list by a signed index, as a list's own indexer refuses what
// lies outside it: std::out_of_range naming the index and the list's length.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace eng {

inline size_t ListIndex(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw std::out_of_range(
            "index " + std::to_string(index) + " is out of range for a list of " + std::to_string(count));
    return static_cast<size_t>(index);
}

}  // namespace eng
