// Tasks run behind their caller: on one thread in the order posted, on several side by
// side, and every one of them, even those still queued when the threads go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/pictures/BackgroundTasks.h"

namespace eng::sdl {
namespace {
using namespace std::chrono_literals;

TEST(BackgroundTasks, RunInOrderAwayFromTheCallerAndAllBeforeTheyGo) {
    std::vector<int> ran;
    std::mutex m;
    std::thread::id caller = std::this_thread::get_id(), runner;
    {
        BackgroundTasks tasks;
        // The first holds the thread until the others are all posted: they queue up behind it.
        std::promise<void> posted;
        std::shared_future<void> allPosted = posted.get_future().share();
        tasks.Post([&, allPosted] {
            EXPECT_EQ(allPosted.wait_for(5s), std::future_status::ready) << "the caller could not post meanwhile";
            std::lock_guard lock(m);
            runner = std::this_thread::get_id();
            ran.push_back(0);
        });
        for (int i = 1; i < 50; ++i)
            tasks.Post([&, i] {
                std::lock_guard lock(m);
                ran.push_back(i);
            });
        posted.set_value();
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
    std::mutex m;
    std::condition_variable cv;
    int inside = 0;
    std::atomic<int> together{0}, done{0};
    for (int i = 0; i < 4; ++i)
        tasks.Post([&] {
            // Each waits for the other three to come in beside it, which only threads of their own let them.
            std::unique_lock lock(m);
            ++inside;
            cv.notify_all();
            if (cv.wait_for(lock, 5s, [&] { return inside == 4; })) ++together;
            ++done;
        });
    tasks.Wait();
    EXPECT_EQ(done, 4);
    EXPECT_EQ(together, 4) << "all four were inside at once";
}

// ForEach runs every body while each of the pool's threads is held by another task, or
// with none at all: the caller takes its share, so it never waits for a busy thread. Were
// it to wait, it would return only once the held tasks gave up.
TEST(BackgroundTasks, ForEachNeverWaitsForABusyThread) {
    for (size_t threads : {size_t(0), size_t(1), size_t(3)}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        BackgroundTasks tasks(threads);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> gaveUp{0};
        for (size_t t = 0; t < tasks.Threads(); ++t)
            tasks.Post([&gaveUp, released] {
                if (released.wait_for(5s) != std::future_status::ready) ++gaveUp;
            });
        std::vector<int> ran(10, 0);
        tasks.ForEach(ran.size(), [&](size_t i) { ++ran[i]; });
        release.set_value();
        tasks.Wait();
        EXPECT_EQ(ran, std::vector<int>(10, 1));
        EXPECT_EQ(gaveUp, 0) << "ForEach waited for the held threads";
    }
}

}  // namespace
}  // namespace eng::sdl
