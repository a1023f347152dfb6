#include "engine/core/Objects.h"

#include "engine/core/Engine.h"

namespace eng {

SceneObject& Objects::Create(std::string name) { return Engine::Current().CreateObject(std::move(name)); }
SceneObject* Objects::Find(std::string_view name) { return Engine::Current().Find(name); }
SceneObject* Objects::FindWithTag(std::string_view tag) { return Engine::Current().FindWithTag(tag); }
void Objects::Destroy(SceneObject& o) { Engine::Current().Destroy(o); }
void Objects::Destroy(Component& c) { Engine::Current().Destroy(c); }
void Objects::DestroyImmediate(SceneObject& o) { Engine::Current().DestroyImmediate(o); }
void Objects::SurviveSceneLoads(SceneObject& o) { Engine::Current().SurviveSceneLoads(o); }
const std::vector<SceneObject*>& Objects::Roots() { return Engine::Current().Roots(); }

}  // namespace eng
