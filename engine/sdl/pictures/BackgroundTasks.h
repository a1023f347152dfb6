#pragma once
// Threads kept for the whole run, to which tasks are handed so that whoever posts them
// does not wait for them: writing a picture of megabytes to disk while the frame that
// shows it is painted, or drawing a frame's new pictures side by side. Starting threads
// for each such frame would cost some 0.1 ms a thread, and no thread can be started at
// all while a library is being loaded (SDL_mixer is, after the first frame).
//
// With one thread, tasks run in the order posted. Those still queued when this goes are
// run before it is gone. Where no thread can be started (a web page without threads),
// there are none, and each task runs at once on the thread that posts it: a poster must
// then never post a task that waits for what the poster does after posting it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::sdl {

class BackgroundTasks {
public:
    // Starts one thread now, which starts the others, so that the caller does not wait for
    // them all.
    explicit BackgroundTasks(size_t threads = 1);
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    // The threads started, which may be fewer than asked for (none at all on a page
    // without threads). Waits, the first time, until the first thread has started the
    // others.
    size_t Threads() const;
    // Runs `task` on one of the threads; at once, here, if none could be started.
    void Post(std::function<void()> task);
    // Returns once every task posted until now has run.
    void Wait();
    // Runs `body(i)` for every i below `count`, on the threads and on this one side by
    // side, and returns once each has run. This thread takes its share, so it never waits
    // for what only it could do, nor for a thread busy with another task.
    void ForEach(size_t count, const std::function<void(size_t)>& body);

private:
    void Run(bool first);
    // Starts the threads beyond the first, as the first; under `lock`.
    void StartOthers(std::unique_lock<std::mutex>& lock);
    const size_t m_wanted;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_more, m_idle, m_started;
    size_t m_threads = 0;     // started
    bool m_starting = false;  // the first is still starting the others
    std::deque<std::function<void()>> m_tasks;
    size_t m_running = 0;  // tasks being run
    bool m_closing = false;
    std::thread m_first;
    std::vector<std::thread> m_others;  // started by the first, under m_mutex
};

// Waits for `done` when it goes, however its scope is left: tasks that refer to their
// poster's locals must be over before those are.
class AwaitOnExit {
public:
    explicit AwaitOnExit(std::latch& done) : m_done(done) {}
    ~AwaitOnExit() { m_done.wait(); }
    AwaitOnExit(const AwaitOnExit&) = delete;
    AwaitOnExit& operator=(const AwaitOnExit&) = delete;

private:
    std::latch& m_done;
};

}  // namespace eng::sdl
