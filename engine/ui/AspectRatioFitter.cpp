/*
 * Computes a rectangle of a given width-to-height ratio, from the placed rectangle or from its
 * parent depending on the mode. Fit stores nothing; it returns `placed` unchanged when the mode,
 * ratio or parent gives it nothing to work with.
 */
#include "engine/ui/AspectRatioFitter.h"

namespace eng {

Rect AspectRatioFitter::Fit(const Rect& placed, const Rect& parent, Vec2 pivot) const {
    // Written as a negated comparison so that NaN, which compares false, is turned away along with
    // infinity.
    if (aspectRatio <= 0 || !(aspectRatio < 1e30f)) return placed;
    // `base`'s point at the pivot stays put; only the size changes.
    auto sized = [&](const Rect& base, float width, float height) {
        float px = base.x + base.width * pivot.x, py = base.y + base.height * pivot.y;
        return Rect{px - width * pivot.x, py - height * pivot.y, width, height};
    };
    switch (aspectMode) {
        case AspectMode::None: return placed;
        case AspectMode::WidthControlsHeight: return sized(placed, placed.width, placed.width / aspectRatio);
        case AspectMode::HeightControlsWidth: return sized(placed, placed.height * aspectRatio, placed.height);
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            if (parent.width <= 0 || parent.height <= 0) return placed;
            // Wider than the parent: fitting keeps the parent's width, enveloping its height.
            bool wider = aspectRatio > parent.width / parent.height;
            // For a parent of 1600 × 900 and a ratio of 2, fitting goes by width (1600 × 800) and
            // enveloping by height (1800 × 900); a narrower ratio swaps the two.
            bool byWidth = wider == (aspectMode == AspectMode::FitInParent);
            return byWidth ? sized(parent, parent.width, parent.width / aspectRatio)
                           : sized(parent, parent.height * aspectRatio, parent.height);
        }
    }
    return placed;
}

}  // namespace eng
