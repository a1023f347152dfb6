/*
 * Forwards calls to the ObjectRegistry of the engine that CurrentEngine() names at that moment. No
 * registry is kept here, so the same call reaches other objects once a different engine is
 * current, and a current engine is needed before the first call.
 */
#include "engine/core/Objects.h"

#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"

namespace eng {

namespace {
ObjectRegistry& Current() { return ObjectsOf(CurrentEngine()); }
}  // namespace

SceneObject& Objects::Create(std::string name, SceneObject* parent) {
    return Current().Create(std::move(name), parent);
}
SceneObject* Objects::Find(std::string_view name) { return Current().Find(name); }
SceneObject* Objects::FindWithTag(std::string_view tag) { return Current().FindWithTag(tag); }
void Objects::Destroy(SceneObject& o) { Current().Destroy(o); }
void Objects::Destroy(Component& c) { Current().Destroy(c); }
void Objects::DestroyImmediate(SceneObject& o) { Current().DestroyImmediate(o); }
void Objects::SurviveSceneLoads(SceneObject& o) { Current().SurviveSceneLoads(o); }
const std::vector<SceneObject*>& Objects::Roots() { return Current().Roots(); }

}  // namespace eng
