/*
 * Builds the rows that describe the hub's and the sticker game's classes to the type table. Panel
 * classes get a base type, a binding to layer and template, and a constructor; the other classes
 * get only their names. Both helpers add the same namespace prefix, so a row carries a qualified
 * and a simple name.
 */
#include "hub_sticker/HubModuleRows.h"

#include <string>

#include "base/BindUIPanelAttribute.h"
#include "base/UIPanel.h"
#include "hub_sticker/BackgroundPanel.h"
#include "hub_sticker/ClickItem.h"
#include "hub_sticker/EndPanel.h"
#include "hub_sticker/GlobalBusiness.h"
#include "hub_sticker/LevelMgr.h"
#include "hub_sticker/SettingPanel.h"
#include "hub_sticker/StartPanel.h"
#include "hub_sticker/StickerCommand.h"
#include "hub_sticker/StickerPanel.h"

namespace Vantrel::Base_Pastelle {
namespace {

// A panel row: derived from UIPanel, bound to its template and layer, built through its
// non-public (path, layer, rectangle) constructor.
template <class Panel> eng::TypeInfo PanelRow(const char* simpleName, UIPaneLLayerType layer, const char* prefabPath) {
    // "EndPanel" is entered as "Vantrel.Base_Pastelle.EndPanel". The constructor's argument types
    // must match those the panel declares, in the same order; BackgroundPanel and EndPanel open
    // theirs to eng::Activator by friendship.
    return eng::ClassEntry<Panel>(std::string("Vantrel.Base_Pastelle.") + simpleName, simpleName)
        .template Derives<UIPanel>()
        .Bind(BindUIPanelAttribute(layer, prefabPath))
        .template Constructor<std::string, UIPaneLLayerType, eng::Ref<eng::RectTransform>>();
}

template <class T> eng::TypeInfo PlainRow(const char* simpleName) {
    return eng::ClassEntry<T>(std::string("Vantrel.Base_Pastelle.") + simpleName, simpleName);
}

}  // namespace

// A new class goes in at its place by simple name. The settings panel is bound to the MID layer,
// the other four panels to BOTTOM.
std::vector<eng::TypeInfo> HubStickerTypeRows() {
    return {
        PanelRow<BackgroundPanel>("BackgroundPanel", UIPaneLLayerType::BOTTOM, GLOBAL_BUSINESS::PANEL_BACKGROUND),
        PlainRow<ClickItem>("ClickItem"),
        PanelRow<EndPanel>("EndPanel", UIPaneLLayerType::BOTTOM, GLOBAL_BUSINESS::PANEL_END),
        PlainRow<GLOBAL_BUSINESS>("GLOBAL_BUSINESS"),
        PlainRow<LevelMgr>("LevelMgr"),
        PanelRow<SettingPanel>("SettingPanel", UIPaneLLayerType::MID, GLOBAL_BUSINESS::PANEL_SETTING),
        PanelRow<StartPanel>("StartPanel", UIPaneLLayerType::BOTTOM, GLOBAL_BUSINESS::PANEL_START),
        PlainRow<StickerCommand>("StickerCommand"),
        PanelRow<StickerPanel>("StickerPanel", UIPaneLLayerType::BOTTOM, GLOBAL_BUSINESS::PANEL_STICKER),
    };
}

}  // namespace Vantrel::Base_Pastelle
