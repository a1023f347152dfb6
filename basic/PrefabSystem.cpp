/*
 * Builds scene objects from templates, passing each template through one shared check first. The
 * two uncached overloads differ in its source: one loads it by path, the other is handed it. The
 * cached form keeps loaded templates in a static map that must exist before it is searched, so
 * each request runs Init first.
 */
#include "basic/PrefabSystem.h"

#include <stdexcept>

#include "basic/ResourceSystem.h"
#include "engine/core/EngineParts.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Basic_Tovarin {

namespace {

const eng::ObjectTemplate& Require(
    const eng::ObjectTemplatePtr& prefab, const char* operation, const std::string& path) {
    if (!prefab || !prefab->root) throw std::runtime_error(std::string(operation) + "() is error! prefabPath=" + path);
    return *prefab;
}

eng::SceneObject* ObjectOf(eng::Transform* t) { return t ? &t->Owner() : nullptr; }

}  // namespace

void PrefabSystem::Init() {
    // Without this return each request would replace the map with an empty one, since emplace
    // discards the old contents.
    if (m_init) return;
    m_cachePrefabsDic.emplace();
    m_init = true;
}

void PrefabSystem::Clear() {
    if (!m_init) return;
    m_cachePrefabsDic->clear();
    m_init = false;
}

eng::SceneObject& PrefabSystem::GetInstantiateNoCache(const std::string& prefabPath) {
    Init();
    auto prefab = ResourceSystem::LoadAsset<eng::ObjectTemplate>(prefabPath);
    const auto& tmpl = Require(prefab, "GetInstantiateNoCache", prefabPath);
    return eng::SceneFile::Instantiate(eng::CurrentEngine(), *tmpl.root, nullptr);
}

eng::SceneObject& PrefabSystem::GetInstantiateNoCache(
    const eng::ObjectTemplatePtr& prefab, eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua) {
    Init();
    // The path for the message is worked out before Require tests the pointer, hence the null
    // check here.
    const auto& tmpl = Require(prefab, "GetInstantiateNoCache", prefab ? prefab->Path() : std::string());
    return eng::SceneFile::Instantiate(eng::CurrentEngine(), *tmpl.root, ObjectOf(parent), worldPos, qua);
}

eng::SceneObject& PrefabSystem::GetInstantiateCache(
    const std::string& prefabPath, eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua) {
    Init();
    auto it = m_cachePrefabsDic->find(prefabPath);
    // A null result is stored as well, so later requests for that path throw without another load
    // until Clear.
    if (it == m_cachePrefabsDic->end())
        it = m_cachePrefabsDic->emplace(prefabPath, ResourceSystem::LoadAsset<eng::ObjectTemplate>(prefabPath)).first;
    const auto& tmpl = Require(it->second, "GetInstantiateCache", prefabPath);
    return eng::SceneFile::Instantiate(eng::CurrentEngine(), *tmpl.root, ObjectOf(parent), worldPos, qua);
}

}  // namespace Vantrel::Basic_Tovarin
