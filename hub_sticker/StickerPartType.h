#pragma once
// The card's sticker slots: value k from 1 to 7 names slot k; NONE names no slot.
#include <cstdint>

namespace Vantrel::Base_Pastelle {

enum class StickerPartType : std::int32_t {
    NONE = 0,
    ONE = 1,
    TWO = 2,
    THREE = 3,
    FOUR = 4,
    FIVE = 5,
    SIX = 6,
    SEVEN = 7,
};

}  // namespace Vantrel::Base_Pastelle
