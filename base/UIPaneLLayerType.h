#pragma once
// The layer a panel opens on; higher layers draw over lower ones and compare by value.
#include <cstdint>

namespace Vantrel::Base_Pastelle {

enum class UIPaneLLayerType : std::int32_t {
    NOEN = 0,
    BOTTOM = 1,  // full-screen pages
    MID = 2,     // dialogs over a page
    TOP = 3,     // topmost
};

}  // namespace Vantrel::Base_Pastelle
