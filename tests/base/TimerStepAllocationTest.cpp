// The timer step allocates nothing, whatever the timers' callbacks capture. Heap
// allocations are counted by the replaced operator new that the benchmarks use, which is
// linked into this program only.
#include <gtest/gtest.h>

#include <array>

#include "BaseWorld.h"
#include "base/GameManager.h"
#include "base/TimeSystem.h"
#include "bench/AllocationCounter.h"

namespace base_tests {
namespace {

using base::TimeSystem;

TEST(TimerStepAllocation, SteppingTimersWithLargeCapturesAllocatesNothing) {
    BaseWorld world;
    base::GameManager& gm = base::GameManager::Instance();
    world.engine.Step();  // the game manager starts the timers
    ASSERT_TRUE(TimeSystem::IsStarted());

    // Far beyond the room a callback keeps for its capture without the heap.
    std::array<int, 64> large{};
    large[0] = 1;
    int everyFrame = 0, once = 0;
    TimeSystem::AddTimeCallback(
        100, [large, &everyFrame] { everyFrame += large[0]; }, false, false);
    TimeSystem::AddTimeCallback(
        100, [large, &everyFrame] { everyFrame += large[0]; }, true, false);
    TimeSystem::AddTimeCallback(
        0.25f, [large, &once] { once += large[0]; }, false, true);  // runs out meanwhile
    TimeSystem::AddTimeCallback(
        100, [large, &once] { once += large[0]; }, false, true);

    gm.onUpdate();  // a first step outside the count
    const std::uint64_t before = pastelle::bench::AllocationCount();
    for (int frame = 0; frame < 60; ++frame) gm.onUpdate();
    EXPECT_EQ(pastelle::bench::AllocationCount() - before, 0u);

    EXPECT_EQ(everyFrame, 2 * 61);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(TimeSystem::Count(), 3u);
}

}  // namespace
}  // namespace base_tests
