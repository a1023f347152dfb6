// A short soak on every ./test run, from a few fixed seeds (a failure is reproducible
// with the long soak's --seed). docs/reliability.md tells how to run a long one.
#include <gtest/gtest.h>

#include "Soak.h"

class ShortSoak : public ::testing::TestWithParam<std::uint32_t> {};

// Long enough (400 s of play) that every seed plays both games, waits for rewarded
// advertisements and returns to the hub often enough for the heap to be judged.
TEST_P(ShortSoak, EveryFrameKeepsTheRules) {
    soak::SoakReport report = soak::RunSoak({.seed = GetParam(), .frames = 24000});
    EXPECT_TRUE(report.problems.empty()) << report.Summary();
    // The monkey must have played both games, or the rules were checked on too little.
    EXPECT_GE(report.sceneEntries["Game-Pastelle"], 1) << report.Summary();
    EXPECT_GE(report.sceneEntries["Game-Tovarin"], 1) << report.Summary();
    // The time scale rule bites only while a rewarded request waits for its answer.
    EXPECT_GE(report.rewardRequests, 1) << report.Summary();
    EXPECT_TRUE(report.heapTrendChecked) << report.Summary();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoak, ::testing::Values(1u, 2u, 3u));
