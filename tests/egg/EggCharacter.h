#pragma once
// An egg character built in code: a root with MainEgg and one child with a sprite
// renderer per given name, in that order.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "egg/MainEgg.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

namespace egg_tests {

inline eng::SceneObject& MakeEgg(TestEngine& engine, std::initializer_list<std::string_view> childNames) {
    auto& egg = engine.CreateObject("Egg");
    for (auto name : childNames) engine.CreateObject(std::string(name), &egg).AddComponent<eng::SpriteRenderer>();
    egg.AddComponent<Vantrel::Basic_Tovarin::MainEgg>();
    return egg;
}

// The resource path of the sprite a part shows, or none when it shows nothing.
inline std::optional<std::string> ShownSprite(const eng::SceneObject& egg, std::string_view part) {
    auto* child = egg.FindChild(part);
    if (!child) return "<no such part>";
    const auto& sprite = child->GetComponent<eng::SpriteRenderer>()->GetSprite();
    if (!sprite) return std::nullopt;
    return sprite->Path();
}

}  // namespace egg_tests
