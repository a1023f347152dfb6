/*
 * Runs queued tasks on long-lived threads that share one mutex, one queue and a count of tasks in
 * progress. The constructor starts the first thread, which starts the rest before it takes tasks
 * itself; Post wakes a sleeper, and Wait watches for an empty queue with nothing in progress.
 * ForEach adds a shared index on top, from which helpers and caller both draw.
 */
#include "engine/sdl/pictures/BackgroundTasks.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <utility>

namespace eng::sdl {

BackgroundTasks::BackgroundTasks(size_t threads) : m_wanted(threads) {
    if (threads == 0) return;
    // Held until the fields below are set: the new thread blocks on it in Run, so it cannot clear
    // m_starting before it is set here.
    std::lock_guard lock(m_mutex);
    try {
        m_first = std::thread([this] { Run(true); });
    } catch (const std::system_error&) {
        return;  // none: Post runs each task itself
    }
    m_threads = 1;
    m_starting = true;
}

BackgroundTasks::~BackgroundTasks() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_more.notify_all();
    if (m_first.joinable()) m_first.join();
    for (auto& t : m_others) t.join();  // all started by now: the first is done
}

size_t BackgroundTasks::Threads() const {
    std::unique_lock lock(m_mutex);
    m_started.wait(lock, [this] { return !m_starting; });
    return m_threads;
}

void BackgroundTasks::Post(std::function<void()> task) {
    if (!m_first.joinable()) {
        task();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_more.notify_one();
}

void BackgroundTasks::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_tasks.empty() && m_running == 0; });
}

void BackgroundTasks::ForEach(size_t count, const std::function<void(size_t)>& body) {
    // Shared with the tasks, which may start only after this has returned: they then find
    // nothing left to take, and call nothing.
    struct Share {
        explicit Share(size_t n, const std::function<void(size_t)>& b) : count(n), body(b) {}
        void Take() {
            // fetch_add hands each index to one taker. A late helper gets count or more and never
            // touches body, whose reference may be dead by then.
            for (size_t i; (i = next.fetch_add(1)) < count;) {
                body(i);
                std::lock_guard lock(mutex);
                if (++done == count) allDone.notify_all();
            }
        }
        const size_t count;
        const std::function<void(size_t)>& body;
        std::atomic<size_t> next{0};
        std::mutex mutex;
        std::condition_variable allDone;
        size_t done = 0;
    };
    auto share = std::make_shared<Share>(count, body);
    // The caller works too, so 3 items on 4 threads post 2 helpers, and 0 or 1 items post none.
    for (size_t t = 0, helpers = std::min(Threads(), count > 0 ? count - 1 : 0); t < helpers; ++t)
        Post([share] { share->Take(); });
    share->Take();
    std::unique_lock lock(share->mutex);
    share->allDone.wait(lock, [&] { return share->done == count; });
}

void BackgroundTasks::StartOthers(std::unique_lock<std::mutex>& lock) {
    // Tasks posted meanwhile are taken by whichever thread is up.
    while (m_threads < m_wanted && !m_closing) {
        // Released while a thread is being made, so that posters and the threads already up are
        // not held back.
        lock.unlock();
        std::thread other;
        try {
            other = std::thread([this] { Run(false); });
        } catch (const std::system_error&) {}
        lock.lock();
        if (!other.joinable()) break;  // the threads up take every task
        m_others.push_back(std::move(other));
        ++m_threads;
    }
    m_starting = false;
    m_started.notify_all();
}

void BackgroundTasks::Run(bool first) {
    std::unique_lock lock(m_mutex);
    if (first) StartOthers(lock);
    for (;;) {
        m_more.wait(lock, [this] { return !m_tasks.empty() || m_closing; });
        if (m_tasks.empty()) return;  // closing, and nothing left to run
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Counted under the same lock that removed the task, so Wait cannot find the queue empty
        // and miss a task about to run.
        ++m_running;
        lock.unlock();
        task();
        lock.lock();
        --m_running;
        if (m_tasks.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace eng::sdl
