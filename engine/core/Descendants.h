#pragma once
// The descendant lookups the frameworks' helpers give their panels: a component on the
// descendant at a slash path, and every component of a kind in a subtree. Each framework
// checks its arguments and raises its own error around these.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace eng {

// The component of kind T on the descendant of `parent` at `path` ("a/b/c"); none when
// there is no such descendant or it has no such component.
template <class T> Ref<T> ComponentAt(const Transform& parent, std::string_view path) {
    Transform* child = parent.Find(path);
    return child ? child->Owner().GetComponentRef<T>() : Ref<T>();
}

// Every component of kind T on `parent`'s object and below, inactive ones included, depth
// first with the parent first; with a non-empty `nameContains` only those whose object's
// name contains it (case counts).
template <class T> std::vector<Ref<T>> ComponentsBelow(const Transform& parent, std::string_view nameContains) {
    std::vector<Ref<T>> out;
    for (T* c : parent.Owner().template GetComponentsInChildren<T>(true))
        if (nameContains.empty() || c->Owner().Name().find(nameContains) != std::string::npos)
            out.push_back(c->template SelfRef<T>());
    return out;
}

}  // namespace eng
