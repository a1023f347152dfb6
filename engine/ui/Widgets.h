#pragma once
// Image and text widgets. Both are graphics: drawn in their UI rectangle with a colour,
// and (when raycastTarget is on) hit by taps. Sprite and text changes are traced.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/graphics/DrawList.h"

namespace eng {

class Graphic : public Component {
public:
    Graphic() { AddRole(ComponentRole::Graphic); }
    Color color = Color::White();
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    Image() { AddRole(ComponentRole::Image); }
    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite);
    bool preserveAspect = false;

protected:
    struct Untraced {};
    explicit Image(Untraced) : Image() { m_traced = false; }

private:
    SpritePtr m_sprite;
    bool m_traced = true;
};

// A picture that only decorates a screen (the stars of an end screen, the burst a lock
// leaves): drawn like an image, never hit by taps, and left out of the trace, since only
// its file sets it and the game neither reads nor changes it.
class Decoration : public Image {
public:
    Decoration() : Image(Untraced{}) { raycastTarget = false; }
};

class Text : public Graphic {
public:
    Text() {
        raycastTarget = false;
        AddRole(ComponentRole::Text);
    }
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    int fontSize = 48;  // reference pixels
    TextAlign alignment = TextAlign::MiddleCenter;

private:
    std::string m_text;
};

}  // namespace eng
