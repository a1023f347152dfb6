#include "engine/core/EngineParts.h"
#include "engine/core/PartStates.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"

namespace eng {
namespace {
bool HasRaycaster(const Canvas& canvas) {
    auto* r = canvas.Owner().GetComponent<GraphicRaycaster>();
    return r && r->Enabled();
}

// The canvases in the order a tap meets them, kept for each engine between taps.
struct RaycastOrder {
    DrawOrder order;
};
}  // namespace

RaycastHit RaycastUI(Engine& engine, Vec2 screen) {
    DrawOrder& order = PartStatesOf(engine).Get<RaycastOrder>().order;
    order.Collect(engine, false);
    // Walking forwards and keeping the last hit gives the topmost one: what is drawn last
    // is drawn on top.
    RaycastHit hit;
    for (auto& entry : order.canvases) {
        if (!HasRaycaster(*entry.canvas)) continue;
        WalkCanvas(*entry.canvas, [&](const SceneObject& o, const Rect& rect, const GroupState& state) {
            if (!state.blocksRaycasts || !rect.Contains(screen)) return;
            for (auto& c : o.Components()) {
                auto* g = dynamic_cast<const Graphic*>(c.get());
                if (g && g->raycastTarget && g->Enabled() && !g->IsDestroyed()) {
                    hit.object = const_cast<SceneObject*>(&o);
                    return;
                }
            }
        });
    }
    return hit;
}

}  // namespace eng
