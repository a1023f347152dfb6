#pragma once
// Heap allocations counted by the replaced global operator new of AllocationCounter.cpp;
// only programs that link that file count them.
#include <cstdint>

namespace pastelle::bench {
std::uint64_t AllocationCount();
}  // namespace pastelle::bench
