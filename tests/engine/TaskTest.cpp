/*
 * Checks coroutine tasks that are started on a component and moved on by the engine's frames.
 * StartTask runs a task up to its first wait, and after that it resumes only inside Step. The
 * coroutines write to one list, which the fixture empties before each test. A task ends with its
 * object, and an error thrown in it lands in EscapedErrors.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace {
std::vector<std::string> steps;

// Goes through the three kinds of wait in turn, by frame, by game time and by real time, and
// leaves an entry after each.
eng::Task Sequence() {
    steps.push_back("begin");
    co_await eng::NextFrame();
    steps.push_back("next frame " + std::to_string(eng::Time::FrameCount()));
    co_await eng::WaitSeconds(0.5f);
    steps.push_back("game half second");
    co_await eng::WaitRealSeconds(0.25f);
    steps.push_back("real quarter second");
}

eng::Task Failing() {
    co_await eng::NextFrame();
    throw std::runtime_error("task failed");
}

// The pointer is taken by value, so the suspended coroutine keeps a copy of its own.
eng::Task Waiting(eng::AsyncOperationPtr op) {
    co_await eng::WaitFor(op);
    steps.push_back("operation done");
}
}  // namespace

class Tasks : public ::testing::Test {
protected:
    void SetUp() override { steps.clear(); }
    TestEngine engine{TestEngine::CoreOnly{}, FixtureConfig()};
};

TEST_F(Tasks, FirstStepRunsInsideStartAndWaitsResume) {
    auto& c = engine.CreateObject("Host").AddComponent<Probe>();
    c.StartTask(Sequence());
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    engine.Step();
    EXPECT_EQ(steps.back(), "next frame 1");
    // The wait began in frame 1 and needs 0.5 s, which is 30 frames at 1/60 s.
    engine.StepFrames(29);
    EXPECT_EQ(steps.size(), 2u);  // 29 frames = 0.483 s: not yet
    engine.StepFrames(1);
    EXPECT_EQ(steps.back(), "game half second");
    engine.StepFrames(15);
    EXPECT_EQ(steps.back(), "real quarter second");
    EXPECT_EQ(engine.RunningTaskCount(), 0u);
}

TEST_F(Tasks, GameSecondsStandStillAtTimeScaleZero) {
    auto& c = engine.CreateObject("Host").AddComponent<Probe>();
    c.StartTask(Sequence());
    // Gets the task past its first wait, so that the game-time wait is already running when the
    // clock stops.
    engine.Step();
    engine.SetTimeScale(0);
    engine.StepFrames(120);
    EXPECT_EQ(steps.size(), 2u);
    engine.SetTimeScale(1);
    // The 120 frames at scale 0 counted for nothing, so the full 30 are still needed.
    engine.StepFrames(30);
    EXPECT_EQ(steps.back(), "game half second");
}

TEST_F(Tasks, TaskEndsWithItsComponentsObject) {
    auto& o = engine.CreateObject("Host");
    o.AddComponent<Probe>().StartTask(Sequence());
    engine.Destroy(o);
    // The task waits for the next frame only, yet it does not resume in the one in which its
    // object goes.
    engine.StepFrames(60);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(engine.RunningTaskCount(), 0u);
}

TEST_F(Tasks, AnErrorInAStepIsGuarded) {
    engine.CreateObject("Host").AddComponent<Probe>().StartTask(Failing());
    engine.Step();
    ASSERT_EQ(engine.EscapedErrors().size(), 1u);
    EXPECT_EQ(engine.EscapedErrors()[0].message, "task failed");
    EXPECT_EQ(engine.RunningTaskCount(), 0u);
}

TEST_F(Tasks, BackgroundOperationsCompleteOnALaterFrame) {
    auto req = engine.GetResources().LoadAsync(eng::ResourceKind::Text, "Text/greeting");
    engine.CreateObject("Host").AddComponent<Probe>().StartTask(Waiting(req));
    EXPECT_FALSE(req->IsDone());
    // One frame is enough both to complete the load and to resume the task waiting for it.
    engine.Step();
    EXPECT_TRUE(req->IsDone());
    ASSERT_TRUE(req->asset);
    EXPECT_EQ(std::static_pointer_cast<eng::TextAsset>(req->asset)->text, "hello 你好");
    EXPECT_EQ(steps, (std::vector<std::string>{"operation done"}));
}
