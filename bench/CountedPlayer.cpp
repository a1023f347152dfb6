// The player with counted heap allocations: app/main.cpp linked with the counting
// operator new, which hands its count to the player's --stats records.
#include "app/FrameStats.h"
#include "bench/AllocationCounter.h"

namespace {
// Before main runs; the counter pointer is constant-initialized, so this cannot be lost.
const bool g_installed = (pastelle::FrameStats::SetAllocationCounter(&pastelle::bench::AllocationCount), true);
}  // namespace
