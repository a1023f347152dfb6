#pragma once
// Ids of the typed events (see EventSys).
#include <cstdint>

namespace Vantrel::Basic_Tovarin {

enum class CEventType : std::int32_t {
    NONE = -1,
    LOADING_PROGRESS = 0,  // payload: scene-loading progress in percent, 0 to 100
    STARTGAME = 1,
};

}  // namespace Vantrel::Basic_Tovarin
