#pragma once
// Entry point of the hub scene: turns the screen to portrait, gives the game manager its
// first action (open the start panel) and removes its own scene object.
#include "engine/core/Component.h"

namespace Vantrel::Base_Pastelle {

class GameStart : public eng::Component {
public:
    static constexpr const char* START_PANEL_PATH = "Pastelle/UI/Panel_Start";
    void Awake() override;
};

}  // namespace Vantrel::Base_Pastelle
