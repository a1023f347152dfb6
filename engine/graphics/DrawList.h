#pragma once
// What a frame shows, in drawing order: the backend paints these items and nothing else,
// and the UI ray caster walks the UI items of the same order backwards for hit tests.
// engine/ui/FrameDrawList.h fills a frame's list.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {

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

}  // namespace eng
