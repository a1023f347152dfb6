/*
 * Walks the scene's selectable components from the roots and gathers a fresh snapshot of the
 * buttons and toggles that can be seen.
 */
#include "app/VisibleButtons.h"

#include "engine/core/EngineParts.h"
#include "engine/core/FindObjects.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectables.h"

namespace pastelle {

std::vector<VisibleButton> VisibleButtons(eng::Engine& engine) {
    std::vector<VisibleButton> out;
    for (eng::Selectable* s : eng::ComponentsOfType<eng::Selectable>(eng::ObjectsOf(engine).Roots(), false)) {
        const char* kind = dynamic_cast<eng::Button*>(s) ? "button"
            : dynamic_cast<eng::Toggle*>(s)              ? "toggle"
                                                         : nullptr;
        // Selectables of other kinds are dropped.
        if (!kind) continue;
        const eng::SceneObject& obj = s->Owner();
        // Only visibility counts here; a button that cannot be interacted with is still listed,
        // with its flag false.
        if (eng::CombinedGroupState(obj).alpha <= 0) continue;
        out.push_back({&obj, kind, eng::ScreenRectOf(obj), s->IsInteractable()});
    }
    return out;
}

}  // namespace pastelle
