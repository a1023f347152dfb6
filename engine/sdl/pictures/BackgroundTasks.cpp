#include "engine/sdl/pictures/BackgroundTasks.h"

#include <system_error>
#include <utility>

namespace eng::sdl {

BackgroundTasks::BackgroundTasks(size_t threads) : m_wanted(threads) {
    if (threads == 0) return;
    try {
        m_first = std::thread([this] { Run(true); });
    } catch (const std::system_error&) {
        // Without a thread, Post runs each task itself.
    }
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

void BackgroundTasks::Run(bool first) {
    std::unique_lock lock(m_mutex);
    // Tasks posted meanwhile are taken by whichever thread is up.
    for (size_t n = 1; first && n < m_wanted && !m_closing; ++n) {
        lock.unlock();
        std::thread other;
        try {
            other = std::thread([this] { Run(false); });
        } catch (const std::system_error&) {}
        lock.lock();
        if (!other.joinable()) break;  // the threads up take every task
        m_others.push_back(std::move(other));
    }
    for (;;) {
        m_more.wait(lock, [this] { return !m_tasks.empty() || m_closing; });
        if (m_tasks.empty()) return;  // closing, and nothing left to run
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        ++m_running;
        lock.unlock();
        task();
        lock.lock();
        --m_running;
        if (m_tasks.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace eng::sdl
