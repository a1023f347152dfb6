#include "app/ScriptedInput.h"

#include <cstdio>
#include <vector>

#include "app/VisibleButtons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Trace.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"

namespace pastelle {
namespace {
void TraceTap(const std::string* target, eng::Vec2 point, const std::string* hit) {
    eng::TraceEvent e("tap");
    if (target) e.Str("target", *target);
    else e.Null("target");
    e.Num("x", point.x).Num("y", point.y);
    if (hit) e.Str("hit", *hit);
    else e.Null("hit");
}

std::string JsonRect(eng::Rect r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "[%.6g,%.6g,%.6g,%.6g]", r.x, r.y, r.width, r.height);
    return buf;
}

void TraceUI(const std::string& obj, const char* kind, eng::Rect rect, bool interactable) {
    eng::TraceEvent("ui")
        .Str("obj", obj)
        .Str("kind", kind)
        .Raw("rect", JsonRect(rect))
        .Bool("interactable", interactable);
}
}  // namespace

std::optional<eng::Vec2> TapPointOf(eng::Engine& engine, const std::string& name) {
    eng::SceneObject* target = eng::FindVisibleUI(engine, name);
    if (!target) return std::nullopt;
    return eng::ScreenRectOf(*target).Center();
}

void TapAt(eng::Engine& engine, const std::string* target, eng::Vec2 point) {
    if (eng::Trace::On()) {
        eng::RaycastHit hit = eng::RaycastUI(engine, point);
        std::string path = hit.object ? hit.object->Path() : std::string();
        TraceTap(target, point, hit.object ? &path : nullptr);
    }
    eng::PointerInput::Tap(point);
}

void TraceTakenTap(const std::string* target, eng::Vec2 point, const char* hit) {
    if (!eng::Trace::On()) return;
    std::string name(hit);
    TraceTap(target, point, &name);
}

void DumpUI(eng::Engine& engine, const std::vector<std::pair<const char*, eng::Rect>>& ownViews) {
    if (!eng::Trace::On()) return;
    for (const VisibleButton& b : VisibleButtons(engine)) TraceUI(b.object->Path(), b.kind, b.rect, b.interactable);
    // Then, in drawing order, what else the frame draws where, so that a script can check
    // what lies where on screens of every shape: texts, images (other than the buttons'
    // and toggles' own) and the world's sprites, where they lie at rest (motion moves
    // only their drawing), decorations left out (the game has nothing to do with them).
    std::vector<eng::DrawItem> items;
    eng::BuildDrawList(engine, items, eng::DrawMotion::AtRest);
    for (const eng::DrawItem& item : items) {
        if (!item.object || item.object->GetComponent<eng::Decoration>()) continue;
        const char* kind = item.kind == eng::DrawItem::Kind::Text ? "text"
            : item.kind != eng::DrawItem::Kind::Sprite            ? nullptr
            : item.object->GetComponent<eng::SpriteRenderer>()    ? "sprite"
            : item.object->GetComponent<eng::Selectable>()        ? nullptr
                                                                  : "image";
        if (!kind) continue;
        eng::TraceEvent("ui").Str("obj", item.object->Path()).Str("kind", kind).Raw("rect", JsonRect(item.screen));
    }
    // Last, the player's own views over the frame, as buttons.
    for (const auto& [name, rect] : ownViews) TraceUI(name, "button", rect, true);
}

}  // namespace pastelle
