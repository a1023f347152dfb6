#pragma once
// The egg scene's one-shot entry: when created it turns the screen to landscape, hands
// the Basic game manager the action that opens the start panel with its music (run once
// the framework's services have started), and removes its own scene object.
#include "engine/core/Component.h"

namespace Vantrel::Basic_Tovarin {

class GameInit : public eng::Component {
public:
    void Awake() override;
};

}  // namespace Vantrel::Basic_Tovarin
