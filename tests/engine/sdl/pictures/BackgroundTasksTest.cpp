// Tasks run behind their caller: on one thread in the order posted, on several side by
// side, and every one of them, even those still queued when the threads go.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdl/pictures/BackgroundTasks.h"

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

// Several threads run their tasks side by side, and Wait waits for all of them.
TEST(BackgroundTasks, SeveralThreadsRunTasksAtOnce) {
    BackgroundTasks tasks(4);
    EXPECT_EQ(tasks.Threads(), 4u);
    std::atomic<int> inside{0}, most{0}, done{0};
    for (int i = 0; i < 4; ++i)
        tasks.Post([&] {
            int now = ++inside;
            // Each waits a while for the others to come in beside it.
            for (int k = 0; k < 2000 && inside < 4; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            most = std::max(most.load(), now == 4 ? 4 : inside.load());
            ++done;
        });
    tasks.Wait();
    EXPECT_EQ(done, 4);
    EXPECT_EQ(most, 4);
}

}  // namespace
}  // namespace eng::sdl
