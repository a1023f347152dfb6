#include "base/TimeSystem.h"

#include <algorithm>
#include <utility>

#include "base/GameManager.h"
#include "engine/core/Time.h"
#include "engine/data/Uuid.h"

namespace Vantrel::Base_Pastelle {

std::vector<std::unique_ptr<TimeSystem::TimeCallbackObj>> TimeSystem::m_CallbackObjList;
int TimeSystem::m_count = 4;
bool TimeSystem::m_init = false;
bool TimeSystem::m_stepping = false;

TimeSystem::TimeCallbackObj::TimeCallbackObj(eng::Delegate<> action, float delay, bool unscale, bool onceAction)
    : m_guid(eng::Uuid::NewV4()), m_callback(std::move(action)), m_delay(delay), m_unscale(unscale),
      m_onceAction(onceAction) {}

bool TimeSystem::TimeCallbackObj::Caculate() {
    float dt = m_unscale ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime();
    m_delay -= dt;
    if (m_delay <= 0) {
        // Cleared before the call, so that a callback cancelling its own timer finds it finished.
        std::exchange(m_callback, {}).Invoke();
        return true;
    }
    // Invoking walks the callback's own shared list, which a cancel during the call leaves
    // alive: nothing is copied, whatever the callback captures.
    if (!m_onceAction) m_callback.Invoke();
    return false;
}

eng::Delegate<> TimeSystem::StepCallback() { return eng::Delegate<>::Free(&TimeSystem::IUpdate); }

void TimeSystem::Init() {
    if (m_init) return;
    // Entries of an earlier run cancelled during a running step are dropped when it ends.
    if (!m_stepping) m_CallbackObjList.clear();
    m_CallbackObjList.reserve(static_cast<size_t>(m_count));
    GameManager::Instance().onUpdate += StepCallback();
    m_init = true;
}

void TimeSystem::Clear() {
    if (!m_init) return;
    if (m_stepping) {
        for (auto& timer : m_CallbackObjList) timer->m_removed = true;
    } else {
        m_CallbackObjList.clear();
    }
    if (auto* gm = GameManager::TryInstance()) gm->onUpdate -= StepCallback();
    m_init = false;
}

std::optional<std::string> TimeSystem::AddTimeCallback(
    float delay, eng::Delegate<> call, bool unscale, bool onceAction) {
    if (delay <= 0 || !call) return std::nullopt;
    m_CallbackObjList.push_back(std::make_unique<TimeCallbackObj>(std::move(call), delay, unscale, onceAction));
    return m_CallbackObjList.back()->GetGuid();
}

bool TimeSystem::RemoveTimeCallback(const std::string& guid) {
    for (size_t i = m_CallbackObjList.size(); i-- > 0;) {
        auto& timer = *m_CallbackObjList[i];
        if (timer.m_removed || timer.m_guid != guid) continue;
        if (m_stepping) {
            // The step walks the list by index; it drops the entry when it ends.
            timer.m_removed = true;
            timer.m_callback = {};
        } else {
            m_CallbackObjList.erase(m_CallbackObjList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return true;
    }
    return false;
}

size_t TimeSystem::Count() {
    return static_cast<size_t>(
        std::count_if(m_CallbackObjList.begin(), m_CallbackObjList.end(), [](auto& t) { return !t->m_removed; }));
}

// Newest first; timers added by a callback lie behind the visited range and count down
// from the next step. Finished and cancelled entries leave the list when the step ends, so
// a callback that cancels timers or clears the service never shifts what is still to visit.
void TimeSystem::IUpdate() {
    size_t n = m_CallbackObjList.size();
    if (n == 0) return;
    m_stepping = true;
    struct StepEnd {
        ~StepEnd() {
            m_stepping = false;
            std::erase_if(m_CallbackObjList, [](auto& t) { return t->m_removed; });
        }
    } end;
    for (size_t i = n; i-- > 0;) {
        TimeCallbackObj& timer = *m_CallbackObjList[i];
        if (timer.m_removed) continue;
        if (timer.Caculate()) timer.m_removed = true;
    }
}

}  // namespace Vantrel::Base_Pastelle
