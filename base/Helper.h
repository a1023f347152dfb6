#pragma once
// Descendant lookups for panels: by slash path of child names, or every component of a
// kind in a subtree (inactive objects included), optionally filtered by object name.
#include <string>
#include <vector>

#include "base/BaseError.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Vantrel::Base_Pastelle {

class Helper {
public:
    // None when there is no such descendant.
    static eng::Transform* FindChild(const eng::Transform* parent, const std::string& path);

    template <class T> static eng::Ref<T> FindChild(const eng::Transform* parent, const std::string& path) {
        if (!parent || path.empty()) throw BaseError("FindChild() error!");
        eng::Transform* child = parent->Find(path);
        eng::Ref<T> found = child ? child->Owner().GetComponentRef<T>() : eng::Ref<T>();
        if (!found) throw BaseError("FindChild() error! path=" + path);
        return found;
    }

    // Depth first, the parent first; an empty containName keeps every component.
    template <class T>
    static std::vector<eng::Ref<T>> FindChilds(const eng::Transform* parent, const std::string& containName) {
        if (!parent) throw BaseError("FindChilds() error!");
        std::vector<eng::Ref<T>> out;
        for (T* c : parent->Owner().GetComponentsInChildren<T>(true))
            if (containName.empty() || c->Owner().Name().find(containName) != std::string::npos)
                out.push_back(c->template SelfRef<T>());
        return out;
    }
};

}  // namespace Vantrel::Base_Pastelle
