/*
 * Builds, chains and applies the affine poses that move drawn items. UIPoseBelow turns an object's
 * motion and press into a pose with About and multiplies it under the pose from above; ApplyTo
 * then puts the result on a draw item. The identity flag lets each step skip work when nothing
 * moves or tints.
 */
#include "engine/graphics/DrawPose.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"

namespace eng {
namespace {
constexpr float kRadiansPerDegree = 0.017453292519943295f;

Color Times(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
}  // namespace

DrawPose DrawPose::About(Vec2 pivot, float angle, Vec2 scale, Vec2 shift, Color tint) {
    DrawPose p;
    p.tint = tint;
    // The tint counts as well: a pose that only recolours must not be skipped by the product or by
    // ApplyTo.
    p.identity = angle == 0 && scale == Vec2{1, 1} && shift == Vec2{} && tint == Color::White();
    if (p.identity) return p;
    // Counter-clockwise on a screen whose y grows downwards.
    float cs = angle == 0 ? 1.0f : std::cos(angle * kRadiansPerDegree);
    float sn = angle == 0 ? 0.0f : std::sin(angle * kRadiansPerDegree);
    // At 90 degrees and scale 1, a = 0, b = -1, c = 1 and d = 0, so a point right of the pivot (1,
    // 0) goes to (0, -1), which is above it on the screen.
    p.a = cs * scale.x;
    p.b = -sn * scale.x;
    p.c = sn * scale.y;
    p.d = cs * scale.y;
    // Chosen so that the pivot lands on itself plus the shift: pivot x 100 at scale 2 gives tx =
    // 100 - 200 = -100, and 2 * 100 - 100 is 100 again.
    p.tx = pivot.x - (p.a * pivot.x + p.c * pivot.y) + shift.x;
    p.ty = pivot.y - (p.b * pivot.x + p.d * pivot.y) + shift.y;
    return p;
}

DrawPose operator*(const DrawPose& o, const DrawPose& i) {
    if (o.identity) return i;
    if (i.identity) return o;
    DrawPose p;
    p.identity = false;
    p.a = o.a * i.a + o.c * i.b;
    p.b = o.b * i.a + o.d * i.b;
    p.c = o.a * i.c + o.c * i.d;
    p.d = o.b * i.c + o.d * i.d;
    p.tx = o.a * i.tx + o.c * i.ty + o.tx;
    p.ty = o.b * i.tx + o.d * i.ty + o.ty;
    p.tint = Times(o.tint, i.tint);
    return p;
}

void DrawPose::ApplyTo(DrawItem& item) const {
    if (identity) return;
    Vec2 centre = Apply(item.screen.Center());
    // (a, b) and (c, d) are where the unit x and y steps go, so their lengths are the scales
    // whatever the turn.
    float w = item.screen.width * std::hypot(a, b), h = item.screen.height * std::hypot(c, d);
    item.screen = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (b != 0) item.rotation += std::atan2(-b, a) / kRadiansPerDegree;
    else if (a < 0) item.rotation += 180.0f;
    item.color = Times(item.color, tint);
}

DrawPose UIPoseBelow(const DrawPose& above, const Rect& screen, Vec2 pivot, const MotionPose& motion, float unit,
    float press, Color tint) {
    if (motion.AtRest() && press == 1.0f && tint == Color::White()) return above;
    // The pivot's place on the screen: y grows downwards there, upwards in the pivot.
    Vec2 at{screen.x + screen.width * pivot.x, screen.y + screen.height * (1.0f - pivot.y)};
    Vec2 shift{motion.offset.x * unit, -motion.offset.y * unit};
    // The object's own motion is the right factor, so it happens first and the poses above carry
    // its result along.
    return above * DrawPose::About(at, motion.angle, motion.scale * press, shift, tint);
}

}  // namespace eng
