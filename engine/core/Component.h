#pragma once
// Base of every component. A component belongs to one scene object, which owns it.
//
// Lifecycle hooks, all run by the engine and guarded (an escaping error is logged and
// the engine goes on):
//  - Awake: when the component is created (inside AddComponent, or after a whole scene or
//    template instance exists, in tree order);
//  - Start: once, at the start of the first frame in which it is enabled and active;
//  - Update: every frame while enabled and active, after every Start of that frame (a
//    component that does not override it is left out of the frame's updates);
//  - OnDestroy: when it is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace eng {

class SceneObject;
class Transform;
class Task;

// Kinds of component that the engine's walks look for on every frame. Each such class
// sets its bit, so that a walk tests a bit where it would otherwise cast every component
// of every object (a failed dynamic_cast costs a string comparison per base class).
enum class ComponentRole : std::uint16_t {
    Graphic = 1 << 0,
    Image = 1 << 1,
    Text = 1 << 2,
    Canvas = 1 << 3,
    CanvasGroup = 1 << 4,
    Camera = 1 << 5,
    SpriteRenderer = 1 << 6,
    LayoutFitter = 1 << 7,
    Selectable = 1 << 8,
    CanvasScaler = 1 << 9,
};

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *m_owner; }
    Ref<SceneObject> OwnerRef() const;
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    // Enabled, and its scene object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs a resumable task on this component: its first step runs now; it stops when
    // its body returns or this component's scene object is destroyed.
    void StartTask(Task task);

    template <class T = Component> Ref<T> SelfRef() {
        auto* p = dynamic_cast<T*>(this);
        return p ? Ref<T>(p, m_life) : Ref<T>();
    }
    const std::shared_ptr<LifeToken>& Life() const { return m_life; }
    bool IsDestroyed() const { return m_destroyed; }
    bool HasRole(ComponentRole role) const { return (m_roles & static_cast<std::uint16_t>(role)) != 0; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    // Called when SetEnabled changes the flag (cameras, for example, trace it).
    virtual void OnEnabledChanged() {}
    // Called when its scene object becomes active or inactive in the hierarchy.
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}

protected:
    void AddRole(ComponentRole role) { m_roles |= static_cast<std::uint16_t>(role); }

private:
    friend class SceneObject;
    friend class BehaviourLists;
    friend class ObjectRegistry;
    // The per-frame hook (overrides may be public). This default does nothing and tells
    // the engine so, which stops calling it; private, so that no override calls it.
    virtual void Update() { m_updates = false; }
    // Tells its handles, and itself: the walks over every frame's components read its own
    // flag rather than the shared token, which lies elsewhere in memory.
    void MarkDestroyed() {
        m_life->alive = false;
        m_destroyed = true;
    }
    SceneObject* m_owner = nullptr;
    std::shared_ptr<LifeToken> m_life = std::make_shared<LifeToken>();
    bool m_enabled = true;
    bool m_destroyed = false;
    bool m_started = false;
    bool m_awoken = false;
    bool m_updates = true;  // until the default Update runs
    std::uint16_t m_roles = 0;
    size_t m_slot = 0;  // in the engine's list of components to start and update
};

}  // namespace eng
