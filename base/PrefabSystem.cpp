/*
 * Loads object templates through ResourceSystem, keeps them by path on request, and builds scene
 * instances from them. Instantiate gets its template from LoadPrefab, which tries the cache before
 * loading. The cache works without Init; the started flag only guards Init and Clear against
 * running twice in a row.
 */
#include "base/PrefabSystem.h"

#include "base/ResourceSystem.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Base_Pastelle {

bool PrefabSystem::m_init = false;

std::unordered_map<std::string, eng::ObjectTemplatePtr>& PrefabSystem::Cache() {
    static std::unordered_map<std::string, eng::ObjectTemplatePtr> m_cachePrefabDic = [] {
        std::unordered_map<std::string, eng::ObjectTemplatePtr> map;
        map.reserve(10);
        return map;
    }();
    return m_cachePrefabDic;
}

void PrefabSystem::Init() {
    if (m_init) return;
    std::unordered_map<std::string, eng::ObjectTemplatePtr> fresh;
    fresh.reserve(10);
    // Starting swaps in an empty map, so templates cached before Init are loaded again afterwards.
    Cache() = std::move(fresh);
    m_init = true;
}

void PrefabSystem::Clear() {
    if (!m_init) return;
    Cache().clear();
    m_init = false;
}

eng::ObjectTemplatePtr PrefabSystem::LoadPrefab(const std::string& prefabPath, bool cachePrefab) {
    if (prefabPath.empty()) return nullptr;
    auto& cache = Cache();
    // A cached entry is used whatever cachePrefab says; the flag only decides whether a fresh load
    // is kept.
    if (auto it = cache.find(prefabPath); it != cache.end()) return it->second;
    auto loaded = ResourceSystem::LoadAsset<eng::ObjectTemplate>(prefabPath);
    // A null kept here lasts until Clear; without caching, the next call tries the load again.
    if (cachePrefab) cache.emplace(prefabPath, loaded);
    return loaded;
}

eng::SceneObject* PrefabSystem::Instantiate(
    const std::string& prefabPath, eng::Transform* parent, eng::Vec3 pos, eng::Quat qua, bool cachePrefab) {
    if (prefabPath.empty()) return nullptr;
    auto prefab = LoadPrefab(prefabPath, cachePrefab);
    if (!prefab || !prefab->root) {
        eng::Log::Error("Instantiate() is error! no template at prefabPath = " + prefabPath);
        return nullptr;
    }
    try {
        return &eng::SceneFile::Instantiate(
            eng::CurrentEngine(), *prefab->root, parent ? &parent->Owner() : nullptr, pos, qua);
    } catch (const std::exception& e) {
        eng::Log::Error("Instantiate() is error! prefabPath = " + prefabPath);
        eng::Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace Vantrel::Base_Pastelle
