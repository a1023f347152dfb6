/*
 * Setters that return early when the value is unchanged, so a repeated assignment adds no trace
 * line.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Trace.h"

namespace eng {

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    if (m_traced) TraceSpriteChange(*this, m_sprite.get());
    // Reached for an untraced Decoration too: only the trace is skipped, not the notice to the
    // owner.
    Owner().NoteSpriteChange();
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    if (Trace::On()) TraceEvent("text").Str("obj", Owner().Path()).Str("text", m_text);
}

}  // namespace eng
