/*
 * Finds a UI element by a depth-first walk from the scene's roots, parents before children,
 * handing the canvas and the combined group state down so that no object has to climb back up for
 * them.
 */
#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng {
namespace {

bool NameMatches(const SceneObject& o, std::string_view name) {
    if (name.find('/') == std::string_view::npos) return o.Name() == name;
    // A path matches at a name boundary: "Panel/Btn" names ".../Panel/Btn", not ".../XPanel/Btn".
    std::string path = o.Path();
    if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    // For the name "Panel/Btn" (9 characters) and the path "Root/XPanel/Btn" (15), the character
    // at 15 - 9 - 1 = 5 is 'X', so it fails. Equal lengths are tested first because there is then
    // no character in front.
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

SceneObject* Search(SceneObject& o, std::string_view name, const Canvas* canvas, GroupState above) {
    if (!o.ActiveSelf() || !o.IsAlive()) return nullptr;
    if (!canvas) {
        if (auto* c = o.GetComponent<Canvas>()) {
            if (!c->Enabled()) return nullptr;  // a switched-off canvas shows nothing
            canvas = c;
        }
    }
    GroupState state = ApplyGroups(o, above);
    if (canvas && o.GetRectTransform() && state.alpha > 0 && NameMatches(o, name)) return &o;
    for (SceneObject* child : o.Children())
        if (auto* found = Search(*child, name, canvas, state)) return found;
    return nullptr;
}

}  // namespace

SceneObject* FindVisibleUI(Engine& engine, std::string_view name) {
    if (name.empty()) return nullptr;
    for (SceneObject* root : ObjectsOf(engine).Roots())
        if (auto* found = Search(*root, name, nullptr, GroupState{})) return found;
    return nullptr;
}

}  // namespace eng
