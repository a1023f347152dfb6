/*
 * Clears the framework before the hub scene is loaded, then turns the screen and the banner to
 * portrait, and asks for the native advertisement last.
 */
#include "egg/ReturnToHub.h"

#include "ads/AdEmpty.h"
#include "basic/GameManager.h"
#include "engine/core/Platform.h"
#include "engine/core/Scenes.h"

namespace Vantrel::Basic_Tovarin {

void ReturnToHub() {
    GameManager::Instance().Clear();
    eng::Scenes::Load("Game-Pastelle");
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    Vantrel::Ads::AdEmpty::Instance()->ChangedBannerOrientationToPortrait();
    Vantrel::Ads::AdEmpty::Instance()->ADShowNative();
}

}  // namespace Vantrel::Basic_Tovarin
