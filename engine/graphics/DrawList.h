#pragma once
// What a frame shows, in drawing order: the backend paints these items and nothing else,
// and the UI ray caster walks the UI items of the same order backwards for hit tests.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {

class Engine;
class SceneObject;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawItem {
    enum class Kind { Clear, Sprite, Text } kind = Kind::Sprite;
    Rect screen;  // pixels, origin at the top left of the screen
    // The size its picture or text is made at: its rectangle's before motion moved it.
    // Painting scales the picture to `screen`, so a moving item is not made again each frame.
    // Zero: the size of `screen`.
    Vec2 pictureSize;
    float rotation = 0;              // degrees, counter-clockwise, about the rectangle's centre
    Color color;                     // tint, alpha already combined with canvas groups
    const Sprite* sprite = nullptr;  // nullptr: a flat rectangle in `color`
    const std::string* text = nullptr;
    float fontSize = 0;  // pixels
    TextAlign align = TextAlign::MiddleCenter;
    const SceneObject* object = nullptr;  // the object drawn (for hit tests and screenshots)
};

// Fills `out` (cleared first) with the frame as the current cameras and canvases show it,
// in the order of engine/ui/DrawOrder.h. Items of a combined alpha of 0 are left out.
// Allocation-free once `out` and the internal buffers have grown to the frame's size.
// Shown: as motion and press feedback move it this frame; AtRest: where everything lies,
// as laid out (what a script asks about).
enum class DrawMotion { Shown, AtRest };
void BuildDrawList(Engine& engine, std::vector<DrawItem>& out, DrawMotion motion = DrawMotion::Shown);

}  // namespace eng
