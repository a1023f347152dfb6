#pragma once
// Instances of object templates for the Basic framework: straight from a path, from a
// template the caller holds, or through a template cache keyed by the exact path.
//
// The cache holds templates only; instances belong to the scene they were made in. Each
// instantiating operation starts the service when it isn't started. A path that yields
// no template throws "<operation>() is error! prefabPath=<path>" (the cache still
// remembers that the path had none).
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace Vantrel::Basic_Tovarin {

class PrefabSystem {
public:
    PrefabSystem() = delete;

    static bool IsInit() { return m_init; }
    static void Init();
    // Empties the cache; the map itself stays.
    static void Clear();

    // Loads the template anew (the cache is neither read nor written) and builds it in its
    // stored pose at the scene root.
    static eng::SceneObject& GetInstantiateNoCache(const std::string& prefabPath);
    // Builds `prefab` under `parent` (none: the scene root) at a world position and rotation.
    static eng::SceneObject& GetInstantiateNoCache(
        const eng::ObjectTemplatePtr& prefab, eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua);
    // Loads the template once per path (until Clear) and builds it like the above.
    static eng::SceneObject& GetInstantiateCache(
        const std::string& prefabPath, eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua);

    // How many paths the cache knows (a path without a template counts).
    static size_t CachedCount() { return m_cachePrefabsDic ? m_cachePrefabsDic->size() : 0; }

private:
    static inline std::optional<std::unordered_map<std::string, eng::ObjectTemplatePtr>> m_cachePrefabsDic;
    static inline bool m_init = false;
};

}  // namespace Vantrel::Basic_Tovarin
