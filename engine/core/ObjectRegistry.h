#pragma once
// Owns every scene object of an engine, and is the one point where objects and components
// are destroyed: at once (DestroyImmediate, a scene switch, the engine's end), or at the
// end of the frame (Destroy; from then on finds no longer return them and their handles
// test absent). OnDestroy hooks run on the way, children before their parents.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class BehaviourLists;
class Component;
class Engine;
class ErrorSink;
class SceneObject;

class ObjectRegistry {
public:
    ObjectRegistry(Engine& engine, BehaviourLists& behaviours, ErrorSink& errors);
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    SceneObject& Create(std::string name, SceneObject* parent);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    // The end of the frame: what Destroy queued goes.
    void FlushDestroyed();
    // A scene switch: every root goes but the ones kept across loads.
    void DestroyAllButSurvivors();
    // The engine's end: every root goes, the last made first.
    void DestroyAll();

    // Keeps a root object (the object's root, when it is a child) across scene loads.
    void SurviveSceneLoads(SceneObject& object);
    // Roots of the open scene and the surviving objects, in creation order.
    const std::vector<SceneObject*>& Roots() const { return m_roots; }
    // First active scene object with that name, depth first over the roots.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::size_t Count() const { return m_objects.size(); }

    // A scene object that becomes a root or stops being one.
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);

private:
    template <class Match> SceneObject* FindActive(Match&& match) const;
    void MarkPending(SceneObject& object);
    void DestroyTree(SceneObject& object);
    void DestroyComponentNow(Component& c);

    Engine& m_engine;
    BehaviourLists& m_behaviours;
    ErrorSink& m_errors;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    std::vector<SceneObject*> m_destroyQueue;
    std::vector<Component*> m_componentDestroyQueue;
};

}  // namespace eng
