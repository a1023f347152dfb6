#pragma once
// Object templates by path, with a cache keyed by the exact path string, and instances
// of them in the scene.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace Vantrel::Base_Pastelle {

class PrefabSystem {
public:
    static void Init();
    static void Clear();
    static bool IsStarted() { return m_init; }

    // A cached entry may be none: a path without a template is not loaded again.
    static eng::ObjectTemplatePtr LoadPrefab(const std::string& prefabPath, bool cachePrefab);
    // The new scene object under `parent` (the scene root when null), or null when the
    // path yields no template or the instance cannot be built (written to the log).
    static eng::SceneObject* Instantiate(
        const std::string& prefabPath, eng::Transform* parent, eng::Vec3 pos, eng::Quat qua, bool cachePrefab);

    static size_t CachedCount() { return Cache().size(); }

private:
    static std::unordered_map<std::string, eng::ObjectTemplatePtr>& Cache();
    static bool m_init;
};

}  // namespace Vantrel::Base_Pastelle
