#pragma once
// Constants of the hub and the sticker game: the panels' template paths, the clips and
// the hub scene's asset path.
#ifndef PASTELLE_HWQG_APPID
#define PASTELLE_HWQG_APPID ""
#endif

namespace Vantrel::Base_Pastelle {

struct GLOBAL_BUSINESS {
    static constexpr const char* PANEL_HWQG = "Panel_HWQG";
    static constexpr const char* PANEL_PRIVACY = "Panel_Privacy";
    // The store application identifier, supplied with the build.
    static constexpr const char* HWQG_APPID = PASTELLE_HWQG_APPID;
    static inline bool IsFirstShowHW = false;

    static constexpr const char* PANEL_START = "Pastelle/UI/Panel_Start";
    static constexpr const char* PANEL_END = "Pastelle/UI/Panel_End";
    static constexpr const char* PANEL_SETTING = "Pastelle/UI/Panel_Setting";
    static constexpr const char* PANEL_BACKGROUND = "Pastelle/UI/Panel_Background";
    static constexpr const char* PANEL_STICKER = "Pastelle/UI/Panel_Sticker";

    static constexpr const char* AUDIO_BACKGROUND = "Pastelle/AudioClips/Falling In Love";
    static constexpr const char* AUDIO_BUTTON_CLIP = "Pastelle/AudioClips/Button";

    // The asset path of the hub scene; loads use its scene name "Game-Pastelle".
    static constexpr const char* SCENE_PASTELLE = "Pastelle/Game-Pastelle";
};

}  // namespace Vantrel::Base_Pastelle
