#pragma once
// Tasks run one after another on a thread of their own, so that whoever posts them does
// not wait for them: writing a picture of megabytes to disk, say, while the frame that
// shows it is painted. Those still queued when it goes are run before it is gone.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng::sdl {

class BackgroundTasks {
public:
    // Starts the thread now: no thread can be started while a library is being loaded,
    // and one is loaded on a helper after the first frame.
    BackgroundTasks();
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    // Runs `task` after those posted before it; at once, here, if there is no thread.
    void Post(std::function<void()> task);
    // Returns once every task posted until now has run.
    void Wait();

private:
    void Run();
    std::mutex m_mutex;
    std::condition_variable m_more, m_idle;
    std::deque<std::function<void()>> m_tasks;
    bool m_running = false;  // a task is being run
    bool m_closing = false;
    std::thread m_thread;  // last: started once everything it uses is made
};

}  // namespace eng::sdl
