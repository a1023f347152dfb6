#pragma once
// The hub's and the sticker game's rows of the game's code module table, in declaration
// order (by simple name), so that the Base panel registry finds and builds the panels:
// BackgroundPanel, EndPanel, SettingPanel, StartPanel, StickerPanel.
#include <vector>

#include "engine/core/Reflection.h"

namespace Vantrel::Base_Pastelle {

std::vector<eng::TypeInfo> HubStickerTypeRows();

}  // namespace Vantrel::Base_Pastelle
