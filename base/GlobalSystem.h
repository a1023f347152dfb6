#pragma once
// Constants of the Base framework.
namespace Vantrel::Base_Pastelle {

struct GLOBAL_SYSTEM {
    // The loading panel that the scene loader shows while it waits.
    static constexpr const char* PATH_PANEL_LOAD = "UI/Panel-Load";
    // The code module holding all of the game's classes; the panel registry scans it.
    static constexpr const char* GAME_MODULE_NAME = "Pastelle.Game";
};

}  // namespace Vantrel::Base_Pastelle
