#pragma once
// Where motion and press feedback move what a frame draws: an affine map of screen pixels
// (origin top left, y down) with a tint, composed from the poses of an object and of the
// objects above it. Applied to a draw item it moves the item's centre, scales its size,
// turns it and tints its colour; the item keeps the size its picture is made at.
#include "engine/core/Math.h"

namespace eng {

struct DrawItem;
struct MotionPose;

struct DrawPose {
    // p' = (a·x + c·y + tx, b·x + d·y + ty)
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Color tint = Color::White();
    bool identity = true;

    // Turned by `angle` degrees counter-clockwise and scaled by `scale` about `pivot`,
    // then shifted by `shift`, all in screen pixels; tinted by `tint`.
    static DrawPose About(Vec2 pivot, float angle, Vec2 scale, Vec2 shift, Color tint = Color::White());
    // `outer` after `inner`: what `inner` does, then what `outer` does.
    friend DrawPose operator*(const DrawPose& outer, const DrawPose& inner);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Moves, scales, turns and tints `item`; `item.pictureSize` stays as it was.
    void ApplyTo(DrawItem& item) const;
};

// The pose of the UI rectangle `screen` (pixels) with pivot `pivot` under `above`, moved by
// `motion` (its offset in reference units, `unit` pixels each) and pressed in by `press`.
DrawPose UIPoseBelow(const DrawPose& above, const Rect& screen, Vec2 pivot, const MotionPose& motion, float unit,
    float press, Color tint);

}  // namespace eng
