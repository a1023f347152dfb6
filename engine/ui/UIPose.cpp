// The draw pose of a UI object: its motion, and the press feedback of a button or toggle.
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Selectables.h"

namespace eng {

DrawPose UIPoseOf(
    const SceneObject& object, const DrawPose& above, const Rect& screen, const GroupState& state, float scale) {
    SelectableLook look;
    for (auto& c : object.Components()) {
        if (!c->HasRole(ComponentRole::Selectable) || !c->Enabled() || c->IsDestroyed()) continue;
        look = static_cast<const Selectable*>(c.get())->Look(state.interactable);
        break;
    }
    const RectTransform* rt = object.GetRectTransform();
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    return UIPoseBelow(above, screen, pivot, object.GetTransform().motion, scale, look.scale, look.tint);
}

}  // namespace eng
