#pragma once
// The components an engine has yet to start or that have an Update of its own, in the
// order they were made, and the frame's two passes over them: the Start hooks, then the
// per-frame steps. Emptied slots are closed at the end of the frame.
//
// It also keeps the tree's version: any change of the tree (an object made, destroyed,
// moved or switched on or off, a component added, destroyed, woken or switched) makes
// the next frame look for components to start, and walks that keep what they found in
// the tree (the draw order) look again; steady frames, where none of this happens, do
// neither.
#include <cstddef>
#include <vector>

namespace eng {

class Component;
class ErrorSink;

class BehaviourLists {
public:
    explicit BehaviourLists(ErrorSink& errors) : m_errors(errors) {}

    void Add(Component& c);
    // Its slot is emptied, not erased, so that the frame's passes are not disturbed.
    void Forget(Component& c);
    // "When the component is created": once, guarded.
    void Awake(Component& c);

    void RunStarts();
    void RunUpdates();
    // The end of the frame.
    void CloseEmptiedSlots();

    void NoteTreeChanged();
    // Differs after every change of this engine's tree.
    unsigned long long TreeVersion() const { return m_treeVersion; }

private:
    // Whether each has started is kept here too, so that the updates pass over those
    // waiting to start (the ones on hidden objects, many) without reading them.
    struct Behaviour {
        Component* component;
        bool started;
    };
    ErrorSink& m_errors;
    std::vector<Behaviour> m_behaviours;
    bool m_slotsEmptied = false;  // so that a frame that empties none does not look for them
    bool m_startsDue = false;
    unsigned long long m_treeVersion = 0;
};

}  // namespace eng
