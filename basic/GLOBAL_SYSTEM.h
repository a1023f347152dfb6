#pragma once
// Constants of the Basic framework: where it finds its code module, its UI root and its
// loading pieces.

namespace Vantrel::Basic_Tovarin {

struct GLOBAL_SYSTEM {
    // Discovery only creates managers whose full class name holds this text.
    static constexpr const char* PATH_NAMESPACE = "Vantrel.Basic_Tovarin";
    // The reflection module that lists the game's classes (managers and panels).
    static constexpr const char* GAME_MODULE_NAME = "Pastelle.Game";
    static constexpr const char* PATH_UIROOT = "ORI-Tovarin/UI/UIRoot";
    static constexpr const char* PATH_PANEL_LOAD = "ORI-Tovarin/UI/Panel-Load";
    static constexpr const char* PATH_SCENE_LOAD = "ORI-Tovarin/01-Load";
    // The recycle pools' file: which templates may be pooled, their live time and room.
    static constexpr const char* PATH_RECYCLE_OBJ_DATA = "ORI-Tovarin/Text/RecycleObjDataFile";
};

}  // namespace Vantrel::Basic_Tovarin
