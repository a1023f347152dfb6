/*
 * Registers the engine's component kinds first, then those of the ads, base, hub, basic and egg
 * libraries, and last the reflection module. A new library needs its register call here before
 * scene files can name its components.
 */
#include "app/GameWiring.h"

#include "ads/AdsComponents.h"
#include "app/GameModule.h"
#include "base/BaseComponents.h"
#include "basic/BasicComponents.h"
#include "egg/EggModuleRows.h"
#include "engine/EngineComponents.h"
#include "engine/core/Reflection.h"
#include "hub_sticker/HubStickerComponents.h"

namespace pastelle {

void WireGame() {
    eng::RegisterEngineComponents();
    Vantrel::Ads::RegisterAdsComponents();
    Vantrel::Base_Pastelle::RegisterBaseComponents();
    Vantrel::Base_Pastelle::RegisterHubStickerComponents();
    Vantrel::Basic_Tovarin::RegisterBasicComponents();
    Vantrel::Basic_Tovarin::RegisterEggComponents();
    eng::Reflection::RegisterModule(GameModule());
}

}  // namespace pastelle
