/*
 * Creates, finds and destroys scene objects. Destroy only marks a subtree and queues its top;
 * FlushDestroyed later takes it down through DestroyTree, the path that immediate destruction and
 * scene switches use too. Components go singly through DestroyComponentNow or together with their
 * object. OnDestroy hooks run under the error sink, so one that throws does not stop the teardown.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/BehaviourLists.h"
#include "engine/core/ErrorSink.h"
#include "engine/core/SceneObject.h"

namespace eng {

ObjectRegistry::ObjectRegistry(Engine& engine, BehaviourLists& behaviours, ErrorSink& errors)
    : m_engine(engine), m_behaviours(behaviours), m_errors(errors) {}

ObjectRegistry::~ObjectRegistry() = default;

SceneObject& ObjectRegistry::Create(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(m_engine, std::move(name));
    SceneObject& ref = *obj;
    // The object's slot in m_objects, which lets DestroyTree remove it without a search; it must
    // be updated whenever an entry moves.
    ref.m_engineIndex = m_objects.size();
    m_objects.push_back(std::move(obj));
    if (parent) {
        ref.m_parent = parent;
        parent->AddChildAt(&ref);
    } else {
        AddRoot(ref);
    }
    return ref;
}

void ObjectRegistry::AddRoot(SceneObject& o) {
    m_roots.push_back(&o);
    m_behaviours.NoteTreeChanged();
}

void ObjectRegistry::RemoveRoot(SceneObject& o) {
    m_behaviours.NoteTreeChanged();
    auto it = std::find(m_roots.begin(), m_roots.end(), &o);
    if (it != m_roots.end()) m_roots.erase(it);
}

void ObjectRegistry::MarkPending(SceneObject& object) {
    object.m_destroyPending = true;
    m_behaviours.NoteTreeChanged();
    // Children are marked too, so finds skip them and a later Destroy on one returns early instead
    // of queueing it as well.
    for (auto* c : object.m_children) MarkPending(*c);
}

void ObjectRegistry::Destroy(SceneObject& object) {
    if (object.m_destroyPending || !object.m_life->alive) return;
    MarkPending(object);
    m_destroyQueue.push_back(&object);
}

namespace {
void RefuseTransform(Component& component) {
    if (dynamic_cast<Transform*>(&component))
        throw std::logic_error("a transform cannot be destroyed alone; destroy its scene object");
}
}  // namespace

void ObjectRegistry::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    RefuseTransform(component);
    m_componentDestroyQueue.push_back(&component);
}

void ObjectRegistry::DestroyImmediate(SceneObject& object) {
    // An object already queued by Destroy may still go at once; DestroyTree then takes it off the
    // queue.
    if (!object.m_life->alive) return;
    DestroyTree(object);
}

void ObjectRegistry::DestroyImmediate(Component& component) {
    if (component.IsDestroyed()) return;
    RefuseTransform(component);
    DestroyComponentNow(component);
}

void ObjectRegistry::DestroyComponentNow(Component& c) {
    SceneObject& owner = *c.m_owner;
    if (c.m_awoken) m_errors.Guarded("OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDestroyed();
    m_behaviours.Forget(c);
    m_behaviours.NoteTreeChanged();
    auto& comps = owner.m_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

void ObjectRegistry::DestroyTree(SceneObject& object) {
    // Children first, the last child first, so that a parent outlives its children's hooks.
    while (!object.m_children.empty()) DestroyTree(*object.m_children.back());
    object.m_destroyPending = true;
    m_behaviours.NoteTreeChanged();
    // Runs from the last component down to index 1: with three components it visits 2, then 1.
    // Index 0 gets no OnDestroy and is marked destroyed only after the others' hooks have run.
    for (size_t i = object.m_components.size(); i-- > 1;) {
        Component& c = *object.m_components[i];
        if (c.m_awoken) m_errors.Guarded("OnDestroy", [&] { c.OnDestroy(); });
        c.MarkDestroyed();
        m_behaviours.Forget(c);
    }
    object.m_components[0]->MarkDestroyed();
    object.MarkDestroyed();
    if (object.m_parent) object.m_parent->RemoveChild(&object);
    else RemoveRoot(object);
    object.m_parent = nullptr;
    // Swap-remove from the owning list.
    size_t idx = object.m_engineIndex;
    // Keeps the object and its components in memory until the function ends, since the queue
    // clean-up below still needs them. Without that clean-up FlushDestroyed would follow pointers
    // to freed memory.
    std::unique_ptr<SceneObject> dead = std::move(m_objects[idx]);
    // With three objects and idx 0, the last one moves to slot 0 and its index becomes 0. An
    // object already in the last slot needs no move.
    if (idx + 1 != m_objects.size()) {
        m_objects[idx] = std::move(m_objects.back());
        m_objects[idx]->m_engineIndex = idx;
    }
    m_objects.pop_back();
    std::erase(m_destroyQueue, &object);
    for (auto& c : dead->m_components) std::erase(m_componentDestroyQueue, c.get());
}

void ObjectRegistry::FlushDestroyed() {
    while (!m_componentDestroyQueue.empty()) {
        Component* c = m_componentDestroyQueue.back();
        m_componentDestroyQueue.pop_back();
        DestroyComponentNow(*c);
    }
    // Objects that OnDestroy hooks queue during the flush still go in this loop, the latest queued
    // first.
    while (!m_destroyQueue.empty()) {
        SceneObject* o = m_destroyQueue.back();
        m_destroyQueue.pop_back();
        if (o->m_life->alive) DestroyTree(*o);
    }
}

void ObjectRegistry::DestroyAllButSurvivors() {
    // Collected first, because DestroyTree edits m_roots and would upset a loop over it.
    std::vector<SceneObject*> doomed;
    for (auto* r : m_roots)
        if (!r->m_survives) doomed.push_back(r);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DestroyTree(**it);
}

void ObjectRegistry::DestroyAll() {
    while (!m_roots.empty()) DestroyTree(*m_roots.back());
}

void ObjectRegistry::SurviveSceneLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->m_parent) root = root->m_parent;
    // A scene switch tests only roots, so the flag has to sit on the root.
    root->m_survives = true;
}

// Depth first over the roots in order; only active objects, and not those being destroyed, count.
template <class Match> SceneObject* ObjectRegistry::FindActive(Match&& match) const {
    // Pushing in reverse makes the stack pop in tree order: roots A and B, with C and D under A,
    // are visited as A, C, D, B.
    std::vector<SceneObject*> stack(m_roots.rbegin(), m_roots.rend());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // An object passed over here hides its whole subtree, as its children are not pushed.
        if (o->m_destroyPending || !o->m_active) continue;
        if (match(*o)) return o;
        stack.insert(stack.end(), o->m_children.rbegin(), o->m_children.rend());
    }
    return nullptr;
}

SceneObject* ObjectRegistry::Find(std::string_view name) const {
    return FindActive([&](const SceneObject& o) { return o.m_name == name; });
}

SceneObject* ObjectRegistry::FindWithTag(std::string_view tag) const {
    return FindActive([&](const SceneObject& o) { return o.m_tag == tag; });
}

}  // namespace eng
