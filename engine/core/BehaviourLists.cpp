/*
 * Holds components in slots whose indices stay fixed during the passes: adding appends, forgetting
 * empties, and closing up at the end of the frame compacts and renumbers. The start pass marks a
 * slot as started, and the update pass calls only marked slots.
 */
#include "engine/core/BehaviourLists.h"

#include <algorithm>

#include "engine/core/ErrorSink.h"
#include "engine/core/SceneObject.h"

namespace eng {

void BehaviourLists::NoteTreeChanged() {
    m_startsDue = true;
    ++m_treeVersion;
}

void BehaviourLists::Add(Component& c) {
    c.m_slot = m_behaviours.size();
    m_behaviours.push_back({&c, false});
    NoteTreeChanged();
}

void BehaviourLists::Forget(Component& c) {
    // The stored index may be out of date once its slot was emptied and the list closed up, so the
    // pointer must match too.
    if (c.m_slot < m_behaviours.size() && m_behaviours[c.m_slot].component == &c) {
        m_behaviours[c.m_slot].component = nullptr;
        m_slotsEmptied = true;
    }
}

void BehaviourLists::Awake(Component& c) {
    if (c.m_awoken) return;
    c.m_awoken = true;
    NoteTreeChanged();
    m_errors.Guarded("Awake", [&] { c.Awake(); });
}

void BehaviourLists::RunStarts() {
    if (!m_startsDue) return;
    // Set again by whatever a Start changes, for the components that then may start.
    m_startsDue = false;
    // Components added by a Start lie beyond this count and wait for a later pass.
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_behaviours[i].component;
        if (!c || c->m_started || !c->m_awoken || !c->IsActiveAndEnabled() || !c->Owner().IsAlive()) continue;
        // Marked before the call, so a Start that fails is not tried again.
        c->m_started = m_behaviours[i].started = true;
        m_errors.Guarded("Start", [c] { c->Start(); });
    }
}

void BehaviourLists::RunUpdates() {
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        if (!m_behaviours[i].started) continue;
        Component* c = m_behaviours[i].component;
        if (!c || !c->IsActiveAndEnabled() || !c->Owner().IsAlive()) continue;
        // Update may destroy its own component, so the slot is compared again before the component
        // is read.
        m_errors.Guarded("Update", [c] { c->Update(); });
        // One without an Update of its own (most: images, texts, buttons) is not called again.
        if (m_behaviours[i].component == c && !c->m_updates) {
            m_behaviours[i].component = nullptr;
            m_slotsEmptied = true;
        }
    }
}

void BehaviourLists::CloseEmptiedSlots() {
    if (!m_slotsEmptied) return;
    m_slotsEmptied = false;
    std::erase_if(m_behaviours, [](const Behaviour& b) { return !b.component; });
    // With slots A, empty, C, the last one moves from index 2 to 1.
    for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i].component->m_slot = i;
}

}  // namespace eng
