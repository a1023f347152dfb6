#pragma once
// The layers of the Basic panel system; higher layers draw over lower ones.
#include <cstdint>

namespace Vantrel::Basic_Tovarin {

enum class UIPaneLLayerType : std::int32_t {
    NOEN = 0,    // no layer: the panel system has no place for it
    BOTTOM = 1,  // full-screen pages
    MID = 2,     // dialogs over a page
    TOP = 3,     // topmost
};

}  // namespace Vantrel::Basic_Tovarin
