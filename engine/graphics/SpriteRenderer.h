#pragma once
// Draws a sprite in the world at its transform, centred on the sprite's pivot, sized by
// the sprite's pixels per unit and the transform's scale. Sprite changes are traced.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() { AddRole(ComponentRole::SpriteRenderer); }
    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite);
    Color color = Color::White();
    int sortingOrder = 0;

private:
    SpritePtr m_sprite;
};

}  // namespace eng
