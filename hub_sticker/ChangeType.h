#pragma once
// What a picture item changes on the card: its background or one of its sticker slots.
// BACKGROND is spelled so on purpose: scene and template files name it that way.
#include <cstdint>

namespace Vantrel::Base_Pastelle {

enum class ChangeType : std::int32_t {
    NONE = 0,
    BACKGROND = 1,
    STICKER = 2,
};

}  // namespace Vantrel::Base_Pastelle
