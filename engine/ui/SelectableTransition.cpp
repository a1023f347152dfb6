/*
 * Turns a control's state into a tint and a scale by fixed precedence: disabled first, then
 * pressed, then the fade back to normal.
 */
#include "engine/ui/SelectableTransition.h"

namespace eng {
namespace {
Color Mix(Color x, Color y, float k) {
    return {x.r + (y.r - x.r) * k, x.g + (y.g - x.g) * k, x.b + (y.b - x.b) * k, x.a + (y.a - x.a) * k};
}
}  // namespace

SelectableLook ColorTintTransition::LookFor(bool interactable, bool pressed, double sinceRelease, bool motion) const {
    if (!enabled) return {};
    if (!interactable) return {disabledColor, 1.0f};
    float press = motion ? pressedScale : 1.0f;
    if (pressed) return {pressedColor, press};
    // Testing the duration first also keeps a zero from reaching the division below.
    if (fadeDuration <= 0 || sinceRelease >= fadeDuration) return {normalColor, 1.0f};
    // Eased out: most of the way back at once, the rest softly.
    float k = static_cast<float>(sinceRelease / fadeDuration);
    // Halfway through the fade, 0.5 becomes 0.75, so a press scale of 0.95 is already back to
    // 0.9875.
    k = 1.0f - (1.0f - k) * (1.0f - k);
    return {Mix(pressedColor, normalColor, k), press + (1.0f - press) * k};
}

}  // namespace eng
