#pragma once
// Live components of a kind under a list of roots, in tree order: on active objects
// (enabled ones only) or on all objects. Both the engine and its static face Objects use it.
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

template <class T> std::vector<T*> ComponentsOfType(const std::vector<SceneObject*>& roots, bool includeInactive) {
    std::vector<T*> out;
    for (auto* r : roots)
        if (r->IsAlive()) r->GetComponentsInChildren(out, includeInactive);
    if (!includeInactive) std::erase_if(out, [](T* c) { return !static_cast<Component*>(c)->Enabled(); });
    return out;
}

}  // namespace eng
