/*
 * Turns the ordered cameras, sprite renderers and canvases into one flat list of draw items in
 * pixels, back to front. BuildDrawList takes the order from DrawOrder, adds each camera's clear,
 * sprites and canvases, and ends with the canvases over every camera. Sprites are projected
 * through their camera, while canvas graphics get their rectangles from the canvas walk. Either
 * way an item is first placed at rest and the motion pose is applied afterwards, so AtRest only
 * skips that step.
 */
#include "engine/ui/FrameDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineParts.h"
#include "engine/core/PartStates.h"
#include "engine/core/Platform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawPose.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Widgets.h"

namespace eng {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

// The angle of a rotation about z, in degrees within (-180, 180].
float AngleZ(Quat q) {
    // The doubled atan2 can reach 360 degrees either way, as q and -q are the same rotation; the
    // loops fold that back, so 270 becomes -90.
    float a = 2.0f * std::atan2(q.z, q.w) * kDegreesPerRadian;
    while (a > 180.0f) a -= 360.0f;
    while (a <= -180.0f) a += 360.0f;
    return a;
}

// The draw pose of a world object: the motion of the object and of each object above it,
// each about its own place, the innermost first.
DrawPose WorldPoseOf(const Camera& camera, const Transform& transform) {
    DrawPose pose;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const MotionPose& m = t->motion;
        if (m.AtRest()) continue;
        Vec3 place = t->Position();
        Vec3 shift = m.offset;
        // The offset is in the parent's units: under a parent scaled by 2, a shift of 3 becomes 6
        // world units, turned with the parent. A root's offset is already in world units.
        if (const Transform* p = t->Parent()) shift = p->Rotation().Rotate(Scale(p->LossyScale(), shift));
        Vec2 at = camera.WorldToScreen(place);
        // The newer pose goes on the left, so an ancestor's motion acts on what the inner ones
        // produced.
        pose = DrawPose::About(at, m.angle, m.scale, camera.WorldToScreen(place + shift) - at) * pose;
    }
    return pose;
}

