/*
 * Keeps the object tree and each object's components consistent. An object stands either in its
 * parent's child list or among the registry's roots, and both the child lists and the parent links
 * are plain pointers that own nothing. Changes to activity, children or the transform are reported
 * to the behaviour lists through NoteTreeChanged.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/BehaviourLists.h"
#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Trace.h"

namespace eng {

// The transform is made first because slot 0 of the components is reserved for it;
// ReplaceTransform relies on that.
SceneObject::SceneObject(Engine& engine, std::string name) : m_engine(engine), m_name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->m_owner = this;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

SceneObject::~SceneObject() { MarkDestroyed(); }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_active) return false;
    return true;
}

namespace {
// Tells the components of a subtree that their objects' activity in the hierarchy changed;
// children that are inactive themselves stay as they were.
void NotifyHierarchyActive(SceneObject& o, bool active) {
    for (auto& c : o.Components())
        if (!c->IsDestroyed()) c->OnHierarchyActiveChanged(active);
    for (auto* child : o.Children())
        if (child->ActiveSelf()) NotifyHierarchyActive(*child, active);
}
}  // namespace

void SceneObject::SetActive(bool on) {
    if (m_active == on) return;
    // Under an inactive parent the object is inactive in the hierarchy before and after, so only
    // the flag changes. Its components hear of it when the parent is switched on.
    bool parentActive = !m_parent || m_parent->ActiveInHierarchy();
    m_active = on;
    BehavioursOf(m_engine).NoteTreeChanged();
    if (Trace::On()) TraceEvent("active").Str("obj", Path()).Bool("value", on);
    if (parentActive) NotifyHierarchyActive(*this, on);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        // Moving to the end of the same parent's children keeps Unity's "last child" rule.
        if (parent) {
            parent->RemoveChild(this);
            parent->AddChildAt(this);
        }
        return;
    }
    // Runs before anything is changed, so a throw leaves the tree as it was. It also catches an
    // object given itself as parent.
    for (SceneObject* p = parent; p; p = p->m_parent)
        if (p == this) throw std::logic_error("SetParent: an object cannot become a child of its own descendant");
    // Read before relinking, since the world placement depends on the old parent. Scale isn't
    // restored: the local scale stays.
    Vec3 wp = m_transform->Position();
    Quat wr = m_transform->Rotation();
    if (m_parent) m_parent->RemoveChild(this);
    else ObjectsOf(m_engine).RemoveRoot(*this);
    m_parent = parent;
    if (parent) parent->AddChildAt(this);
    else ObjectsOf(m_engine).AddRoot(*this);
    if (worldPositionStays) {
        m_transform->SetPosition(wp);
        m_transform->SetRotation(wr);
    }
}

// Appends at the end and leaves m_parent alone; the caller sets it.
void SceneObject::AddChildAt(SceneObject* child) {
    m_children.push_back(child);
    BehavioursOf(m_engine).NoteTreeChanged();
}
void SceneObject::RemoveChild(SceneObject* child) {
    BehavioursOf(m_engine).NoteTreeChanged();
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) m_children.erase(it);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    // A child waiting to be destroyed is passed over, so a new one with the same name is found.
    for (auto* c : m_children)
        if (c->m_name == name && !c->m_destroyPending) return c;
    return nullptr;
}

// Empty and "." parts are skipped, so "Panel//./Slot" equals "Panel/Slot" and an empty path gives
// this object.
SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty() && part != ".") {
            cur = cur->FindChild(part);
            if (!cur) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

// Starts with the root's own name, unlike the paths FindDescendant takes.
std::string SceneObject::Path() const {
    if (!m_parent) return m_name;
    return m_parent->Path() + "/" + m_name;
}

size_t SceneObject::SiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The owner is set before the behaviour lists see the component.
Component& SceneObject::AttachComponent(std::unique_ptr<Component> c, bool awakeNow) {
    Component& ref = *c;
    c->m_owner = this;
    m_components.push_back(std::move(c));
    BehavioursOf(m_engine).Add(ref);
    if (awakeNow) BehavioursOf(m_engine).Awake(ref);
    return ref;
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform& old = *m_transform;
    t->localPosition = old.localPosition;
    t->localRotation = old.localRotation;
    t->localScale = old.localScale;
    t->m_owner = this;
    // Handles to the old transform now test absent: the component they named is gone.
    m_transform = t.get();
    m_rectTransform = dynamic_cast<RectTransform*>(m_transform);
    // Destroys the old transform, so m_transform must already point at the new one.
    m_components[0] = std::move(t);
    BehavioursOf(m_engine).NoteTreeChanged();
}

}  // namespace eng
