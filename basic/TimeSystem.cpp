#include "basic/TimeSystem.h"

#include <utility>

#include "basic/GameManager.h"
#include "engine/core/Time.h"

namespace Vantrel::Basic_Tovarin {

TimeSystem::TimeObj::TimeObj(MyAction<> action, float delay, bool unscale)
    : m_action(std::move(action)), m_delay(delay), m_unscale(unscale) {}

bool TimeSystem::TimeObj::Caculate() {
    const float dt = m_unscale ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime();
    m_delay = m_delay - dt;
    if (m_delay > 0) return false;
    // Taken out before the call: the callback may add timers (moving this record) and a
    // callback that throws must not run again on the next frame.
    MyAction<> action = std::exchange(m_action, MyAction<>());
    if (action) action();
    return true;
}

void TimeSystem::Init() {
    if (m_init) return;
    m_timeObjList.emplace();
    m_timeObjList->reserve(static_cast<size_t>(m_listCount));
    GameManager& gm = GameManager::Instance();
    gm.OnUpdate.Combine(MyAction<>::Free(&TimeSystem::IUpdate));
    m_driver = gm.SelfRef<GameManager>();
    m_init = true;
}

void TimeSystem::Clear() {
    if (!m_init) return;
    m_timeObjList.reset();
    if (GameManager* gm = m_driver.TryGet()) gm->OnUpdate.Remove(MyAction<>::Free(&TimeSystem::IUpdate));
    m_driver.Reset();
    ++m_generation;
    m_init = false;
}

void TimeSystem::AddCallback(float delay, MyAction<> call, bool unscale) {
    Init();
    if (delay <= 0 || !call) return;
    m_timeObjList->emplace_back(std::move(call), delay, unscale);
}

void TimeSystem::IUpdate() {
    Init();
    if (!m_timeObjList || m_timeObjList->empty()) return;
    const unsigned generation = m_generation;
    // From the newest to the oldest; timers added meanwhile wait for the next frame.
    for (size_t i = m_timeObjList->size(); i-- > 0;) {
        const bool finished = (*m_timeObjList)[i].Caculate();
        if (generation != m_generation) return;
        if (finished) m_timeObjList->erase(m_timeObjList->begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Vantrel::Basic_Tovarin
