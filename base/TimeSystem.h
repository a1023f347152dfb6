#pragma once
// Timers stepped from the game manager's per-frame event: each runs a parameterless
// callback once its delay (game or real seconds) has run out, and on request on every
// frame of the countdown too. A timer is named by a random UUID for cancelling.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Vantrel::Base_Pastelle {

class TimeSystem {
public:
    class TimeCallbackObj {
    public:
        TimeCallbackObj(eng::Delegate<> action, float delay, bool unscale, bool onceAction);
        const std::string& GetGuid() const { return m_guid; }
        // Advances one frame; true when the timer has finished and is to be removed.
        bool Caculate();

    private:
        friend class TimeSystem;
        std::string m_guid;
        eng::Delegate<> m_callback;
        float m_delay;
        bool m_unscale;
        bool m_onceAction;
        bool m_removed = false;  // cancelled while the step was running
    };

    static void Init();
    static void Clear();
    static bool IsStarted() { return m_init; }

    // The new timer's id, or none when the delay is not positive or there is no callback.
    static std::optional<std::string> AddTimeCallback(float delay, eng::Delegate<> call, bool unscale, bool onceAction);
    static bool RemoveTimeCallback(const std::string& guid);

    // Live timers, oldest first.
    static size_t Count();

private:
    static void IUpdate();
    static eng::Delegate<> StepCallback();

    static std::vector<std::unique_ptr<TimeCallbackObj>> m_CallbackObjList;
    static int m_count;
    static bool m_init;
    static bool m_stepping;
};

}  // namespace Vantrel::Base_Pastelle
