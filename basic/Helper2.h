#pragma once
// Descendant lookups for panels: by slash path of child names, or every component of a
// kind in a subtree.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Descendants.h"

namespace Vantrel::Basic_Tovarin {

class Helper2 {
public:
    Helper2() = delete;

    // The descendant at `path` ("a/b/c"), or none. Throws "FindChild() error! path=<path>"
    // for no parent or an empty path.
    static eng::Ref<eng::Transform> FindChild(const eng::Transform* parent, std::string_view path);

    // The component of kind T on the descendant at `path`. Throws "FindChild() error!" for
    // no parent or an empty path, "FindChild() error! path=<path>" when the descendant or
    // its component is missing.
    template <class T> static eng::Ref<T> FindChild(const eng::Transform* parent, std::string_view path) {
        if (!parent || path.empty()) throw std::runtime_error("FindChild() error!");
        eng::Ref<T> found = eng::ComponentAt<T>(*parent, path);
        if (!found) throw std::runtime_error("FindChild() error! path=" + std::string(path));
        return found;
    }

    // Every component of kind T on `parent` and below, inactive ones included, parent
    // first; with a non-empty `containName` only those whose object's name contains it.
    // Throws "FindChilds() error!" for no parent.
    template <class T>
    static std::vector<eng::Ref<T>> FindChilds(const eng::Transform* parent, std::string_view containName = {}) {
        if (!parent) throw std::runtime_error("FindChilds() error!");
        return eng::ComponentsBelow<T>(*parent, containName);
    }

    template <class T> static eng::Ref<T> FindChild(const eng::Ref<eng::Transform>& parent, std::string_view path) {
        return FindChild<T>(parent.TryGet(), path);
    }
    template <class T>
    static std::vector<eng::Ref<T>> FindChilds(
        const eng::Ref<eng::Transform>& parent, std::string_view containName = {}) {
        return FindChilds<T>(parent.TryGet(), containName);
    }
};

}  // namespace Vantrel::Basic_Tovarin
