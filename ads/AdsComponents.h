#pragma once
// Declares the ad library's component kinds for scene and template files, and the
// operations the host activity may reach by send-message.
namespace Vantrel::Ads {
void RegisterAdsComponents();
}  // namespace Vantrel::Ads
