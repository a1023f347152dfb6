// Tasks run behind their caller: in the order posted, and every one of them, even those
// still queued when the queue goes.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdl/BackgroundTasks.h"

namespace eng::sdl {
namespace {

TEST(BackgroundTasks, RunInOrderAwayFromTheCallerAndAllBeforeTheyGo) {
    std::vector<int> ran;
    std::mutex m;
    std::thread::id caller = std::this_thread::get_id(), runner;
    {
        BackgroundTasks tasks;
        tasks.Post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the others queue up behind
            std::lock_guard lock(m);
            runner = std::this_thread::get_id();
            ran.push_back(0);
        });
        for (int i = 1; i < 50; ++i)
            tasks.Post([&, i] {
                std::lock_guard lock(m);
                ran.push_back(i);
            });
        tasks.Wait();
        {
            std::lock_guard lock(m);
            EXPECT_EQ(ran.size(), 50u) << "Wait returns once all posted have run";
        }
        for (int i = 50; i < 100; ++i)
            tasks.Post([&, i] {
                std::lock_guard lock(m);
                ran.push_back(i);
            });
    }
    ASSERT_EQ(ran.size(), 100u) << "those queued when it went were run";
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[size_t(i)], i);
    EXPECT_NE(runner, caller);
}

}  // namespace
}  // namespace eng::sdl
