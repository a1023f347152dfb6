#pragma once
// How a button or toggle shows its state: the colour tint of its graphics (everything
// drawn at or below it) and a slight press-in, from the frame a finger comes down on it
// until it lifts or slides off (easing back over `fadeDuration` of unscaled time when a
// template asks for it); a faded tint while it cannot be used. Every button and toggle has one; files tune it per template.
#include "engine/core/Math.h"

namespace eng {

struct SelectableLook {
    Color tint = Color::White();
    float scale = 1.0f;
};

struct ColorTintTransition {
    bool enabled = true;
    Color normalColor = Color::White();
    Color pressedColor{0.80f, 0.76f, 0.84f, 1.0f};  // darker, towards the plum outline
    Color disabledColor{1.0f, 1.0f, 1.0f, 0.45f};   // faded
    float pressedScale = 0.95f;
    // Seconds of unscaled time back from pressed; 0: at once, so that a tap shows nothing
    // once it is over and a frame after a tap shows what the tap did.
    float fadeDuration = 0.0f;

    // `sinceRelease`: seconds since the finger lifted or slid off (ignored while pressed).
    // Without motion the press-in is left out; the tints stay.
    SelectableLook LookFor(bool interactable, bool pressed, double sinceRelease, bool motion) const;
};

}  // namespace eng
