// The timer step allocates nothing, whatever the timers' callbacks capture. Heap
// allocations are counted by the replaced operator new that the benchmarks use, which is
// linked into this program only.
#include <gtest/gtest.h>

#include <array>

#include "BasicWorld.h"
#include "basic/GameManager.h"
#include "basic/TimeSystem.h"
#include "bench/AllocationCounter.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

TEST(TimerStepAllocation, SteppingTimersWithLargeCapturesAllocatesNothing) {
    BasicWorld world;
    GameManager& gm = GameManager::Instance();
    world.engine.Step();  // the game manager starts the timers
    ASSERT_TRUE(TimeSystem::IsInit());

    // Far beyond the room a callback keeps for its capture without the heap.
    std::array<int, 64> large{};
    large[0] = 1;
    int ran = 0;
    TimeSystem::AddCallback(
        0.25f, [large, &ran] { ran += large[0]; }, false);  // runs out meanwhile
    TimeSystem::AddCallback(
        0.5f, [large, &ran] { ran += large[0]; }, true);  // so does this one
    TimeSystem::AddCallback(
        100, [large, &ran] { ran += large[0]; }, false);
    TimeSystem::AddCallback(
        100, [large, &ran] { ran += large[0]; }, true);

    gm.OnUpdate();  // a first step outside the count
    const std::uint64_t before = pastelle::bench::AllocationCount();
    for (int frame = 0; frame < 60; ++frame) gm.OnUpdate();
    EXPECT_EQ(pastelle::bench::AllocationCount() - before, 0u);
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace basic_tests
