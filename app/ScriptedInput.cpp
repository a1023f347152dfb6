#include "app/ScriptedInput.h"

#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"

namespace pastelle {
namespace {
void Tap(eng::Engine& engine, const std::string* target, eng::Vec2 point) {
    if (eng::Trace::On()) {
        eng::RaycastHit hit = eng::RaycastUI(engine, point);
        eng::TraceEvent e("tap");
        if (target) e.Str("target", *target);
        else e.Null("target");
        e.Num("x", point.x).Num("y", point.y);
        if (hit.object) e.Str("hit", hit.object->Path());
        else e.Null("hit");
    }
    eng::PointerInput::Tap(point);
}

std::string JsonRect(eng::Rect r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "[%.6g,%.6g,%.6g,%.6g]", r.x, r.y, r.width, r.height);
    return buf;
}
}  // namespace

std::optional<eng::Vec2> TapNamed(eng::Engine& engine, const std::string& name) {
    eng::SceneObject* target = eng::FindVisibleUI(engine, name);
    if (!target) return std::nullopt;
    eng::Vec2 point = eng::ScreenRectOf(*target).Center();
    Tap(engine, &name, point);
    return point;
}

void TapAt(eng::Engine& engine, eng::Vec2 point) { Tap(engine, nullptr, point); }

void DumpUI(eng::Engine& engine) {
    if (!eng::Trace::On()) return;
    for (eng::Selectable* s : engine.FindObjectsOfType<eng::Selectable>()) {
        const char* kind = dynamic_cast<eng::Button*>(s) ? "button" : dynamic_cast<eng::Toggle*>(s) ? "toggle" : nullptr;
        if (!kind) continue;
        const eng::SceneObject& obj = s->Owner();
        if (eng::CombinedGroupState(obj).alpha <= 0) continue;
        eng::TraceEvent("ui")
            .Str("obj", obj.Path())
            .Str("kind", kind)
            .Raw("rect", JsonRect(eng::ScreenRectOf(obj)))
            .Bool("interactable", s->IsInteractable());
    }
    // Then, in drawing order, what else the frame draws where, so that a script can check
    // what lies where on screens of every shape: texts, images (other than the buttons'
    // and toggles' own) and the world's sprites, where they lie at rest (motion moves
    // only their drawing), decorations left out (the game has nothing to do with them).
    std::vector<eng::DrawItem> items;
    eng::BuildDrawList(engine, items, eng::DrawMotion::AtRest);
    for (const eng::DrawItem& item : items) {
        if (!item.object || item.object->GetComponent<eng::Decoration>()) continue;
        const char* kind = item.kind == eng::DrawItem::Kind::Text                  ? "text"
                           : item.kind != eng::DrawItem::Kind::Sprite              ? nullptr
                           : item.object->GetComponent<eng::SpriteRenderer>()      ? "sprite"
                           : item.object->GetComponent<eng::Selectable>()          ? nullptr
                                                                                   : "image";
        if (!kind) continue;
        eng::TraceEvent("ui").Str("obj", item.object->Path()).Str("kind", kind).Raw("rect", JsonRect(item.screen));
    }
}

}  // namespace pastelle
