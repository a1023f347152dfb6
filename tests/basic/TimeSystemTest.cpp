/*
 * Adds timers with TimeSystem::AddCallback, steps the engine a counted number of frames and checks
 * from the notes in calls which timers ran and in what order. The last argument picks the clock:
 * false counts game time, which stands still at time scale 0, and true counts real time. The
 * fixture creates the GameManager, whose updates step the timers, before each test body. Delays
 * such as 5.5f / 60 end halfway through a frame, so rounding cannot move the frame in which they
 * run out.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/GameManager.h"
#include "basic/TimeSystem.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

// Frames are 1/60 s; a delay of 0.5 s runs out in the 30th frame of counting, one of
// 5.5 frames in the 6th.
class TimeSystemTest : public ::testing::Test {
protected:
    TimeSystemTest() {
        RegisterStandardModule();
        GameManager::Instance();
    }
    BasicWorld world;
    std::vector<std::string> calls;
    MyAction<> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(TimeSystemTest, AnEarlyTimerStartsTheServiceAndRunsOnceWhenItsGameTimeIsUp) {
    TimeSystem::AddCallback(0.5f, Note("f"), false);
    EXPECT_TRUE(TimeSystem::IsInit());
    world.engine.StepFrames(29);
    EXPECT_TRUE(calls.empty());
    world.engine.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"f"});
    world.engine.StepFrames(60);
    EXPECT_EQ(calls, std::vector<std::string>{"f"});
}

TEST_F(TimeSystemTest, NoDelayOrNoCallbackAddsNothing) {
    TimeSystem::AddCallback(0, Note("zero"), false);
    TimeSystem::AddCallback(-1, Note("negative"), true);
    TimeSystem::AddCallback(0.1f, MyAction<>(), false);
    // Twenty frames are about 0.33 s, well past the 0.1 s of the timer with the empty callback.
    world.engine.StepFrames(20);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimeSystemTest, AtTimeScaleZeroOnlyRealTimeTimersRunOut) {
    world.engine.SetTimeScale(0);
    TimeSystem::AddCallback(0.5f, Note("game"), false);
    TimeSystem::AddCallback(0.5f, Note("real"), true);
    world.engine.StepFrames(30);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    // Five more seconds pass, and the game-time timer still has not advanced.
    world.engine.StepFrames(300);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
}

TEST_F(TimeSystemTest, TimersDueInOneFrameRunNewestFirstAndOnesAddedMeanwhileWait) {
    TimeSystem::AddCallback(5.5f / 60, Note("first"), false);
    TimeSystem::AddCallback(
        5.5f / 60,
        [this] {
            calls.push_back("second");
            // Half a frame would already be up in this step, yet the new timer first counts in the
            // next one.
            TimeSystem::AddCallback(0.5f / 60, Note("added"), false);
        },
        false);
    world.engine.StepFrames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    world.engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "added"}));
}

TEST_F(TimeSystemTest, ClearDropsPendingTimersAndTheNextUseStartsAfresh) {
    TimeSystem::AddCallback(0.1f, Note("dropped"), false);
    TimeSystem::Clear();
    EXPECT_FALSE(TimeSystem::IsInit());
    // The dropped timer was due after 6 frames, so 20 are enough to show that it is gone.
    world.engine.StepFrames(20);
    EXPECT_TRUE(calls.empty());

    TimeSystem::AddCallback(5.5f / 60, Note("later"), false);
    world.engine.StepFrames(6);
    EXPECT_EQ(calls, std::vector<std::string>{"later"});
}

TEST_F(TimeSystemTest, ACallbackMayClearTheServiceAndAThrowingOneRunsOnlyOnce) {
    int thrown = 0;
    // Added first, so it comes after the throwing timer; the error does not cost it its turn, and
    // it has run by the check two frames later.
    TimeSystem::AddCallback(5.5f / 60, Note("older, never called"), false);
    TimeSystem::AddCallback(
        5.5f / 60,
        [&] {
            ++thrown;
            throw std::runtime_error("timer failed");
        },
        false);
    world.engine.StepFrames(6);
    EXPECT_EQ(thrown, 1);
    ASSERT_EQ(world.engine.EscapedErrors().size(), 1u);
    EXPECT_EQ(world.engine.EscapedErrors()[0].message, "timer failed");
    world.engine.StepFrames(2);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"older, never called"});

    TimeSystem::AddCallback(5.5f / 60, Note("not reached"), false);
    // The newest timer runs first, so the clear happens before "not reached" gets its turn in the
    // same frame.
    TimeSystem::AddCallback(
        5.5f / 60, [] { TimeSystem::Clear(); }, false);
    world.engine.StepFrames(10);
    EXPECT_EQ(calls, std::vector<std::string>{"older, never called"});
}

}  // namespace
}  // namespace basic_tests
