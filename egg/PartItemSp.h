#pragma once
// One dressed part of the egg character: the part's sprite renderer and the kind of part
// it shows. Changing its picture or its colour both swap the renderer's sprite, since a
// colour is a differently coloured picture of the same part.
#include <optional>
#include <string>

#include "egg/PartType.h"
#include "engine/core/Handle.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Vantrel::Basic_Tovarin {

class PartItemSp {
public:
    // Shows the sprite at `spPath` at once (none for an absent or empty path).
    PartItemSp(eng::Ref<eng::SpriteRenderer> sr, PartType type, const std::optional<std::string>& spPath);

    const eng::Ref<eng::SpriteRenderer>& SR() const { return m_sr; }
    PartType Type() const { return m_partType; }

    // The renderer shows the sprite at `spPath`, or nothing for an absent or empty path.
    void SetSprite(const std::optional<std::string>& spPath);
    void SetColor(const std::optional<std::string>& spPath);

private:
    void ShowSprite(const std::optional<std::string>& spPath);

    eng::Ref<eng::SpriteRenderer> m_sr;
    PartType m_partType;
};

}  // namespace Vantrel::Basic_Tovarin
