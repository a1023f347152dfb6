// Timers counted down from the game manager's per-frame event.
#include <gtest/gtest.h>

#include <regex>

#include "BaseWorld.h"
#include "base/GameManager.h"
#include "base/TimeSystem.h"

namespace base_tests {
namespace {

using base::TimeSystem;

// Checks timers that count down on the game manager's per-frame event. AddTimeCallback takes the
// seconds, the callback, whether to ignore the time scale, and whether to run once at the end
// instead of on each frame of the countdown; it returns an id for cancelling. The fixture starts
// the service by creating the manager and stepping once, while tests that need another frame
// length or an unstarted service use a bare world. The later tests change the timer list from
// inside callbacks, while a step is walking it.
class TimeSystemTest : public ::testing::Test {
protected:
    // Creating the manager is not enough, as its first step starts the service. The fatal check
    // keeps a test body from running against a stopped one.
    void SetUp() override {
        base::GameManager::Instance();
        world.engine.Step();  // the game manager starts the timers
        ASSERT_TRUE(TimeSystem::IsStarted());
    }
    BaseWorld world;
    TestEngine& engine = world.engine;
};

// Does without the fixture, whose SetUp would already have made a manager and started the service.
TEST(TimeSystemLifecycle, ClearBeforeInitDoesNothing) {
    BaseWorld world;
    TimeSystem::Clear();
    EXPECT_FALSE(TimeSystem::IsStarted());
    EXPECT_EQ(base::GameManager::TryInstance(), nullptr) << "not even a game manager is made";
    base::GameManager::Instance();
    world.engine.Step();
    EXPECT_TRUE(TimeSystem::IsStarted()) << "the game manager starts the service as usual";
    EXPECT_EQ(base::GameManager::Instance().onUpdate.Count(), 1u);
}

TEST_F(TimeSystemTest, RejectsDelaysThatAreNotPositiveAndMissingCallbacks) {
    int calls = 0;
    eng::Callback<> count = [&] { ++calls; };
    // Zero is refused like a negative delay, so a timer cannot be used to run something at once.
    // Rejection shows as nullopt and leaves nothing in the list.
    EXPECT_EQ(TimeSystem::AddTimeCallback(0, count, false, true), std::nullopt);
    EXPECT_EQ(TimeSystem::AddTimeCallback(-1, count, false, false), std::nullopt);
    EXPECT_EQ(TimeSystem::AddTimeCallback(1, eng::Callback<>(), false, true), std::nullopt);
    engine.StepFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TimeSystem::Count(), 0u);
}

TEST_F(TimeSystemTest, IdsAreFreshVersion4Uuids) {
    auto a = TimeSystem::AddTimeCallback(
        1, [] {}, false, true);
    auto b = TimeSystem::AddTimeCallback(
        1, [] {}, false, true);
    ASSERT_TRUE(a && b);
    // The fixed 4 is the version digit of a random UUID, and the [89ab] position holds its variant
    // bits.
    std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(*a, uuid)) << *a;
    EXPECT_NE(*a, *b);
}

TEST(TimeSystemOnce, AOnceTimerRunsInTheFrameItsGameTimeRunsOut) {
    // Frames of 1/64 s, exact in floats: 96 of them make 1.5 s.
    BaseWorld world(1080, 1920, true, 1.0 / 64);
    base::GameManager::Instance();
    world.engine.Step();
    int calls = 0;
    long long firedAt = 0;
    TimeSystem::AddTimeCallback(
        1.5f,
        [&] {
            ++calls;
            firedAt = world.engine.FrameCount();
        },
        false, true);
    long long start = world.engine.FrameCount();
    // After 95 frames 1/64 s is left. The next one brings the rest to exactly 0, which counts as
    // run out, hence frame 96 and not 97. The further frames show that it does not run again.
    world.engine.StepFrames(95);
    EXPECT_EQ(calls, 0);
    world.engine.StepFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(firedAt - start, 96);
    EXPECT_EQ(TimeSystem::Count(), 0u);
}

TEST(TimeSystemFrames, AnEveryFrameTimerRunsOnEachFrameOfItsCountdown) {
    // Frames of 0.02 s: remaining 0.03, 0.01, then -0.01.
    BaseWorld world(1080, 1920, true, 0.02);
    base::GameManager::Instance();
    world.engine.Step();
    int calls = 0;
    // The frame in which the time runs out still calls back, so three frames give three calls. The
    // timer is removed in that same frame.
    TimeSystem::AddTimeCallback(
        0.05f, [&] { ++calls; }, false, false);
    world.engine.Step();
    EXPECT_EQ(calls, 1);
    world.engine.Step();
    EXPECT_EQ(calls, 2);
    world.engine.Step();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(TimeSystem::Count(), 0u);
    world.engine.StepFrames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeSystemTest, AtTimeScaleZeroOnlyUnscaledTimersRunOut) {
    engine.SetTimeScale(0);
    int scaled = 0, unscaled = 0;
    TimeSystem::AddTimeCallback(
        0.1f, [&] { ++scaled; }, false, true);
    TimeSystem::AddTimeCallback(
        0.1f, [&] { ++unscaled; }, true, true);
    engine.StepFrames(12);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // The scaled timer is frozen, not dropped: it keeps its place and would go on once time runs
    // again.
    EXPECT_EQ(TimeSystem::Count(), 1u);
}