// The renderer must have a sprite, since it is dereferenced at once.
DrawItem SpriteItem(const Camera& camera, const SpriteRenderer& renderer, DrawMotion motion) {
    const Sprite& sprite = *renderer.GetSprite();
    const Transform& t = renderer.GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 size = sprite.WorldSize();
    float w = size.x * scale.x, h = size.y * scale.y;
    // The transform's position is the sprite's pivot; the item is placed by its centre.
    Vec3 toCentre{(0.5f - sprite.pivot.x) * w, (0.5f - sprite.pivot.y) * h, 0};
    // With a pivot of (0, 0) and a size of 2 by 4 units, toCentre is (1, 2). It is rotated before
    // projecting, so a turned sprite swings about its pivot and not its centre.
    Vec2 centre = camera.WorldToScreen(t.Position() + t.Rotation().Rotate(toCentre));
    float ppu = camera.PixelsPerUnit();
    // A negative scale makes w or h negative; toCentre needs that sign, but the rectangle needs a
    // positive size.
    float pw = std::fabs(w) * ppu, ph = std::fabs(h) * ppu;
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.screen = {centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
    // The angle is relative to the camera: a sprite turned exactly as the camera is comes out at
    // 0.
    item.rotation = AngleZ(camera.GetTransform().Rotation().Inverse() * t.Rotation());
    item.pictureSize = {pw, ph};
    item.color = renderer.color;
    item.sprite = &sprite;
    item.object = &renderer.Owner();
    if (motion == DrawMotion::Shown) WorldPoseOf(camera, t).ApplyTo(item);
    return item;
}

// The largest rectangle of the sprite's shape inside `rect`, placed by the rectangle's pivot.
Rect FitAspect(const Rect& rect, const Sprite& sprite, Vec2 pivot) {
    if (sprite.width <= 0 || sprite.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    Rect r = rect;
    // A square sprite in a 200 by 100 rectangle has aspect 1 against 2, so the width shrinks to
    // 100; a pivot x of 0.5 then moves it 50 to the right.
    if (rect.width / rect.height > aspect) r.width = rect.height * aspect;
    else r.height = rect.width / aspect;
    // Screen y grows downwards, the pivot's upwards.
    r.x = rect.x + (rect.width - r.width) * pivot.x;
    r.y = rect.y + (rect.height - r.height) * (1.0f - pivot.y);
    return r;
}

void AddCanvas(const Canvas& canvas, std::vector<DrawItem>& out, DrawMotion motion) {
    float scale = canvas.ScaleFactor();
    WalkCanvasPosed(canvas, [&](const SceneObject& o, const Rect& rect, const GroupState& state, const DrawPose& pose) {
        if (state.alpha <= 0) return;
        for (auto& c : o.Components()) {
            // The role is checked first because the static_cast below has no check of its own.
            if (!c->HasRole(ComponentRole::Graphic)) continue;
            auto* g = static_cast<const Graphic*>(c.get());
            if (!g->Enabled() || g->IsDestroyed()) continue;
            DrawItem item;
            item.screen = rect;
            item.color = g->color;
            item.color.a *= state.alpha;
            item.object = &o;
            if (item.color.a <= 0) continue;
            if (g->HasRole(ComponentRole::Image)) {
                auto* image = static_cast<const Image*>(g);
                item.kind = DrawItem::Kind::Sprite;
                // An image without a sprite still becomes an item, with a null sprite and its
                // whole rectangle.
                item.sprite = image->GetSprite().get();
                if (item.sprite && image->preserveAspect) {
                    const RectTransform* rt = o.GetRectTransform();
                    item.screen = FitAspect(rect, *item.sprite, rt ? rt->pivot : Vec2{0.5f, 0.5f});
                }
            } else if (g->HasRole(ComponentRole::Text)) {
                auto* text = static_cast<const Text*>(g);
                if (text->GetText().empty()) continue;
                item.kind = DrawItem::Kind::Text;
                // The item points at the component's own string, so the list must be used before
                // that text changes or is destroyed.
                item.text = &text->GetText();
                item.fontSize = static_cast<float>(text->fontSize) * scale;
                item.align = text->alignment;
            } else {
                continue;
            }
            item.pictureSize = {item.screen.width, item.screen.height};
            if (motion == DrawMotion::Shown) pose.ApplyTo(item);
            // Checked again because ApplyTo gets the whole item and may have changed its alpha.
            if (item.color.a <= 0) continue;
            out.push_back(item);
        }
    });
}

// What the frame shows, in order, kept for each engine between frames.
struct FrameOrder {
    DrawOrder order;
};

}  // namespace

void BuildDrawList(Engine& engine, std::vector<DrawItem>& out, DrawMotion motion) {
    out.clear();
    DrawOrder& order = PartStatesOf(engine).Get<FrameOrder>().order;
    order.Collect(engine, true);
    const ScreenState& screen = ScreenOf(engine);
    Rect full{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};

    // One iterator runs through all passes, which relies on the canvases being sorted by pass.
    // With two cameras and passes 0, 0, 1, 2, the first camera takes two canvases, the second
    // takes one, and the last loop takes the rest.
    auto canvas = order.canvases.begin();
    for (size_t pass = 0; pass < order.cameras.size(); ++pass) {
        const Camera& camera = *order.cameras[pass].camera;
        if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
            DrawItem clear;
            clear.kind = DrawItem::Kind::Clear;
            clear.screen = full;
            clear.color = camera.backgroundColor;
            clear.object = &camera.Owner();
            out.push_back(clear);
        }
        // A sprite is added once for each camera whose mask has its layer's bit, so two cameras
        // can both show it. The & 31 keeps the shift within the mask's 32 bits.
        for (auto& s : order.sprites)
            if (camera.cullingMask & (1u << (s.renderer->Owner().Layer() & 31)))
                out.push_back(SpriteItem(camera, *s.renderer, motion));
        for (; canvas != order.canvases.end() && canvas->pass == pass; ++canvas)
            AddCanvas(*canvas->canvas, out, motion);
    }
    // Canvases over every camera.
    for (; canvas != order.canvases.end(); ++canvas) AddCanvas(*canvas->canvas, out, motion);
}

}  // namespace eng
