#pragma once
// The static face of the current engine's scene objects (ObjectRegistry).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FindObjects.h"

namespace eng {

class Component;
class SceneObject;

struct Objects {
    // A root, or the last child of `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static void Destroy(SceneObject& o);
    static void Destroy(Component& c);
    static void DestroyImmediate(SceneObject& o);
    static void SurviveSceneLoads(SceneObject& o);
    static const std::vector<SceneObject*>& Roots();
    template <class T> static std::vector<T*> FindAll(bool includeInactive = false) {
        return ComponentsOfType<T>(Roots(), includeInactive);
    }
    template <class T> static T* FindFirst(bool includeInactive = false) {
        auto all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
};

}  // namespace eng
