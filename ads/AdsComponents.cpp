#include "ads/AdsComponents.h"

#include "ads/AdEmpty.h"
#include "engine/core/ComponentRegistry.h"

namespace Vantrel::Ads {

void RegisterAdsComponents() {
    // Only these two are reachable from the host; everything else of the game is not.
    eng::ComponentRegistry::Register<AdEmpty>("AdEmpty")
        .Message("ReceiveRewardFromAndroid", &AdEmpty::ReceiveRewardFromAndroid)
        .Message("SetAdTagToTrue", &AdEmpty::SetAdTagToTrue);
}

}  // namespace Vantrel::Ads
