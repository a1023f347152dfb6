#pragma once
// One-shot timers of the Basic framework: a callback after a delay in game time or in
// real time. The game manager's per-frame event counts them down; a timer cannot be
// cancelled. Using the service when it isn't started starts it.
#include <cstdint>
#include <optional>
#include <vector>

#include "basic/MyAction.h"
#include "engine/core/Handle.h"

namespace Vantrel::Basic_Tovarin {

class GameManager;

class TimeSystem {
public:
    TimeSystem() = delete;

    class TimeObj {
    public:
        TimeObj(MyAction<> action, float delay, bool unscale);
        // Counts down by the last frame's duration; true once the callback has run.
        bool Caculate();

    private:
        MyAction<> m_action;
        float m_delay;
        bool m_unscale;
    };

    static bool IsInit() { return m_init; }
    static void Init();
    // Drops pending timers without calling them.
    static void Clear();
    // A delay of zero or less, or no callback, adds nothing.
    static void AddCallback(float delay, MyAction<> call, bool unscale);

private:
    static void IUpdate();

    static inline std::optional<std::vector<TimeObj>> m_timeObjList;
    static inline std::int32_t m_listCount = 4;
    static inline bool m_init = false;
    // The game manager whose OnUpdate drives the step, so Clear unsubscribes from that one.
    static inline eng::Ref<GameManager> m_driver;
    // Bumped by Clear: a callback that clears the service ends the step that called it.
    static inline unsigned m_generation = 0;
};

}  // namespace Vantrel::Basic_Tovarin
