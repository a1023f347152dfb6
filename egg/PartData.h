#pragma once
// One row of the part catalogue: a picture of one kind of part, with the number the part
// panel's item buttons choose it by and the colour number the colour panel chooses it by.
#include <cstdint>
#include <optional>
#include <string>

#include "egg/PartType.h"
#include "engine/data/XmlClass.h"

namespace Vantrel::Basic_Tovarin {

struct PartData {
    PartData() = default;
    PartData(PartType type, std::int32_t number, std::optional<std::string> spriteLoadPath, std::int32_t colorNumber)
        : Type(type), Number(number), SpriteLoadPath(std::move(spriteLoadPath)), ColorNumber(colorNumber) {}

    // Written as the attribute "PartType" (a member cannot share its type's name).
    PartType Type = PartType::NONE;
    std::int32_t Number = 0;
    // Resource path of the sprite, without extension; absent or empty empties the part.
    std::optional<std::string> SpriteLoadPath;
    std::int32_t ColorNumber = 0;

    // Every property is an attribute of the row's element.
    static const eng::XmlClass<PartData>& XmlTable();
};

}  // namespace Vantrel::Basic_Tovarin