TEST_F(TimeSystemTest, TimersRunningOutTogetherRunNewestFirst) {
    std::vector<std::string> order;
    TimeSystem::AddTimeCallback(
        0.01f, [&] { order.push_back("first"); }, false, true);
    TimeSystem::AddTimeCallback(
        0.01f, [&] { order.push_back("second"); }, false, true);
    TimeSystem::AddTimeCallback(
        0.01f, [&] { order.push_back("third"); }, false, true);
    engine.Step();
    // The list is walked from its newest end. Two loading switches that run out in one step finish
    // in this order too, the later call first.
    EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(TimeSystemTest, RemovingATimerCancelsItOnce) {
    int calls = 0;
    auto id = TimeSystem::AddTimeCallback(
        0.1f, [&] { ++calls; }, false, true);
    EXPECT_TRUE(TimeSystem::RemoveTimeCallback(*id));
    // The result tells whether a timer was really removed, so a used id and an unknown one both
    // give false.
    EXPECT_FALSE(TimeSystem::RemoveTimeCallback(*id));
    EXPECT_FALSE(TimeSystem::RemoveTimeCallback("not-an-id"));
    engine.StepFrames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimeSystemTest, InitTwiceStepsEachTimerOncePerFrame) {
    TimeSystem::Init();
    // SetUp has already started the service. A second subscription to the event would count the
    // timers down twice in each frame, so the handler count must stay at 1.
    EXPECT_EQ(base::GameManager::Instance().onUpdate.Count(), 1u);
    int calls = 0;
    TimeSystem::AddTimeCallback(
        0.05f, [&] { ++calls; }, false, false);  // three frames
    engine.StepFrames(6);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeSystemTest, ClearDropsPendingTimersUncalled) {
    int calls = 0;
    TimeSystem::AddTimeCallback(
        0.05f, [&] { ++calls; }, false, true);
    TimeSystem::Clear();
    EXPECT_FALSE(TimeSystem::IsStarted());
    // Clear also takes the service's handler off the frame event, so a stopped service costs
    // nothing per frame.
    EXPECT_TRUE(base::GameManager::Instance().onUpdate.Empty());
    TimeSystem::Clear();
    TimeSystem::Init();
    EXPECT_EQ(TimeSystem::Count(), 0u) << "a restart holds none of the earlier timers";
    engine.StepFrames(10);
    EXPECT_EQ(calls, 0);
}

// Callbacks that change the timer list while the step walks it.
TEST_F(TimeSystemTest, ACallbackMayCancelOtherTimersOrClearTheServiceDuringTheStep) {
    std::vector<std::string> ran;
    // Captured by reference: the canceller is created before newer has an id, and reads both ids
    // only when it runs.
    std::optional<std::string> older, newer;
    older = TimeSystem::AddTimeCallback(
        0.01f, [&] { ran.push_back("older"); }, false, true);
    TimeSystem::AddTimeCallback(
        0.01f,
        [&] {
            ran.push_back("canceller");
            EXPECT_TRUE(TimeSystem::RemoveTimeCallback(*older));
            EXPECT_TRUE(TimeSystem::RemoveTimeCallback(*newer));
        },
        false, true);
    newer = TimeSystem::AddTimeCallback(
        1.0f, [&] { ran.push_back("newer"); }, false, true);
    auto survivor = TimeSystem::AddTimeCallback(
        0.5f, [&] { ran.push_back("survivor"); }, false, true);
    // The walk goes survivor, newer, canceller, older. The canceller thus removes one timer
    // already passed and one still ahead. The latter is due in this same step but must not run,
    // and no other timer may be skipped as entries vanish.
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"canceller"}));
    EXPECT_EQ(TimeSystem::Count(), 1u) << "only the survivor is left";
    engine.StepFrames(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"canceller", "survivor"}));

    // A callback that clears and restarts the service, and adds a timer of the new run.
    ran.clear();
    TimeSystem::AddTimeCallback(
        0.01f, [&] { ran.push_back("dropped"); }, false, true);
    TimeSystem::AddTimeCallback(
        0.01f,
        [&] {
            ran.push_back("restart");
            TimeSystem::Clear();
            TimeSystem::Init();
            TimeSystem::AddTimeCallback(
                0.01f, [&] { ran.push_back("new run"); }, false, true);
        },
        false, true);
    // The dropped timer is older than the restarting one, so it is still ahead when Clear runs and
    // is lost although due. The timer added by the callback belongs to the new run and waits for
    // the next step, though its 0.01 s is shorter than a frame.
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"restart"}));
    EXPECT_EQ(TimeSystem::Count(), 1u);
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"restart", "new run"}));
}

TEST_F(TimeSystemTest, ATimerCancellingItselfFromAnEveryFrameCallbackStops) {
    int calls = 0;
    // The id exists only once the call returns, so the callback reads it through a reference when
    // it first runs.
    std::optional<std::string> self;
    self = TimeSystem::AddTimeCallback(
        1.0f,
        [&] {
            ++calls;
            TimeSystem::RemoveTimeCallback(*self);
        },
        false, false);
    engine.StepFrames(5);
    // With 1 s to go the timer would have been called in each of the five frames. Removal from its
    // own callback ends it after the first.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TimeSystem::Count(), 0u);
}

}  // namespace
}  // namespace base_tests
