#pragma once
// A scene object: name, tag, layer, active flag, a transform, ordered children and
// components. The Engine owns every scene object; the object owns its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;

class SceneObject {
public:
    explicit SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);

    Transform& GetTransform() const { return *m_transform; }
    // The UI rectangle, when the transform is one.
    RectTransform* GetRectTransform() const { return m_rectTransform; }

    SceneObject* Parent() const { return m_parent; }
    const std::vector<SceneObject*>& Children() const { return m_children; }
    // Makes this a child of `parent` (nullptr: a root of its scene), as the last child.
    // With worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    SceneObject* FindChild(std::string_view name) const;
    // Descendant by "a/b/c" path relative to this object; nullptr when missing.
    SceneObject* FindDescendant(std::string_view path) const;
    // Path from its scene root, names joined by "/".
    std::string Path() const;
    size_t SiblingIndex() const;

    template <class T, class... A> T& AddComponent(A&&... args);
    template <class T> T* GetComponent() const;
    template <class T> Ref<T> GetComponentRef() const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Takes a component that is already built (used by the file loader). Runs Awake unless deferred.
    Component& AttachComponent(std::unique_ptr<Component> c, bool awakeNow = true);

    Ref<SceneObject> SelfRef() { return Ref<SceneObject>(this, m_life); }
    const std::shared_ptr<LifeToken>& Life() const { return m_life; }
    bool IsAlive() const { return m_alive && !m_destroyPending; }

    bool SurvivesSceneLoads() const { return m_survives; }
    // How many times a sprite renderer or image of this object has changed its sprite,
    // so that watchers can tell a change by comparing counts, without a hook.
    unsigned SpriteChanges() const { return m_spriteChanges; }
    void NoteSpriteChange() { ++m_spriteChanges; }
    Engine& GetEngine() const { return m_engine; }

private:
    friend class ObjectRegistry;
    void AddChildAt(SceneObject* child);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void RemoveChild(SceneObject* child);
    // Tells its handles, and itself (as Component::MarkDestroyed).
    void MarkDestroyed() {
        m_life->alive = false;
        m_alive = false;
    }

    // What every frame's walks read comes first, together in memory.
    bool m_active = true;
    bool m_destroyPending = false;
    bool m_alive = true;
    bool m_survives = false;
    int m_layer = 0;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;  // [0] is the transform
    Transform* m_transform = nullptr;
    RectTransform* m_rectTransform = nullptr;  // the transform, when it is one
    Engine& m_engine;
    std::string m_name;
    std::string m_tag = "Untagged";
    std::shared_ptr<LifeToken> m_life = std::make_shared<LifeToken>();
    size_t m_engineIndex = 0;
    unsigned m_spriteChanges = 0;
};

template <class T, class... A> T& SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<RectTransform, T>) {
        if (auto* r = dynamic_cast<T*>(m_transform)) return *r;
        auto t = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *t;
        ReplaceTransform(std::move(t));
        return ref;
    } else {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c), true);
        return ref;
    }
}

template <class T> T* SceneObject::GetComponent() const {
    for (auto& c : m_components)
        if (auto* p = dynamic_cast<T*>(c.get()); p && !c->IsDestroyed()) return p;
    return nullptr;
}

template <class T> Ref<T> SceneObject::GetComponentRef() const {
    T* p = GetComponent<T>();
    return p ? Ref<T>(p, static_cast<Component*>(p)->Life()) : Ref<T>();
}

template <class T> void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_active) return;
    for (auto& c : m_components)
        if (auto* p = dynamic_cast<T*>(c.get()); p && !c->IsDestroyed()) out.push_back(p);
    for (auto* child : m_children) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace eng
