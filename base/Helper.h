#pragma once
// Descendant lookups for panels: by slash path of child names, or every component of a
// kind in a subtree (inactive objects included), optionally filtered by object name.
#include <string>
#include <vector>

#include "base/BaseError.h"
#include "engine/core/Descendants.h"

namespace Vantrel::Base_Pastelle {

class Helper {
public:
    // None when there is no such descendant.
    static eng::Transform* FindChild(const eng::Transform* parent, const std::string& path);

    template <class T> static eng::Ref<T> FindChild(const eng::Transform* parent, const std::string& path) {
        if (!parent || path.empty()) throw BaseError("FindChild() error!");
        eng::Ref<T> found = eng::ComponentAt<T>(*parent, path);
        if (!found) throw BaseError("FindChild() error! path=" + path);
        return found;
    }

    // Depth first, the parent first; an empty containName keeps every component.
    template <class T>
    static std::vector<eng::Ref<T>> FindChilds(const eng::Transform* parent, const std::string& containName) {
        if (!parent) throw BaseError("FindChilds() error!");
        return eng::ComponentsBelow<T>(*parent, containName);
    }
};

}  // namespace Vantrel::Base_Pastelle
