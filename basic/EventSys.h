#pragma once
// A table of typed events: listeners per event id, each receiving a payload of type T.
// Every payload type has its own table; using a table that isn't started starts it.
#include <cstddef>
#include <optional>
#include <unordered_map>

#include "basic/CEventType.h"
#include "basic/MyAction.h"

namespace Vantrel::Basic_Tovarin {

template <class T> class EventSys {
public:
    EventSys() = delete;

    static bool IsInit() { return m_init; }

    static void Init() {
        if (m_init) return;
        m_eventDic.emplace();
        m_eventDic->reserve(10);
        m_init = true;
    }

    // Forgets every listener of every event id; the table itself stays.
    static void Clear() {
        if (!m_init) return;
        m_eventDic->clear();
        m_init = false;
    }

    static void AddEvent(CEventType type, MyAction<T> action) {
        Init();
        (*m_eventDic)[type].Combine(action);
    }

    // Takes the last occurrence of the listener's targets out of the entry; an emptied
    // entry stays in the table.
    static void RemoveEvent(CEventType type, const MyAction<T>& myAction) {
        Init();
        auto it = m_eventDic->find(type);
        if (it != m_eventDic->end()) it->second.Remove(myAction);
    }

    static void CallEvent(CEventType type, T obj) {
        Init();
        auto it = m_eventDic->find(type);
        if (it == m_eventDic->end() || it->second.Empty()) return;
        // A copy, so that a listener may clear the table while the others are called.
        const MyAction<T> listeners = it->second;
        listeners.Invoke(obj);
    }

    // The listeners registered under an event id (0 when it has no entry); it starts nothing.
    static size_t Count(CEventType type) {
        if (!m_eventDic) return 0;
        auto it = m_eventDic->find(type);
        return it == m_eventDic->end() ? 0 : it->second.Count();
    }

private:
    static inline std::optional<std::unordered_map<CEventType, MyAction<T>>> m_eventDic;
    static inline bool m_init = false;
};

}  // namespace Vantrel::Basic_Tovarin
