#pragma once
// The egg game's fixed paths: its panel templates, its scene, its part catalogue and its
// sounds.

namespace Vantrel::Basic_Tovarin {

struct GLOBAL_BUSSINESS {
    GLOBAL_BUSSINESS() = delete;

    static constexpr const char* PREFAB_PANEL_START = "ORI-Tovarin/UI/Panel-Start";
    static constexpr const char* PREFAB_PANEL_GAME1 = "ORI-Tovarin/UI/Panel-Game1";
    static constexpr const char* PREFAB_PANEL_GAME2 = "ORI-Tovarin/UI/Panel-Game2";
    static constexpr const char* PREFAB_PANEL_END = "ORI-Tovarin/UI/Panel-End";
    static constexpr const char* SCENE_GAME_TOVARIN = "Game-Tovarin";
    static constexpr const char* TEXT_PARTDATAFILE = "ORI-Tovarin/Text/PartDataFile.xml";
    static constexpr const char* AUDIO_BACKGROUND = "ORI-Tovarin/Audio/Falling In Love";
    static constexpr const char* AUDIO_FINISH = "ORI-Tovarin/Audio/颁奖音效";
};

}  // namespace Vantrel::Basic_Tovarin
